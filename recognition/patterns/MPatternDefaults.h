// recognition/patterns/MPatternDefaults.h - the built-in texts of the pattern set's literal and base properties.
//
// Raw literals: every backslash belongs to the pattern text, so "\r" in a
// pattern is the two characters backslash and r, which the regular-expression
// engine reads as a carriage return. The composed properties and DrvOneChar
// have no built-in text (empty).
#pragma once

#include <string_view>

// Compile-time views over string literals, so they can be copied freely and stay valid for the
// whole run. Most are regular expressions; "^" ties a pattern to the start of the tested text and
// "$" to its end, while the others can match anywhere. A few are bare character lists that work
// only inside a bracket class. Marks such as "@%@" or "@G1" are plain characters to a regex
// engine, and each constant with the _RepChar or _Repchar suffix repeats a mark found in the
// pattern it is named after, so the two have to change together.
inline constexpr std::u16string_view kDefaultNotElmAfter =
    uR"PX(^[@%@．〜]+(?:】|つ(?!まり)|個|\.|．|枚|本|巻|台|回|ドット|行|画素|角形|桁|人|文字|進数|等分|ページ|頁|程度|円|冊|単位|種類|(?:重量)?(?:パーセント|％)|倍|割|厘|列|μ[Ｆｍｓ]|メートル|インチ|センチ|Å|オングストローム|グラム|トン|リットル|°|ラジアン|度|℃|ファラド|千|万|億|兆|マイクロ|ミリ|キロ|ナノ|方向|平方|立法|」?字[状型形]|年|月|日|時間|分|秒|セカンド|丁目|番|順|条|項|号|通|ステップ|[個箇ヶヵ]所|ｒａｄ@~@^@))PX";

inline constexpr std::u16string_view kDefaultNotElmAfter_RepChar =
    uR"PX(@%@)PX";

inline constexpr std::u16string_view kDefaultPluralFugouAfter =
    uR"PX(^(?:[\r\nやはがでのにへとをも等（）［］、， 　]|より|から|まで|だけ|同士|など|即ち|すなわち|つまり|又は|または|及び|および|若しくは|もしくは|乃至|ないし))PX";

inline constexpr std::u16string_view kDefaultGuardCommon =
    uR"PX(((?:@%@|Ｉ／Ｏ|Ｉ／Ｆ|Ａ／Ｄ|Ｄ／Ａ|最[大小][値量]|表[皮示面裏]|(?:[個計係本行人頁倍度枚変定]|回転)数|Ｏリング|やすり|両面|つまみ|ばね|車両|すくい|本体|凹み|絞り|戻し|折り目|切込み|送り|取り?付け?[面部体]@~@^@)+))PX";

inline constexpr std::u16string_view kDefaultGuardCommon_RepChar =
    uR"PX(@%@)PX";

// The first digit class has no zero and neither class has ASCII digits: "第１０の" matches whole, "第０"
// and "第1" do not match.
inline constexpr std::u16string_view kDefaultGuardSingle =
    uR"PX(第[一二三四五六七八九十１-９]([〇一二三四五六七八九十０-９]+)?の?)PX";

inline constexpr std::u16string_view kDefaultGuardPlural =
    uR"PX(@^@の?)PX";

inline constexpr std::u16string_view kDefaultGuardPlural_Repchar =
    uR"PX(@^@)PX";

inline constexpr std::u16string_view kDefaultNotElm =
    uR"PX((?:[-−\r\n\t\)PX" u"\u0007" uR"PX(@%@#♯ 　、。，．；：・…←↑→↓\[\]「」【】〔〕のはいるへならもやかがにでつとをうぐくしばずぬきちひみりぎじぢびすふむづぶれ本表該略両各数同①②③④⑤⑥⑦⑧⑨〜~（）(){}/×＊／÷＜＞≦≧≪≫＝≒√≠＋±]|[0-9０-９][/／]|[特実][願開公][平昭]?|(?:特許|実用新案)第?|平成|昭和|[さら]れ[たて]?|[いきぎしじちぢにひびぴみりえけげせぜてでねへべぺめれっんま未経出得見][だたて]|(?:特許|引用)文献|刊行物|段落番号|一旦|いったん|ため|まま|程度|常時|現在|請求項|(?:実施|変形|参照|比較)例|(実施の?)?形態例?|場合|図中|[前上]記|[単同]一の|以[下上]|最[大小]|[両二三四五六七八九]者|[１-９][０-９]?対|符号|同様|結局|させ|なお|だけ|乃至|予め|あらかじめ|それぞれ|夫々|其々|各々|ほど|さて|一瞬|再度|だけ|全て|すべて|ほぼ|万一|最早|勿論|もちろん|とりわけ|もう一度|自体|若干|所謂|参照数字|本願|Figs?\.|FIGS?\.@~@^@)$)PX";

inline constexpr std::u16string_view kDefaultNotElm_RepChar =
    uR"PX(@%@)PX";

inline constexpr std::u16string_view kDefaultNotElmOneChar =
    uR"PX(^[\r\nるたてやのは、。，．・…←↑→↓；：？！゛゜´｀¨＾‾＿ヽヾゝゞ〃仝々〆〇ー—‐／/＼〜~‖｜…‥'"‘’“”（）(){}〔〕［］｛｝〈〉《》「」『』【】＋−±×・÷＝≠＜＞≦≧∞∴♂♀°′″℃¥＄¢£％＃＆＊＠§☆★○●◎◇◆□■△▲▽▼※〒→←↑↓〓∈∋⊆⊇⊂⊃∪∩∧∨¬⇒⇔∀∃∠⊥⌒∂∇≡≒≪≫√∽∝∵∫∬Å‰♯♭♪†‡]+)PX";

inline constexpr std::u16string_view kDefaultNotFugouButElm =
    uR"PX(^.*(?:Ｉ／Ｆ|Ｉ／Ｏ|Ａ／Ｄ|Ｄ／Ａ|ＬＣＤ|ＣＰＵ|ＲＯＭ|ＲＡＭ@~@^@))PX";

inline constexpr std::u16string_view kDefaultEndPtn =
    uR"PX((?:[、，,]?(?:・・・|…|〜)))PX";

// The single-separator branch is tried first, so on "、及び" a match starts with "、" alone; the
// longer branch is reached when the rest of a larger pattern fails after it.
inline constexpr std::u16string_view kDefaultConnectPtn =
    uR"PX((?:[、，,・]|[、，,]?(?:と|及び|および|並びに|ならびに|若しくは|もしくは|又は|または)[、，,]?))PX";

// Ranges without brackets: used outside a bracket class, this would match only its own literal
// text.
inline constexpr std::u16string_view kDefaultArphabetPtn =
    uR"PX(ａ-ｚＡ-Ｚa-zA-Zα-ωΑ-Ω)PX";

inline constexpr std::u16string_view kDefaultNumPtn =
    uR"PX(０-９0-9)PX";

inline constexpr std::u16string_view kDefaultFugouG_WholePtn =
    uR"PX(@G1(?:@C@G2)*@D?)PX";

inline constexpr std::u16string_view kDefaultGroupPtn_WholePtn =
    uR"PX((?:(?:ないし|乃至|から|〜)@F(?:まで)?)?)PX";

inline constexpr std::u16string_view kDefaultKanjiNumPtn =
    uR"PX(〇一二三四五六七八九十)PX";

inline constexpr std::u16string_view kDefaultDaiG_WholePtn =
    uR"PX(@G1(?:@C@G2)*@D?)PX";

inline constexpr std::u16string_view kDefaultNotElm2 =
    uR"PX((?:[-−\r\n@%@ 　。→【】〔〕のはいるへならもやがにでつとをうぐくしばずぬきちひみりぎじぢびすふむづぶ本表該略両各数同①②③④⑤⑥⑦⑧⑨（）×＞＜＝＋±≦≧≠]|[さら]れ[たて]?|[みっれしじめえけげきいんませ未経出得見][だたて]))PX";

inline constexpr std::u16string_view kDefaultShijigoStrNotClose =
    uR"PX((?:その|各|[前上]記|[前上][記述]の)$)PX";

inline constexpr std::u16string_view kDefaultShijigoStrClose =
    uR"PX((?:この|本|当?該)$)PX";

// Takes entries from both lists above, but その, 各 and 本 are absent. The last alternative is needed
// for "前記の", which the "$" keeps "[前上]記" from matching.
inline constexpr std::u16string_view kDefaultShijigoFugouhyouCheck =
    uR"PX((?:この|当?該|[前上]記|[前上][記述]の)$)PX";

inline constexpr std::u16string_view kDefaultNumDigitPtn =
    uR"PX([１-９1-9][０-９0-9]*)PX";

inline constexpr std::u16string_view kDefaultElementTerminate =
    uR"PX((?:[-−\r\n\t@%@ 　、。，．；：・…←↑→↓\(\)\[\]「」（）〔〕〜のはがにをでし]|@fg@|[こご]?と|さ[れせ]|す[るれ]|せし[めむ]|及び|および|並びに|ならびに|または|又は|乃至|ないし|から|まで))PX";

// Apostrophe, quotation mark, prime, double prime, acute accent, full-width
// grave accent, right single and right double quotation marks.
inline constexpr std::u16string_view kDefaultDashPtn = u"\u0027\u0022\u2032\u2033\u00B4\uFF40\u2019\u201D";

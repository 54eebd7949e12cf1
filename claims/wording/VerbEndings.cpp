// claims/wording/VerbEndings.cpp - continuative and past verb endings turned into final present forms.
#include <array>
#include <string_view>

#include "foundation/regex/Regex.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/BstrTriple.h"
#include "foundation/strings/StringOps.h"
#include "claims/wording/ClaimWording.h"
#include "claims/wording/WordingText.h"
#include "recognition/ede/EdeRecognize.h"

namespace {

// The character before a final た that marks the stem of a one-row verb
// (e- and i-row kana): 食べた, 設けられた.
constexpr std::u16string_view kOneRowStemEndings = u"えけせてねへめれいきしちにひみり";

// One replacement of the ending rules: the first rule whose pattern matches a
// line is applied and the later ones are skipped. Every pattern is anchored
// at the end of the line, on a final "、".
struct EndingRule {
  std::u16string_view pattern;
  std::u16string_view replacement;
};

// The rules in their fixed order. The character lists are the verbs whose
// continuative form (い, き, ち, に, み, り, し) ends in that kana; the
// "…とともに" and "…と共に" forms are the same verbs' final form joined by
// "together with".
constexpr std::array<EndingRule, 8> kRulesBeforeSuru{{
    {u"([わかがなまばら逢扱囲違云沿歌患願吸救競狂喰結言雇乞交抗構行合使失習臭襲集従償笑食酔整誓請戦洗繕狙装揃奪担弔調通添纏伝闘匂培買這伴煩庇被漂負舞覆払補慕倣報迷貰問誘労惑舫])"
     u"(い|うとともに|うと共に)、$",
     u"$1う。"},
    {u"([つづめ扱引往解懐開割渇乾巻喚貫輝欺泣響驚空傾欠研効向好行轟漉挫砕裁咲捌撒蒔就瞬鋤除抄招焼省衝吹炊逝説穿掃掻続戴退叩嘆弾置築着聴頂吐透働導突届覗破背剥抜描付敷赴葺沸噴焚聞歩抱暴磨明鳴湧利履裂俯呟呻啼囁愕梳煌疼蠢躓頷靡])"
     u"(き|くとともに|くと共に)、$",
     u"$1く。"},
    {u"([打撃放立持勝穿討育克建経発絶断裁截保持待別]|そぼ|分か)(ち|つとともに|つと共に)、$", u"$1つ。"},
    {u"死(に|ぬとともに|ぬと共に)、$", u"死ぬ。"},
    {u"([しぐずばらるれやぶがたかま囲慰育因飲営詠怨凹苛霞噛緩含企忌詰汲拒怯挟謹屈窪好荒刻込恨済窄産止嫉酌住縮傷笑畳食慎進嵩凄棲清生積染潜羨疎組阻憎息弾弛挑沈痛掴摘澱妬悼盗踏読呑染悩膿拝否富僻蔑編歩包望勇淀頼絡涼力臨励和歪佇剪咬嗜孕抓撓滲眩睨竦貶軋鋏])"
     u"(み|むとともに|むと共に)、$",
     u"$1む。"},
    {u"([あかがぎくぐけこさざしじせたなねばべまもわ知取成煽呷足返渡漁与焦擦嵌侮回下降余誤謝寄在有送切渋募張捲破遣怒残捕弄座入至到直眠祈浸要射鋳煎炒彩承曇疑振跨割変移映写唸抉彫茂縋贈怠興奢驕迫黙測図掛仰劣踊躍耽折居織潜帰還孵薫香罹綴毟限巡翳陰飾齧掠作象模偏語騙誇被刈狩猟駆換替繰走去来斬截伐縛腐括篭籠燻覆配縊削煙蹴蒙太凍氷断遮遡溯盛探当障昇摩悟覚触叱繁滴撓絞搾通透湿喋選退廃啜滑減剃刷摺磨誹謗猛祟勝辿奉堪賜頼契塗司造抓瞑吊釣照尖滞翔乗灯執採撮治殴撲詰訛鈍為生鳴滾握散濁捩捻粘舐練煉錬反罵上登載蹲計量謀諮廻戻侍逸光撚放翻肥謙葬細迸屠抛掘参優祭祀纏守漲実稔貪憤娶靄漏洩宿譲茹過蘇甦因由依拠縒弱解判])"
     u"(り|るとともに|ると共に)、$",
     u"$1る。"},
    {u"([ばぼなくこらたがかまやわるばざろくとやめぐご])(し|すとともに|すと共に)、$", u"$1す。"},
    {u"([にと])(し)、$", u"$1する。"},
}};

// Rule 9: what is left of "…し、" after the rules above.
constexpr std::u16string_view kSuruEnding = u"(し|すとともに|すと共に)、$";
// Stems that are verbs ending in す themselves (押す, 残す, 裏返す), not verbal
// nouns taking する, even when the element-name engine reads them as names.
constexpr std::u16string_view kSuVerbStems =
    u"^([残圧移隠映越汚押卸下化科課臥回壊外干記許供脅興現古耕差座催殺晒残志指施止試資示辞湿写赦謝宿祝熟出潤処召消称証醸侵申推制成正捜挿増促足属貸託達探致直通潰渡倒灯逃任廃拝配博曝犯秘表評付伏復服覆返崩放冒翻模黙目戻約訳癒諭余要来乱離略流話孵暈燻穢糺貶]|裏返|名指|ズラ|手放|看做|寄越|仕返|見做|根差)$";

constexpr std::array<EndingRule, 3> kRulesAfterSuru{{
    {u"ると(?:とも|共)に、$", u"る。"},
    {u"ており、$", u"ている。"},
    {u"てなり、$", u"てなる。"},
}};

// Rule 13: any other character before the final "、" is the stem of a
// one-row verb (接続され、, 備え、), except after a digit, a Latin letter, a
// closing bracket, と, は or に.
constexpr std::u16string_view kOneRowContinuative = u"([^0-9０-９A-ZＡ-Ｚa-zａ-ｚ）〕』」とはに])、$";

// A closing phrase that says nothing once the claim is split into sentences.
constexpr std::u16string_view kConfiguredAsPhrase = u"^、?ように構成(?:した|する)。?$";

// Applies `rule` when it matches; true when it did.
bool ApplyRule(const EndingRule& rule, std::u16string& line) {
  CRegex re;
  if (re.ExecuteFirst(std::u16string(rule.pattern), line) == 0) return false;
  line = RegexReplaceOrKeep(std::u16string(rule.pattern), line, std::u16string(rule.replacement));
  return true;
}

}  // namespace

std::u16string ClaimWording::DetectVerbType(const std::u16string& text) const {
  if (text.size() < 2 || text.back() != u'た') return text;
  const char16_t before = text[text.size() - 2];
  if (before == u'し') return DropRight(text, 2) + u"する";
  if (kOneRowStemEndings.find(before) != std::u16string_view::npos) return DropRight(text, 1) + u"る";
  return text;
}

std::u16string ClaimWording::ConvertVerbEndings(const std::u16string& line) const {
  std::u16string out = line;
  bool applied = false;
  for (const EndingRule& rule : kRulesBeforeSuru) {
    if ((applied = ApplyRule(rule, out))) break;
  }
  if (!applied) {
    CRegex re;
    if (re.ExecuteFirst(std::u16string(kSuruEnding), out) > 0) {
      applied = true;
      const auto start = static_cast<uint64_t>(re.MatchFirstIndex(0));
      const std::u16string stem = Left(out, start);
      BstrTriple found;
      EdeRecognize(Ede, found, stem + u"１", 1, u"", false, u"");
      const bool verbalNoun = !found.First.empty() && !Matches(std::u16string(kSuVerbStems), found.First);
      // The ending is anchored at a line end; what follows it (only ever
      // after a line feed) stays.
      out = stem + (verbalNoun ? u"する。" : u"す。") + DropLeft(out, start + static_cast<uint64_t>(re.MatchLength(0)));
    }
  }
  if (!applied) {
    for (const EndingRule& rule : kRulesAfterSuru) {
      if ((applied = ApplyRule(rule, out))) break;
    }
  }
  if (!applied) {
    // "る。" takes the place of the "、" (the same as appending it at the end
    // of the line, where the pattern is anchored).
    out = RegexReplaceOrKeep(std::u16string(kOneRowContinuative), out, u"$1る。");
  }
  if (Matches(std::u16string(kConfiguredAsPhrase), out)) out.clear();
  return out;
}

std::u16string ClaimWording::ConjugateElements(const std::u16string& text) const {
  const BstrList lines(text, kWordingLineMarker);
  std::u16string out;
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    const std::u16string converted = ConvertVerbEndings(lines.ItemAt(i));
    if (converted.empty()) continue;
    out += converted;
    out += kWordingLineMarker;
  }
  return out;
}

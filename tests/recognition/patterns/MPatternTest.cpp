// Tests of CMPattern: built-in texts, composition, and the composed patterns on the real engine.
#include "recognition/patterns/MPattern.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "foundation/regex/Regex.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// The eight dash marks a numeral may end with.
const std::u16string kDashes = u"'\"\u2032\u2033\u00B4\uFF40\u2019\u201D";

// Composed texts that PatternInit must build from the built-in pieces,
// character for character.
const std::u16string kFugouCharMatchPtn =
    uR"RX(ａ-ｚＡ-Ｚa-zA-Zα-ωΑ-Ω０-９0-9)RX";
// The text ends inside an open character class: one or more numeral characters, then "[" with no
// closing bracket. Those who use it append the dash marks and "]*", which gives a numeral such as
// 10' with any number of dash marks behind it. Used alone, it is not a valid pattern.
const std::u16string kFugouMatchPtn =
    uR"RX([０-９0-9ａ-ｚＡ-Ｚa-zA-Zα-ωΑ-Ω]+[)RX";
// The single capture group holds the number without 第. It takes either a run of digits or a run of
// kanji numerals, and one match does not mix the two: 第十二 gives 十二.
const std::u16string kDaiPtn =
    uR"RX(第([０-９0-9]+|[〇一二三四五六七八九十]+))RX";
// The first member needs its 第, while the 第 of each later member is optional, so 第１及び２ is one
// group. Each member may open a range, and an ellipsis or 〜 may close the whole text.
const std::u16string kDaiGMatchPtn =
    uR"RX(第([０-９0-9]+|[〇一二三四五六七八九十]+)(?:(?:ないし|乃至|から|〜)第?([０-９0-9]+|[〇一二三四五六七八九十]+)(?:まで)?)?(?:(?:[、，,・]|[、，,]?(?:と|及び|および|並びに|ならびに|若しくは|もしくは|又は|または)[、，,]?)第?([０-９0-9]+|[〇一二三四五六七八九十]+)(?:(?:ないし|乃至|から|〜)第?([０-９0-9]+|[〇一二三四五六七八九十]+)(?:まで)?)?)*(?:[、，,]?(?:・・・|…|〜))?)RX";
// The number member, a first digit from 1 to 9 and then digits of both widths, occurs four times:
// the first number, the end of its range, each further number and the end of that one's range.
// NumeralGroupReference replaces these four places, so a change to this text must keep the member
// spelled the same way.
const std::u16string kNumDigitMatchPtn =
    uR"RX([１-９1-9][０-９0-9]*(?:(?:ないし|乃至|から|〜)[１-９1-9][０-９0-9]*(?:まで)?)?(?:(?:[、，,・]|[、，,]?(?:と|及び|および|並びに|ならびに|若しくは|もしくは|又は|または)[、，,]?)[１-９1-9][０-９0-9]*(?:(?:ないし|乃至|から|〜)[１-９1-9][０-９0-9]*(?:まで)?)?)*(?:[、，,]?(?:・・・|…|〜))?)RX";
// This is the alternation of NotFugouButElm without the leading "^.*" and in a capturing group.
// The marker @~@^@ is still in it, because no word has been spliced into the base text.
const std::u16string kNotFugouButElm_mod =
    uR"RX((Ｉ／Ｆ|Ｉ／Ｏ|Ａ／Ｄ|Ｄ／Ａ|ＬＣＤ|ＣＰＵ|ＲＯＭ|ＲＡＭ@~@^@))RX";

// FugouGMatchPtn has NumDigitMatchPtn's shape with the numeral member in
// place of each plain-number member; the "@@@" variant starts with "@@@".
std::u16string NumeralGroupReference(const std::u16string& first) {
  // Closes the class that kFugouMatchPtn leaves open. The result is one whole numeral: characters,
  // then optional dash marks.
  const std::u16string member = kFugouMatchPtn + kDashes + u"]*";
  // Must equal the number member in kNumDigitMatchPtn character for character. With any difference
  // the search below finds nothing and the function returns the plain-number pattern unchanged.
  const std::u16string plain = u"[１-９1-9][０-９0-9]*";
  std::u16string out;
  size_t pos = 0;
  bool isFirst = true;
  // Walks through the four number members. The text between two hits is copied as it is, and the
  // search resumes behind the hit in the source text, so inserted text is not searched again.
  for (size_t hit; (hit = kNumDigitMatchPtn.find(plain, pos)) != std::u16string::npos;) {
    out += kNumDigitMatchPtn.substr(pos, hit - pos);
    // Only the first member can differ. With "@@@" the result opens with "(@@@" and the other
    // three places take the numeral; with an empty argument all four do.
    out += (isFirst && !first.empty()) ? first : member;
    isFirst = false;
    pos = hit + plain.size();
  }
  // The part behind the last hit, with the closing brackets and the ellipsis, still has to be
  // added.
  return out + kNumDigitMatchPtn.substr(pos);
}

TEST(CMPattern, ComposesTheReferenceTexts) {
  CMPattern p;
  p.PatternInit();
  struct Case {
    const char* name;
    std::u16string got;
    std::u16string expected;
  };
  // Whole texts are compared, not match results, since a changed order of alternatives or a lost
  // bracket could still match simple samples. FugouCharMatchPtn is a class body without brackets,
  // so only the dash marks are added to it.
  const Case cases[] = {
      {"FugouCharMatchPtn", p.get_FugouCharMatchPtn(), kFugouCharMatchPtn + kDashes},
      {"FugouMatchPtn", p.get_FugouMatchPtn(), kFugouMatchPtn + kDashes + u"]*"},
      {"DaiPtn", p.get_DaiPtn(), kDaiPtn},
      {"DaiGMatchPtn", p.get_DaiGMatchPtn(), kDaiGMatchPtn},
      {"NumDigitMatchPtn", p.get_NumDigitMatchPtn(), kNumDigitMatchPtn},
      {"NotFugouButElm_mod", p.get_NotFugouButElm_mod(), kNotFugouButElm_mod},
      {"FugouGMatchPtn", p.get_FugouGMatchPtn(), NumeralGroupReference(u"")},
      {"FugouGMatchPtn_atatat", p.get_FugouGMatchPtn_atatat(), NumeralGroupReference(u"@@@")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(CMPattern, FreshObjectHoldsDefaultsAndNoComposedTexts) {
  CMPattern p;
  // These 15 properties are empty until PatternInit has run. A caller that reads one of them from
  // a new object gets an empty string, not an error.
  const MPatternDispid composed[] = {
      MPatternDispid::FugouMatchPtn, MPatternDispid::FugouCharMatchPtn,
      MPatternDispid::FugouGMatchPtn, MPatternDispid::FugouGMatchPtn_atatat,
      MPatternDispid::DaiPtn, MPatternDispid::DaiGMatchPtn,
      MPatternDispid::GuardCommonRepGuardSingle, MPatternDispid::GuardCommonRepGuardPluralDaiG,
      MPatternDispid::NotElmAfterRepFugouCharMatchPtn, MPatternDispid::NotElmRepNull,
      MPatternDispid::NotElmRepFugouCharMatchPtn, MPatternDispid::RightTerminatePtn,
      MPatternDispid::NotFugouButElm_mod, MPatternDispid::NumDigitMatchPtn,
      MPatternDispid::DrvOneChar};
  std::set<int> empty;
  for (MPatternDispid id : composed) {
    SCOPED_TRACE(S(std::u16string(CMPattern::PropertyName(id))));
    EXPECT_EQ(p.Get(id), u"");
    empty.insert(static_cast<int>(id));
  }
  // Every other property has its built-in text.
  int properties = 0;
  // The loop covers the ids 0x00 to 0x3f. Some of them are methods or unassigned, and IsProperty
  // skips those.
  for (int id = 0; id < 0x40; ++id) {
    const auto d = static_cast<MPatternDispid>(id);
    if (!CMPattern::IsProperty(d)) continue;
    ++properties;
    if (empty.count(id)) continue;
    SCOPED_TRACE(S(std::u16string(CMPattern::PropertyName(d))));
    EXPECT_NE(p.Get(d), u"");
  }
  // Fixes the number of properties, 15 empty ones and 27 with a built-in text. A property added or
  // dropped fails here and reminds the maintainer to look at the list above.
  EXPECT_EQ(properties, 42);

  EXPECT_EQ(p.get_DashPtn(), kDashes);
  EXPECT_EQ(p.get_DashPtn().size(), 8u);
  EXPECT_EQ(p.get_GuardCommon_RepChar(), u"@%@");
  EXPECT_EQ(p.get_GuardPlural(), u"@^@の?");
  // The marker has to be in the base text, because splicing a word in means replacing it there.
  EXPECT_NE(p.get_GuardCommon().find(kEdeSpliceMarker), std::u16string::npos);
  EXPECT_EQ(p.get_NotFugouButElm(), U("^.*(?:Ｉ／Ｆ|Ｉ／Ｏ|Ａ／Ｄ|Ｄ／Ａ|ＬＣＤ|ＣＰＵ|ＲＯＭ|ＲＡＭ@~@^@)"));
  // NotElm carries a backslash and the end-of-cell mark U+0007 after "\t".
  EXPECT_NE(p.get_NotElm().find(u"\\t\\\u0007@%@"), std::u16string::npos);
  // NotElmOneChar holds the apostrophe and the quotation mark between "‥" and "‘".
  EXPECT_NE(p.get_NotElmOneChar().find(u"\u2025'\"\u2018"), std::u16string::npos);
}

// The marker follows the last word of an alternation with no bar between them, so it belongs to
// that word's alternative. ＣＰＵ matches in 制御ＣＰＵ, but ＲＡＭ@~@^@ does not match in 記憶ＲＡＭ, where no @
// follows. A spliced word that starts with a bar frees the last word again.
TEST(CMPattern, MarkerKeepsItsAlternativeFromMatching) {
  CMPattern p;
  p.PatternInit();
  CRegex re;
  struct Case {
    const char* name;
    std::u16string pattern;
    std::u16string text;
    bool matches;
  };
  const Case cases[] = {
      {"abbreviation before the marker", p.get_NotFugouButElm(), U("制御ＣＰＵ"), true},
      {"abbreviation carrying the marker", p.get_NotFugouButElm(), U("記憶ＲＡＭ"), false},
      {"unit word", p.get_NotElmAfterRepFugouCharMatchPtn(), U("10度"), true},
      {"unit carrying the marker", p.get_NotElmAfterRepFugouCharMatchPtn(), U("10ｒａｄ"), false},
      {"not an element end", p.get_NotElmRepNull(), U("ばねの"), true},
      {"FIG carrying the marker", p.get_NotElmRepNull(), U("FIGS."), false},
      {"guard word", p.get_GuardCommonRepGuardSingle(), U("ばね"), true},
      {"guard word carrying the marker", p.get_GuardCommonRepGuardSingle(), U("取付面"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty string means that the pattern compiles. It is checked first so that an expected
    // false in the next line stands for a missing match and not for a broken pattern.
    EXPECT_EQ(CRegex::CheckRegexSyntax(c.pattern), u"");
    EXPECT_EQ(re.Test(c.pattern, c.text), c.matches);
  }
}

TEST(CMPattern, ComposedPatternsCompileAndFindGroups) {
  CMPattern p;
  p.PatternInit();
  for (int id = 0; id < 0x40; ++id) {
    const auto d = static_cast<MPatternDispid>(id);
    if (!CMPattern::IsProperty(d)) continue;
    const std::u16string name(CMPattern::PropertyName(d));
    // Fragments (class bodies, templates, placeholders) are not whole patterns.
    if (name.find(u"RepChar") != std::u16string::npos || name.find(u"Repchar") != std::u16string::npos ||
        name.find(u"WholePtn") != std::u16string::npos || name == u"FugouCharMatchPtn" ||
        name == u"ArphabetPtn" || name == u"NumPtn" || name == u"DashPtn" || name == u"KanjiNumPtn")
      continue;
    SCOPED_TRACE(S(name));
    // Composition works by text replacement, so a wrong piece can leave a bracket open. Each
    // pattern that stands alone is therefore compiled once, including those that no sample below
    // uses.
    EXPECT_EQ(CRegex::CheckRegexSyntax(p.Get(d)), u"");
  }
  struct Case {
    const char* name;
    std::u16string pattern;
    std::u16string text;
    std::u16string match;
  };
  // The samples have text on both sides, so the match must also end at the right place. Letters
  // belong to a numeral, which keeps the "a" of 30a, and a trailing prime stays with its number.
  // In １及び第２ the first number has no 第, so the match can only start at 第２.
  const Case cases[] = {
      {"numeral group", p.get_FugouGMatchPtn(), U("部材10、20及び30aを"), U("10、20及び30a")},
      {"numeral range", p.get_FugouGMatchPtn(), U("部材10〜15の"), U("10〜15")},
      {"primed numeral", p.get_FugouGMatchPtn(), U("部材10'の"), U("10'")},
      {"ordinal group", p.get_DaiGMatchPtn(), U("第１及び２の部材"), U("第１及び２")},
      {"ordinal needs its first 第", p.get_DaiGMatchPtn(), U("１及び第２"), U("第２")},
      {"kanji ordinal", p.get_DaiPtn(), U("第十二の"), U("第十二")},
      {"plain numbers", p.get_NumDigitMatchPtn(), U("請求項1〜3又は5に"), U("1〜3又は5")},
  };
  CRegex re;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(re.GetMatch(c.pattern, c.text, 0), c.match);
  }
  // The group must give the number alone, without the 第 that the whole match includes.
  EXPECT_EQ(re.GetSubMatch(p.get_DaiPtn(), U("第３"), 0, 0), U("３"));
}

// The retry limit must stop runaway patterns, not the many-alternative
// patterns the recognisers run over a whole document.
TEST(CMPattern, LongPatternsScanALongDocumentToTheEnd) {
  CMPattern p;
  p.PatternInit();
  // The sentence has 27 UTF-16 units, so the loop stops after 11112 copies with 300024 units.
  std::u16string text;
  while (text.size() < 300000) text += U("前記支持部材２０は、筐体１０の上面に固定されている。\r");
  const std::u16string patterns[] = {p.get_NotElmRepNull(), p.get_RightTerminatePtn(),
                                     p.get_GuardCommonRepGuardPluralDaiG(), p.get_FugouGMatchPtn()};
  for (const std::u16string& pattern : patterns) {
    // A new object for each pattern, so that the abort flag can only come from this search.
    CRegex re;
    re.ExecuteGlobal(pattern, text);
    EXPECT_FALSE(re.SearchAborted()) << S(pattern.substr(0, 40));
  }
}

TEST(CMPattern, CompositionIsRepeatableAndReadsCurrentPieces) {
  CMPattern p;
  p.PatternInit();
  CMPattern again;
  again.PatternInit();
  // The second call on the same object must give the same texts as a single call: composition
  // starts from the pieces and not from its own earlier results.
  again.PatternInit();
  for (int id = 0; id < 0x40; ++id) {
    const auto d = static_cast<MPatternDispid>(id);
    EXPECT_EQ(p.Get(d), again.Get(d)) << S(std::u16string(CMPattern::PropertyName(d)));
  }

  // A changed piece reaches the composed texts only at the next PatternInit.
  CMPattern q;
  q.PatternInit();
  // An independent copy taken before the change. The later put and PatternInit on q must not alter
  // it, or the comparison at the end would show nothing.
  const CMPattern before = q;
  q.put_NumPtn(u"0-9");
  EXPECT_EQ(q.get_FugouMatchPtn(), before.get_FugouMatchPtn());
  q.PatternInit();
  // The composed texts that take in NumPtn, directly or through another composed text.
  // NumDigitMatchPtn is not among them although it matches digits, so it must stay the same.
  const MPatternDispid changed[] = {
      MPatternDispid::FugouCharMatchPtn, MPatternDispid::FugouMatchPtn,
      MPatternDispid::FugouGMatchPtn, MPatternDispid::FugouGMatchPtn_atatat,
      MPatternDispid::DaiPtn, MPatternDispid::DaiGMatchPtn,
      MPatternDispid::GuardCommonRepGuardPluralDaiG,
      MPatternDispid::NotElmAfterRepFugouCharMatchPtn, MPatternDispid::NotElmRepFugouCharMatchPtn};
  std::set<MPatternDispid> changedSet(std::begin(changed), std::end(changed));
  // NumPtn itself differs as well, because it was set directly.
  changedSet.insert(MPatternDispid::NumPtn);
  for (int id = 0; id < 0x40; ++id) {
    const auto d = static_cast<MPatternDispid>(id);
    if (!CMPattern::IsProperty(d)) continue;
    SCOPED_TRACE(S(std::u16string(CMPattern::PropertyName(d))));
    // Tests both directions: a listed property must have changed and an unlisted one must not.
    EXPECT_EQ(q.Get(d) != before.Get(d), changedSet.count(d) == 1);
  }
}

TEST(CMPattern, CompositionEdgeCases) {
  {
    SCOPED_TRACE("without a splice the marker's @^@ takes the ordinal group");
    CMPattern p;
    p.PatternInit();
    // PatternInit puts the ordinal group in place of @^@, also where those characters are the end
    // of the marker @~@^@. The first two marker characters stay in front of the group.
    const std::u16string tail = u"@~" + p.get_DaiGMatchPtn() + u")+)";
    const std::u16string g = p.get_GuardCommonRepGuardPluralDaiG();
    // Stops the test here if the text is too short, since the unsigned subtraction in the next
    // line would wrap and substr would throw.
    ASSERT_GE(g.size(), tail.size());
    EXPECT_EQ(g.substr(g.size() - tail.size()), tail);
  }
  {
    SCOPED_TRACE("an ordinal template not beginning with @G1 still loses two characters");
    CMPattern p;
    p.put_DaiG_WholePtn(u"X@G1");
    p.PatternInit();
    // The usual result starts with 第([ and so demands the 第. With X in front, the two characters
    // cut off lie one place earlier, the question mark survives, and the first 第 becomes optional.
    EXPECT_EQ(p.get_DaiGMatchPtn().substr(0, 4), U("第?([")) << S(p.get_DaiGMatchPtn());
  }
  {
    SCOPED_TRACE("a plural placeholder found nowhere leaves GuardPlural as it is");
    CMPattern p;
    p.put_GuardPlural_Repchar(u"#none#");
    p.PatternInit();
    std::u16string expected = p.get_GuardCommon();
    // Only @%@ is filled, with three characters replaced by the unchanged plural text. Both that
    // text and the marker keep their @^@.
    expected.replace(expected.find(u"@%@"), 3, U("@^@の?"));
    EXPECT_EQ(p.get_GuardCommonRepGuardPluralDaiG(), expected);
  }
  {
    SCOPED_TRACE("an empty placeholder replaces nothing");
    CMPattern p;
    // An empty search string would be found at every position, so it has to count as nothing to
    // replace. Both texts made from NotElm then equal NotElm itself.
    p.put_NotElm_RepChar(u"");
    p.PatternInit();
    EXPECT_EQ(p.get_NotElmRepNull(), p.get_NotElm());
    EXPECT_EQ(p.get_NotElmRepFugouCharMatchPtn(), p.get_NotElm());
  }
  {
    SCOPED_TRACE("the right end keeps @%@ and the splice, loses separators and the anchor");
    CMPattern p;
    std::u16string notElm = p.get_NotElm();
    // The word replaces all five characters of the marker and brings its own bar. This must happen
    // before PatternInit, which reads the piece as it is at that moment.
    notElm.replace(notElm.find(kEdeSpliceMarker), 5, U("|結果"));
    p.put_NotElm(notElm);
    p.PatternInit();
    const std::u16string r = p.get_RightTerminatePtn();
    // The hyphen comes first in the class, where it is a literal character and not a range.
    EXPECT_EQ(r.substr(0, 3), u"([-");
    EXPECT_NE(r.find(u"@%@"), std::u16string::npos);
    EXPECT_NE(r.find(U("|結果)")), std::u16string::npos);
    // None of these may be left anywhere in the text, not just at its end, so the whole string is
    // searched for each.
    for (const char* gone : {"、", "，", "・", "〜", ")$", "(?:["}) {
      EXPECT_EQ(r.find(U(gone)), std::u16string::npos) << gone;
    }
  }
}

TEST(CMPattern, SpliceReachesComposedTextsAndPatternInitEdeUndoesIt) {
  CMPattern p;
  // Each word starts with a bar. Replacing the marker turns ＲＡＭ@~@^@ into ＲＡＭ|ＬＳＩ, which adds a
  // new alternative and also lets the last built-in word match again.
  const struct {
    MPatternDispid base;
    const char* word;
  } splices[] = {{MPatternDispid::GuardCommon, "|逃がし"},
                 {MPatternDispid::NotElm, "|結局"},
                 {MPatternDispid::NotElmAfter, "|メガ"},
                 {MPatternDispid::NotFugouButElm, "|ＬＳＩ"}};
  for (const auto& s : splices) {
    std::u16string t = p.Get(s.base);
    // The number 5 is the length of the marker. The marker must be present: if find returned npos,
    // replace would throw.
    t.replace(t.find(kEdeSpliceMarker), 5, U(s.word));
    p.Put(s.base, t);
  }
  p.PatternInit();
  // The texts built from the four base texts. None may still contain the marker once the bases
  // have lost it.
  const MPatternDispid carrying[] = {
      MPatternDispid::GuardCommonRepGuardSingle, MPatternDispid::GuardCommonRepGuardPluralDaiG,
      MPatternDispid::NotElmAfterRepFugouCharMatchPtn, MPatternDispid::NotElmRepFugouCharMatchPtn,
      MPatternDispid::NotElmRepNull, MPatternDispid::NotFugouButElm_mod,
      MPatternDispid::RightTerminatePtn};
  for (MPatternDispid d : carrying) {
    SCOPED_TRACE(S(std::u16string(CMPattern::PropertyName(d))));
    EXPECT_EQ(p.Get(d).find(kEdeSpliceMarker), std::u16string::npos);
  }
  CRegex re;
  EXPECT_TRUE(re.Test(p.get_NotFugouButElm(), U("制御ＬＳＩ")));
  EXPECT_TRUE(re.Test(p.get_GuardCommonRepGuardSingle(), U("逃がし")));

  // Restores the four base texts only. To get the spliced words out of the composed texts as well,
  // PatternInit has to run again afterwards.
  p.PatternInit_EDE();
  CMPattern fresh;
  const MPatternDispid bases[] = {MPatternDispid::GuardCommon, MPatternDispid::NotElm,
                                  MPatternDispid::NotElmAfter, MPatternDispid::NotFugouButElm};
  for (MPatternDispid d : bases) EXPECT_EQ(p.Get(d), fresh.Get(d));
  // The composed texts stay as the last PatternInit built them.
  EXPECT_NE(p.get_NotFugouButElm_mod().find(U("ＬＳＩ")), std::u16string::npos);
}

TEST(CMPattern, PuttersAndDispidAccess) {
  CMPattern p;
  // The explicit length of 5 puts the NUL into the string; without it the literal would already
  // end at "ab". The putter keeps the text up to the first NUL.
  p.put_DrvOneChar(std::u16string(u"ab\0cd", 5));
  EXPECT_EQ(p.get_DrvOneChar(), u"ab");
  EXPECT_TRUE(p.Put(MPatternDispid::NumPtn, u"0-9"));
  EXPECT_EQ(p.get_NumPtn(), u"0-9");
  EXPECT_EQ(p.Get(MPatternDispid::NumPtn), u"0-9");
  // Methods share the id range with the properties. For such an id, Put changes nothing and
  // returns false, and Get returns an empty string.
  EXPECT_FALSE(p.Put(MPatternDispid::PatternInit, u"x"));
  EXPECT_FALSE(p.Put(static_cast<MPatternDispid>(0x2d), u"x"));
  EXPECT_EQ(p.Get(MPatternDispid::PatternInit_EDE), u"");
  EXPECT_EQ(CMPattern::PropertyName(MPatternDispid::ElementTerminate), u"ElementTerminate");
  EXPECT_EQ(CMPattern::PropertyName(MPatternDispid::PatternInit), u"");
  // Pins one id by number, so that an entry inserted before it in the enumeration does not shift
  // the ids unnoticed.
  EXPECT_EQ(static_cast<int>(MPatternDispid::FugouG_WholePtn), 0x1e);
}

}  // namespace

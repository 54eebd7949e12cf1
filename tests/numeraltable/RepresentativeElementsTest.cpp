// Representative elements on the real element-name engine, and the paragraph of first appearance.
#include "numeraltable/RepresentativeElements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/log/InternalLog.h"
#include "numeraltable/FirstAppearance.h"
#include "tests/numeraltable/NumeralTableTestSupport.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using numeral_testing::Entry;
using numeral_testing::Lines;
using testing_text::S;
using testing_text::U;

namespace {

/// The entries of one line: a name starting with "-" is a switched-off entry.
std::vector<FugouEntry> EntriesOf(const std::vector<std::string>& names) {
  // A leading dash is only a mark and is cut from the name, so "-支持台" gives the name 支持台 with the
  // off flag set. The empty() test comes first so that an empty name is never indexed.
  std::vector<FugouEntry> entries;
  for (const std::string& name : names) {
    const bool off = !name.empty() && name[0] == '-';
    entries.push_back(Entry(off ? name.c_str() + 1 : name.c_str(), "１０", 0, off));
  }
  return entries;
}

// Puts all the names on one single line, as indices 0 to n-1 in the order given, and returns the
// text that SetRepresentativeElements leaves on that line.
std::string RepresentativeOf(const std::vector<std::string>& names, InternalLog* log = nullptr) {
  const std::vector<FugouEntry> entries = EntriesOf(names);
  std::vector<std::int64_t> all;
  for (std::size_t i = 0; i < entries.size(); ++i) all.push_back(static_cast<std::int64_t>(i));
  FugouLineList lines = Lines({all});
  SetRepresentativeElements(entries, lines, testing_patterns::DefaultPatterns(), log);
  return S(lines.ItemAt(0).Representative);
}

}  // namespace

TEST(SetRepresentativeElements, KeepsABracketOnlyWhenItsContentIsAnElementName) {
  // The engine recognises ＣＰＵ１ and 注１ as element + numeral, not Ａ１,
  // Ｂ１ or 図示せず１.
  struct Case {
    std::vector<std::string> names;
    // The names kept for the line, joined by the full-width bar ｜; empty when nothing is left.
    const char* representative;
  };
  // A bracket stays when its content with a numeral behind it is recognised as that same element
  // name: ＣＰＵ１ gives ＣＰＵ, so 装置（ＣＰＵ） stays whole, while 図示せず１ gives nothing and only the text
  // before the bracket remains. Names that become equal only by losing their brackets are not
  // merged, so 装置（Ａ） and 装置（Ｂ） give 装置 twice.
  const std::vector<Case> cases = {
      {{"中央処理装置（ＣＰＵ）"}, "中央処理装置（ＣＰＵ）"},
      {{"中央処理装置（図示せず）"}, "中央処理装置"},
      {{"装置（ＣＰＵ）", "装置"}, "装置（ＣＰＵ）"},  // 装置 is accounted for
      {{"装置（図示せず）", "装置"}, "装置"},
      {{"台座", "支持台"}, "台座｜支持台"},
      {{"装置（Ａ）", "装置（Ｂ）"}, "装置｜装置"},
      {{"部材（‥）"}, "部材"},
      {{"部材（‥）", "台"}, "部材｜台"},
      {{"（注）部材"}, "（注）部材"},
      {{"（Ａ）部材"}, ""},  // nothing before the dropped bracket
      {{"（Ａ）部材", "台"}, "｜台"},
      {{"部材（ＣＰＵ"}, "部材（ＣＰＵ"},   // no "）": the content runs to the end
      {{"部材（ＣＰＵ）（Ａ）"}, "部材"},  // the content ends at the last "）"
      {{"装置（ＣＰＵ）", "基板（ＣＰＵ）"}, "装置（ＣＰＵ）｜基板"},  // ＣＰＵ already accounted for
      {{"台座", "台座", "-支持台"}, "台座"},
      {{"-台座", "-支持台"}, ""},
      {{"装置(ＣＰＵ)"}, "装置(ＣＰＵ)"},  // half-width parentheses are not brackets here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.front());
    EXPECT_EQ(RepresentativeOf(c.names), c.representative);
  }
}

TEST(SetRepresentativeElements, LogsEachDecisionAndGivesTheSameTextsAgain) {
  InternalLog log;
  log.Mode = 1;
  EXPECT_EQ(RepresentativeOf({"装置（ＣＰＵ）", "装置", "部材（‥）"}, &log), "装置（ＣＰＵ）｜部材");
  EXPECT_EQ(RepresentativeOf({"部材（図示せず）"}, &log), "部材");
  // Both runs write into the same log, so the first 8 texts belong to the three names and the last
  // 6 to the single one. The plain 装置 is listed in the buffer but gets no message of its own in
  // the second loop, because 装置（ＣＰＵ） has already accounted for it.
  const std::vector<std::string> expected = {
      "■◇■ XML出力のために、代表要素名を設定します",
      "１回目のループで、要素名の蓄積結果が得られた。内容；装置（ＣＰＵ）｜装置｜部材（‥）",
      "バッファに要素名が２つ以上あったので、２回目のループで、カッコ付きを取り出す。",
      "バッファから取り出された要素「装置（ＣＰＵ）」に、カッコが含まれていた。",
      "カッコの中身を追加すべきかどうか判定するために、ダミー符号「１」を追加して、「ＣＰＵ１」についてEDE認識する",
      "EDE認識の結果の要素名「ＣＰＵ」が、カッコの中身「ＣＰＵ」と一致したので、そのまま追加",
      "バッファから取り出された要素「部材（‥）」に、カッコが含まれていた。",
      "カッコの中身は、‥ だったので、追加しないよ",
      "■◇■ XML出力のために、代表要素名を設定します",
      "１回目のループで、要素名の蓄積結果が得られた。内容；部材（図示せず）",
      "バッファに要素名が１つしかなかった。部材（図示せず）",
      "バッファから取り出された要素「部材（図示せず）」に、カッコが含まれていた。",
      "カッコの中身を追加すべきかどうか判定するために、ダミー符号「１」を追加して、「図示せず１」についてEDE認識する",
      "EDE認識の結果の要素名「」が、カッコの中身「図示せず」と不一致だったので、カッコの部分を削除して追加",
  };
  std::vector<std::string> got;
  for (std::int64_t i = 0; i < log.Messages.Count(); ++i) got.push_back(S(log.Messages.GetAt(i)));
  EXPECT_EQ(got, expected);

  // Once more on the same lines: the same texts.
  const std::vector<FugouEntry> entries = EntriesOf({"台座", "支持台（ＣＰＵ）"});
  FugouLineList lines = Lines({{0, 1}, {1}});
  SetRepresentativeElements(entries, lines, testing_patterns::DefaultPatterns(), nullptr);
  // A copy of the whole list, compared after the second run: the representative text has to be
  // replaced, and a run that added to the old text would make the lines differ.
  const FugouLineList once = lines;
  SetRepresentativeElements(entries, lines, testing_patterns::DefaultPatterns(), nullptr);
  EXPECT_EQ(lines, once);
  // The bracketed name comes first although 台座 is entry 0, because names with brackets are taken
  // out of the buffer before the plain ones.
  EXPECT_EQ(S(lines.ItemAt(0).Representative), "支持台（ＣＰＵ）｜台座");
}

TEST(SetFirstAppearance, ParagraphOfTheLinesLatestEntry) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> paragraphs;
    std::vector<FugouEntry> entries;  // all on one line
    const char* appearance;           // "" : unchanged from "keep"
  };
  // An entry's position runs 200 ahead of the paragraph positions: 530 stands for 330, which lies
  // past 250 but not past 900, so the second paragraph is the answer; 1150 stands for 950 and
  // gives the third. 450 stands for exactly 250 and already counts as inside that paragraph, while
  // 205 stands for 5 and lies before the first one at 10.
  const std::vector<Case> cases = {
      {"the later of two entries decides", {10, 250, 900}, {Entry("a", "1", 530), Entry("b", "1", 1150)}, "0003"},
      {"before the first paragraph number", {10, 250, 900}, {Entry("a", "1", 205)}, "keep"},
      {"a switched-off entry counts", {10, 250, 900}, {Entry("a", "1", 215), Entry("b", "1", 470, true)}, "0002"},
      {"at the paragraph number itself", {10, 250, 900}, {Entry("a", "1", 450)}, "0002"},
      {"a numeral-only entry lies before the text", {0, 250}, {Entry("", "1", 0)}, "keep"},
      {"a list out of order: the largest index at or before", {900, 10, 250}, {Entry("a", "1", 530)}, "0003"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Int64List positions;
    for (const std::int64_t p : c.paragraphs) positions.Push(p);
    std::vector<std::int64_t> all;
    for (std::size_t i = 0; i < c.entries.size(); ++i) all.push_back(static_cast<std::int64_t>(i));
    FugouLineList lines = Lines({all});
    FugouLine line = lines.GetAt(0);
    // A marker text, so that a line left alone can be told from one that was given an empty value.
    // The change is made on a local line and has to be put back with SetAt.
    line.FirstAppearance = u"keep";
    lines.SetAt(0, line);
    SetFirstAppearance(c.entries, lines, positions);
    EXPECT_EQ(S(lines.ItemAt(0).FirstAppearance), c.appearance);
  }

  Int64List many;
  for (std::int64_t p = 0; p < 10000; ++p) many.Push(p);
  FugouLineList lines = Lines({{0}});
  // Position 20000 lies after all 10000 paragraphs, so the last index, 9999, plus one is the
  // answer. Four digits are the least width, not a limit: the fifth digit must survive.
  SetFirstAppearance({Entry("a", "1", 200 + 20000)}, lines, many);
  EXPECT_EQ(S(lines.ItemAt(0).FirstAppearance), "10000");
}

// Pair detection on the real element-name engine and the default patterns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/log/InternalLog.h"
#include "numeraltable/FugouTableBuilder.h"
#include "platform/os/TickCount.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/numeraltable/NumeralTableTestSupport.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;
using numeral_testing::NoPauses;

namespace {

/// n ideographic spaces, in UTF-8.
std::string Fill(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "　";
  return out;
}

// Call this before DetectPairs: the patterns decide what is found, and kakkoDel whether a bracket
// between element and numeral is skipped during recognition.
void Configure(FugouTableBuilder& b, bool kakkoDel) {
  b.Patterns = testing_patterns::DefaultPatterns();
  b.SetKakkoDel(kakkoDel);
}

// An element + numeral at the very start and at the very end, a bracket, a
// bracketed expression over 55 columns, element + numeral over 58 columns
// (once cut to 58, once to 57 columns), a surrogate pair in front of a hit,
// an expression inside an earlier one, repeated pairs and numeral groups.
const char* const kFixture =
    "基板１０の上に第１基板１０を置く。蓋体（図示せず）３０は基板１０を覆う。𠮷野の弁体５０は、"
    "保持部（ここでは保持部を構成する複数の部品をまとめて示すものとする）４０に取り付けられる。"
    "超音波洗浄装置用高圧流体供給配管接続継手部材保持金具固定用締結部材６０と、"
    "超音波洗浄装置用高圧流体供給配管接続継手部材保持金具固定用締結具10aとがある。"
    "第２弁体５５の横の弁体５５。ピン８０，８２，８０及び支持部材２０，２２がある。基板１０の端に軸７０";

struct ExpectedEntry {
  const char* element;
  const char* fugou;
  std::string expression;
  int64_t position;
  std::string efLeft;
  std::string efRight;
  bool single;
};

// Detection makes two passes, one for single numerals and one for groups such as ８０，８２，８０, and
// each pass appends its entries in text order. A pair that occurs again adds no entry: 基板１０ stands
// in the fixture three times on its own but is expected once. The line indexes checked further
// down depend on exactly this order.
TEST(PairDetection, FixtureGivesEntriesLinesJumpTextAndOrder) {
  NoPauses noPauses;
  const std::u16string text = U(kFixture);
  FugouTableBuilder b;
  Configure(b, true);
  b.DetectPairs(text);

  const std::string longName = "超音波洗浄装置用高圧流体供給配管接続継手部材保持金具固定用締結";
  // Positions start at 200 because fillers stand in front of the text; 第１基板 begins 7 characters
  // in, at 207. Left context, element and numeral together fill 60 columns, a full-width character
  // taking two. For 基板１０, 8 columns leave 52, or 26 ideographic spaces. For 第２弁体５５, 12 leave 48,
  // but the odd width of 10a in the context would split a character, so 47 columns of text follow
  // one half-width space.
  const std::vector<ExpectedEntry> expected = {
      {"基板", "１０", "基板１０", 200, Fill(26), "の上に第１", true},
      {"第１基板", "１０", "第１基板１０", 207, Fill(17) + "基板１０の上に", "を置く。蓋", true},
      // The bracket goes back into the element; the position is that of 蓋.
      {"蓋体（図示せず）", "３０", "蓋体（図示せず）３０", 217,
       Fill(3) + "基板１０の上に第１基板１０を置く。", "は基板１０", true},
      // The surrogate pair in front counts two code units everywhere.
      {"弁体", "５０", "弁体５０", 240, "置く。蓋体（図示せず）３０は基板１０を覆う。𠮷野の", "は、保持部",
       true},
      {"保持部（‥）", "４０",
       "保持部（ここでは保持部を構成する複数の部品をまとめて示すものとする）４０", 246,
       "）３０は基板１０を覆う。𠮷野の弁体５０は、", "に取り付け", true},
      // 70 columns: "‥" + the right-most 58, no left context.
      {"‥置用高圧流体供給配管接続継手部材保持金具固定用締結部材", "６０", longName + "部材６０",
       291, "", "と、超音波", true},
      // The cut leaves 57 columns: the left context is one space.
      {"‥装置用高圧流体供給配管接続継手部材保持金具固定用締結具", "10a", longName + "具10a", 328,
       " ", "とがある。", true},
      {"第２弁体", "５５", "第２弁体５５", 368, " 管接続継手部材保持金具固定用締結具10aとがある。", "の横の弁体",
       true},
      {"弁体", "５５", "弁体５５", 377, " 保持金具固定用締結具10aとがある。第２弁体５５の横の", "。ピン８０",
       true},
      {"ピン", "８０", "ピン８０", 382, " 定用締結具10aとがある。第２弁体５５の横の弁体５５。", "，８２，８",
       true},
      {"支持部材", "２０", "支持部材２０", 394, "弁体５５の横の弁体５５。ピン８０，８２，８０及び", "，２２があ",
       true},
      // The numeral ends the text: the right context is filler.
      {"軸", "７０", "軸７０", 414, "８２，８０及び支持部材２０，２２がある。基板１０の端に", Fill(5), true},
      // The groups of the second pass come last.
      {"ピン", "８０，８２，８０", "ピン８０，８２，８０", 382, "0aとがある。第２弁体５５の横の弁体５５。",
       "及び支持部", false},
      {"支持部材", "２０，２２", "支持部材２０，２２", 394, "５の横の弁体５５。ピン８０，８２，８０及び",
       "がある。基", false},
  };
  const std::vector<FugouEntry> entries = b.GetEntries();
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].expression);
    const FugouEntry& e = entries[i];
    EXPECT_EQ(S(e.Element), expected[i].element);
    EXPECT_EQ(S(e.Fugou), expected[i].fugou);
    EXPECT_EQ(S(e.Rest), expected[i].fugou);
    EXPECT_EQ(S(e.Expression), expected[i].expression);
    EXPECT_EQ(e.Position, expected[i].position);
    EXPECT_EQ(S(e.EFLeft), expected[i].efLeft);
    EXPECT_EQ(S(e.EFRight), expected[i].efRight);
    EXPECT_EQ(e.IsSingle, expected[i].single);
    EXPECT_FALSE(e.Disabled);
  }
  // Positions are code units of the input text behind the 200 fillers.
  EXPECT_EQ(entries[3].Position - 200, static_cast<int64_t>(text.find(u"弁体５０")));
  // The position points at the start of the element and not at the bracket or the numeral, even
  // though the bracket is taken out while the element is recognised.
  EXPECT_EQ(entries[2].Position - 200, static_cast<int64_t>(text.find(u"蓋体")));

  // An entry gets a jump item when its printed form was shortened with ‥ or when its expression
  // first occurs inside an earlier one. The three shortened entries carry the full expression and
  // mc0. 弁体５５ lies inside 第２弁体５５, so its item takes in the preceding の and ends in mc1. 基板１０ needs
  // none, as its first occurrence comes before 第１基板１０.
  EXPECT_EQ(S(b.GetJumpText()),
            "【保持部（‥）４０】保持部（ここでは保持部を構成する複数の部品をまとめて示すものとする）４０【\\mc0】"
            "【‥置用高圧流体供給配管接続継手部材保持金具固定用締結部材６０】" + longName + "部材６０【\\mc0】"
            "【‥装置用高圧流体供給配管接続継手部材保持金具固定用締結具10a】" + longName + "具10a【\\mc0】"
            "【弁体５５】の弁体５５【\\mc1】");

  struct ExpectedLine {
    const char* fugou;
    std::vector<int64_t> entries;
    const char* key;
  };
  // Used once before and once after the sort. The count is asserted first so that ItemAt stays in
  // range; a failure there leaves only this lambda, and the test goes on.
  const auto check = [](const FugouLineList& lines, const std::vector<ExpectedLine>& want) {
    ASSERT_EQ(lines.Count(), static_cast<int64_t>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(want[i].fugou);
      EXPECT_EQ(S(lines.ItemAt(static_cast<int64_t>(i)).Fugou), want[i].fugou);
      EXPECT_EQ(lines.ItemAt(static_cast<int64_t>(i)).EntryIndexes, want[i].entries);
      EXPECT_EQ(S(lines.ItemAt(static_cast<int64_t>(i)).SortKey), want[i].key);
    }
  };
  // Before the sort: in the order the numerals first occur; a group's entry
  // stands once under each of its distinct numerals.
  check(b.GetLines(), {{"１０", {0, 1}, ""},
                       {"３０", {2}, ""},
                       {"５０", {3}, ""},
                       {"４０", {4}, ""},
                       {"６０", {5}, ""},
                       {"10a", {6}, ""},
                       {"５５", {7, 8}, ""},
                       {"８０", {9, 12}, ""},
                       {"２０", {10, 13}, ""},
                       {"７０", {11}, ""},
                       {"８２", {12}, ""},
                       {"２２", {13}, ""}});
  // The keys have to be built before the sort. Until then each key is empty, and lines with equal
  // keys would simply keep their order.
  b.BuildSortKeys();
  // Both bounds are inclusive, hence the count less one.
  b.QuickSort(0, b.GetLines().Count() - 1);
  check(b.GetLines(), {{"10a", {6}, "０００10a００"},  // half-width digits sort first
                       {"１０", {0, 1}, "０００１０００"},
                       {"２０", {10, 13}, "０００２０００"},
                       {"２２", {13}, "０００２２００"},
                       {"３０", {2}, "０００３０００"},
                       {"４０", {4}, "０００４０００"},
                       {"５０", {3}, "０００５０００"},
                       {"５５", {7, 8}, "０００５５００"},
                       {"６０", {5}, "０００６０００"},
                       {"７０", {11}, "０００７０００"},
                       {"８０", {9, 12}, "０００８０００"},
                       {"８２", {12}, "０００８２００"}});
  // Lines refer to entries by index, so moving an entry during the sort would make the lines point
  // at the wrong ones.
  EXPECT_EQ(b.GetEntries(), entries);  // the sort leaves the entries alone
}

// Without the option, no element may contain the opening bracket. The test checks only this and
// leaves open how many pairs are found.
TEST(PairDetection, WithoutBracketSkippingTheBracketStaysInTheText) {
  NoPauses noPauses;
  FugouTableBuilder b;
  Configure(b, false);
  b.DetectPairs(U("蓋体（図示せず）３０と蓋体３２"));
  for (const FugouEntry& e : b.GetEntries()) EXPECT_EQ(S(e.Element).find("（"), std::string::npos);
}

TEST(PairDetection, TextsWithoutPairsGiveNothing) {
  // The texts cover a missing element, as in the bare １０, and words in front of a number that are
  // not accepted as an element, such as 図 and 段落番号. Not even an empty line may remain for them.
  NoPauses noPauses;
  for (const char* text : {"", "１０", "図１０に示す。", "段落番号１５を見よ。【０００１】と【符号の説明】１０",
                           "第１０の実施形態"}) {
    SCOPED_TRACE(text);
    FugouTableBuilder b;
    Configure(b, true);
    b.DetectPairs(U(text));
    EXPECT_EQ(b.GetEntryCount(), 0);
    EXPECT_EQ(b.GetLines().Count(), 0);
    EXPECT_EQ(S(b.GetJumpText()), "");
  }
}

// 軸２０ is the second entry of the first run and the only one of the next, so its line must hold
// index 0. Results that were kept, or indexes that went on counting, would show here.
TEST(PairDetection, EachRunReplacesTheResults) {
  NoPauses noPauses;
  FugouTableBuilder b;
  Configure(b, false);
  b.DetectPairs(U("基板１０と軸２０"));
  ASSERT_EQ(b.GetEntryCount(), 2);
  b.DetectPairs(U("軸２０"));
  ASSERT_EQ(b.GetEntryCount(), 1);
  EXPECT_EQ(S(b.GetEntries()[0].Expression), "軸２０");
  ASSERT_EQ(b.GetLines().Count(), 1);
  EXPECT_EQ(b.GetLines().ItemAt(0).EntryIndexes, (std::vector<int64_t>{0}));
}

TEST(PairDetection, ShowsProgressAndPausesFiftyMillisecondsPerPass) {
  NoPauses noPauses;
  platform::ScriptedUi ui;
  // The pauses are taken only when the window system asks for them, so this has to be switched on
  // before detection starts.
  ui.PauseForRepaints(true);  // a window system that needs them
  FugouTableBuilder b;
  Configure(b, false);
  b.DetectPairs(U("基板１０"));
  // NoPauses starts the count at 0, and two passes of 50 ms each bring it to 100, although the
  // text holds a single pair.
  EXPECT_EQ(GetTickCount(), 100u);
  ASSERT_EQ(ui.Transcript().size(), 1u);
  EXPECT_NE(ui.TranscriptLines()[0].find("(modeless)"), std::string::npos);
  EXPECT_TRUE(ui.Errors().empty());
}

/// The messages a detection run on `text` writes to a collecting log.
BstrList LogOfRun(const char* text, bool kakkoDel) {
  NoPauses noPauses;
  InternalLog log;
  log.Mode = 1;
  FugouTableBuilder b;
  Configure(b, kakkoDel);
  // The log is declared before the builder and so outlives it, which keeps the pointer handed over
  // here valid for as long as the builder exists.
  b.SetLog(&log);
  b.DetectPairs(U(text));
  return log.GetMessages();
}

TEST(PairDetection, LogsEveryStep) {
  const BstrList messages = LogOfRun("基板１０", false);
  const EdePatternSet& p = testing_patterns::DefaultPatterns();
  const std::u16string chars = p.GetFugouCharMatchPtn();
  // The match begins with one character that is neither 【, ~ nor a numeral character, which is why
  // the log reports 板１０ and not １０. The lookahead at the end stops a match from breaking off in
  // the middle of a longer numeral.
  const std::u16string pass0 = u"[^【~" + chars + u"]" + p.GetFugouMatchPtn() + u"(?![" + chars + u"])";
  const std::u16string pass1 = u"[^【~" + chars + u"]" + p.GetFugouGMatchPtn() + u"(?![" + chars + u"])";
  // The fillers around the text let contexts of fixed length be cut even at its edges. The
  // messages show 34, 160 or 26 of them in front of 基板１０, and 10 or 5 behind it.
  const std::u16string pad(200, u'\u3000');
  // The order of the messages is the order of the steps. The second pass matches 板１０ again, but a
  // single numeral is no group, so no entry is added and the final count stays 1. The jump text is
  // empty, and its message ends after the colon.
  const std::vector<std::u16string> expected = {
      u"◎第１のループ回(i=0)。単独符号表現「２」，「４０」を検索する。",
      u"正規表現は、" + pass0,
      u"符号表現の検索箇所は、1箇所だった。",
      u"0番目のマッチ文字列(myMatch->Value)として、「板１０」が検索された。",
      u"検索箇所周囲の文字列は、｛" + pad.substr(0, 34) + u"基板１０●" + pad.substr(0, 10) + u"｝",
      u"PickedStrからEDE認識した。結果は、要素名「基板」、符号「１０」、DeletedKakkoは「」",
      u"要素名と符号が空文字でなく、要素名も「段落番号」ではなかった。",
      u"初めての要素名と符号の組合せだった。追加する。",
      u"OneLineStrの値は、｛" + pad.substr(0, 160) + u"基板１０" + pad.substr(0, 10) + u"｝",
      u"ゴシック体で出力する<要素名＋符号>の内容(DecisionElementAndFugou)は；基板１０",
      u"◆１行分の出力結果は；" + pad.substr(0, 26) + u"■【基板１０】■" + pad.substr(0, 5),
      u"◎第２のループ回(i=1)。複数符号表現「２及び４」，「４１，４２，４３」を検索する。",
      u"正規表現は、" + pass1,
      u"符号表現の検索箇所は、1箇所だった。",
      u"0番目のマッチ文字列(myMatch->Value)として、「板１０」が検索された。",
      u"◎検索処理が終了した。結果出力カウントは、1",
      u"ジャンプ用文字列の内容は；",
  };
  // The count is asserted first, so that a missing message stops the test here and GetAt is not
  // called with an index outside the list.
  ASSERT_EQ(messages.Count(), static_cast<int64_t>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(S(messages.GetAt(static_cast<int64_t>(i))), S(expected[i])) << "message " << i;
  }
}

TEST(PairDetection, LogsTheBracketTrial) {
  // The match is ）３０, and its closing bracket starts the trial: （図示せず） is removed, the shortened
  // text is recognised again, and the result is taken because the numeral has the same length, two
  // characters, in both readings. The messages are joined with line feeds so that one expected
  // piece can span two consecutive messages.
  const std::u16string all = LogOfRun("蓋体（図示せず）３０", true).Join(u"\n");
  for (const char* piece :
       {"カッコ書きの飛ばしオプションが設定されている。",
        "TempForKakkoの右端の文字 ） が、右カッコだった。",
        "削除する対象のカッコは；（図示せず）",
        "→→EDE認識したところ、認識結果は、要素名「蓋体」、符号「３０」\n"
        "　　当初の結果「）３０」に含まれる符号の長さと、EDE認識で得られた符号「３０」の長さが一致していた。",
        "PickedStrからEDE認識した。結果は、要素名「蓋体」、符号「３０」、DeletedKakkoは「（図示せず）」"}) {
    EXPECT_NE(all.find(U(piece)), std::u16string::npos) << piece;
  }
}

}  // namespace

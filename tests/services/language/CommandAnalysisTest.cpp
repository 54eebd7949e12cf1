// The command language on the real engine: every keyword, the claim, figure
// and paragraph forms, and what an analysis leaves of the previous one.
#include <gtest/gtest.h>

#include <string>

#include "services/language/CommandAnalysis.h"
#include "services/language/CommandKeywords.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Runs AnalysisExecute on command texts and compares the properties it leaves in a
// CommandAnalysis. The text goes into CmdString before the call, and the results are read from the
// same object afterwards. Analyse does this on a new object for each text of the claim, figure and
// paragraph tables, so no row sees another's results. The keyword test and the stage test instead
// run several commands on one object, because they check which properties a later analysis resets
// and which it keeps.
CommandAnalysis Analyse(std::u16string text) {
  CommandAnalysis a;
  a.CmdString = std::move(text);
  AnalysisExecute(a);
  return a;
}

}  // namespace

// Every keyword with its code, in the order the analysis tests them.
TEST(CommandAnalysis, EveryKeywordGivesItsCode) {
  const struct {
    const char* keyword;
    std::int64_t code;
  } rows[] = {
      {"n", 201},       {"nopt", 202},    {"cc", 101},      {"cic", 102},     {"fc", 103},
      {"d", 301},       {"dd", 303},      {"dopt", 302},    {"fr", 304},      {"fropt", 305},
      {"ren", 401},     {"ren0", 402},    {"rene", 403},    {"rene0", 404},   {"renh", 405},
      {"renh0", 406},   {"ft", 501},      {"ftopt", 502},   {"ftxml", 503},   {"ftx", 503},
      {"ftd", 504},     {"fl", 905},      {"flc1", 906},    {"elmmark", 907}, {"r", 1605},
      {"hv", 1606},     {"vh", 1606},     {"car", 1607},    {"b", 1608},      {"bb", 1610},
      {"bda", 1609},    {"ipc", 2301},    {"ipcurl", 2303}, {"docurl", 2305}, {"bopt", 1101},
      {"fmc", 901},     {"fmf", 902},     {"ede", 1103},    {"x", 801},       {"xtp", 802},
      {"xtpl", 802},    {"q", 808},       {"qs", 809},      {"iwopt", 1301},  {"iwreset", 1302},
      {"ndopt", 1102},  {"eropt", 1104},  {"nr", 701},      {"nrep", 701},    {"nm", 702},
      {"exf", 601},     {"exfm", 602},    {"sv", 1201},     {"ld", 1202},     {"fk", 1001},
      {"frep", 1002},   {"fm", 1003},     {"tl", 1401},     {"sc", 1405},     {"sf", 1406},
      {"hld", 1408},    {"ct", 1601},     {"ss", 1602},     {"rr", 1603},     {"p", 2501},
      {"4050", 1501},   {"4029", 1502},   {"3629", 1503},   {"new", 1704},    {"newf", 1705},
      {"fp", 1801},     {"fps", 1802},    {"itb", 1803},    {"chr", 1901},    {"rd", 1905},
      {"rf", 1906},     {"cmt", 1908},    {"cmtl", 1908},   {"cmtd", 1909},   {"log", 2001},
      {"onigver", 2003}, {"logsw", 3001}, {"h", 2101},      {"help", 2102},   {"html", 2401},
      {"htm", 2401},    {"htmlf", 2402},  {"fpsh", 2402},   {"fpshtml", 2402}, {"mhtml", 2403},
      {"mht", 2403},    {"mhtmlx", 2404}, {"mhtx", 2404},   {"mhtmlxx", 2405}, {"mhtxx", 2405},
      {"mhtxu", 2405},  {"pdf", 2410},    {"pt", 803},      {"dco", 804},     {"debug", 9501},
  };
  // The loop indexes both tables with the same i, so a difference in length has to stop the test
  // here. A keyword added to the table needs its row at the same position.
  ASSERT_EQ(CommandKeywords().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].keyword);
    EXPECT_EQ(S(std::u16string(CommandKeywords()[i].Keyword)), rows[i].keyword);
    // A keyword hit clears what an earlier claim or paragraph command left.
    CommandAnalysis a;
    // The paragraph command leaves 0012 in ParagraphNum, so the empty value expected below comes
    // from a reset by the keyword and not from a new object's default.
    a.CmdString = u"0012";
    AnalysisExecute(a);
    a.CmdString = U(rows[i].keyword);
    AnalysisExecute(a);
    EXPECT_TRUE(a.IsValid);
    EXPECT_EQ(a.NameClaimFig, rows[i].code);
    EXPECT_EQ(a.ClaimFigNumber, 0);
    EXPECT_EQ(a.FormatNumber, 0);
    EXPECT_EQ(a.WhatToDo, u"");
    EXPECT_EQ(a.ParagraphNum, u"");
  }
}

TEST(CommandAnalysis, ClaimFigureAndParagraphForms) {
  // A missing claim or figure number gives -1, and a missing action gives WhatToDoUnknown with the
  // format untouched. An action without a number gives format -1. So c12f2 is read as code 1,
  // number 12, action f, format 2, while cif has code 3, number -1, action f and format -1.
  const struct {
    const char* text;
    std::int64_t code, number;
    const char* action;
    std::int64_t format;  // 99999: left as it was (0 here)
    const char* paragraph;
  } valid[] = {
      {"c", 1, -1, "WhatToDoUnknown", 0, ""},
      {"c3", 1, 3, "WhatToDoUnknown", 0, ""},
      {"c3s", 1, 3, "s", -1, ""},
      {"c12f2", 1, 12, "f", 2, ""},
      {"c3f12", 1, 3, "f", 12, ""},
      {"c3f99", 1, 3, "f", 99, ""},
      {"cs", 1, -1, "s", -1, ""},
      {"cf", 1, -1, "f", -1, ""},
      {"ci", 3, -1, "WhatToDoUnknown", 0, ""},
      {"ci2d", 3, 2, "d", -1, ""},
      {"cif", 3, -1, "f", -1, ""},
      {"f5j", 2, 5, "j", -1, ""},
      {"fv", 2, -1, "v", -1, ""},
      {"ff", 2, -1, "f", -1, ""},
      {"fs", 2, -1, "s", -1, ""},
      {"c123456789", 1, 123456789, "WhatToDoUnknown", 0, ""},
      {"c2147483647s", 1, 2147483647, "s", -1, ""},
      {"0012", 2601, 0, "", 0, "0012"},
      {"9999", 2601, 0, "", 0, "9999"},
  };
  for (const auto& c : valid) {
    SCOPED_TRACE(c.text);
    const CommandAnalysis a = Analyse(U(c.text));
    EXPECT_TRUE(a.IsValid);
    EXPECT_EQ(a.NameClaimFig, c.code);
    EXPECT_EQ(a.ClaimFigNumber, c.number);
    EXPECT_EQ(S(a.WhatToDo), c.action);
    EXPECT_EQ(a.FormatNumber, c.format);
    EXPECT_EQ(S(a.ParagraphNum), c.paragraph);
  }

  // The format number runs from 1 to 99: c3f99 is valid above, c3f0 and c3f100 are not. A
  // paragraph number has exactly four half-width digits, so 012 and 00123 both fail. 4294967299 is
  // 2^32 + 3 and would turn into claim 3 if it were cut to 32 bits.
  const char* invalid[] = {
      "", "c0", "c03", "c3f0", "c3f100", "c3f123", "c3x", "C3", "N", "Cc", "CC", "cc ", " cc",
      "012", "00123", "１２３４", "ｃ３ｓ", "fi", "cic3", "c3sd", "c3ss",
      // Numbers that do not fit 32 bits are refused, never cut to another.
      "c4294967299s", "c2147483648", "f99999999999", "ci12345678901",
      // Line feeds: only the whole text counts.
      "c3\nx", "x\nc3", "c3\n", "\nc3", "0012\n", "c3\nf4",
  };
  for (const char* text : invalid) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Analyse(U(text)).IsValid);
  }
  // A U+0000 ends the text for the engine, but not the command.
  EXPECT_FALSE(Analyse(std::u16string(u"c3\0x", 4)).IsValid);
  // The explicit length keeps the U+0000 in the string. Built from the pointer alone, the string
  // would end before it and be the valid command 0012.
  EXPECT_FALSE(Analyse(std::u16string(u"0012\0", 5)).IsValid);
}

TEST(CommandAnalysis, EachStageSetsOnlyItsOwnProperties) {
  CommandAnalysis a;
  a.CmdString = u"0012";
  AnalysisExecute(a);
  // c4f7 passes the claim stage, which writes number, action and format; the same object is used
  // from here to the end, so each step starts from the values of the one before.
  a.CmdString = u"c4f7";
  AnalysisExecute(a);
  EXPECT_EQ(a.FormatNumber, 7);
  EXPECT_EQ(a.ParagraphNum, u"0012");  // the claim stage leaves it

  a.CmdString = u"c3";
  AnalysisExecute(a);
  EXPECT_EQ(a.WhatToDo, kWhatToDoUnknown);
  EXPECT_EQ(a.ClaimFigNumber, 3);
  EXPECT_EQ(a.FormatNumber, 7);  // no action: the format number stays

  a.CmdString = u"c3s";
  AnalysisExecute(a);
  EXPECT_EQ(a.FormatNumber, -1);

  // A rejected text changes nothing but IsValid.
  const CommandAnalysis before = a;
  // The copy holds number 3, action s, format -1 and paragraph 0012. The first two texts have the
  // shape of a claim command and fail only on the size of a number, so they would show a property
  // written before that check.
  for (const char16_t* text : {u"c3f100", u"c4294967299s", u"zz"}) {
    a.CmdString = text;
    AnalysisExecute(a);
    EXPECT_FALSE(a.IsValid);
    EXPECT_EQ(a.NameClaimFig, before.NameClaimFig);
    EXPECT_EQ(a.ClaimFigNumber, before.ClaimFigNumber);
    EXPECT_EQ(a.WhatToDo, before.WhatToDo);
    EXPECT_EQ(a.FormatNumber, before.FormatNumber);
    EXPECT_EQ(a.ParagraphNum, before.ParagraphNum);
  }
}

// Every way Word reaches the kernel, walked on the real kernel object: each
// drive code, each action code (and every item the main menu publishes),
// each button of the Tools dialog and each keyword and form of the command
// language. Each must reach an operation that does something a user can see
// (an event, a dialog, a message, a menu, a macro handed to Word) and none may
// report that it is not built.
//
// The codes are listed here, not taken from the kernel's own tables, so that
// a code the kernel forgot fails instead of passing unseen.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"
#include "services/language/CmdAnalysisObject.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

constexpr std::int32_t kDriveCodes[] = {101, 102, 103, 104, 105, 106};

// Action codes of Varnoke_HandleAfterSelect with the entries their items carry.
struct Action {
  int code;
  const char* entries;  // "Key=Value@||@..." after the Code entry
};
const Action kActions[] = {
    {1001, "CorF=c@||@"},
    {1008, ""},
    {1010, "FindStr=散水ノズル@||@SBar=検索一覧ウインドウを表示しました。@||@"},
    {1011, ""},
    {1012, ""},
    {2001, "InputText1=散水ノズル２０@||@InputText2=@||@SBar=@||@DT=1@||@"},
    {2002, "InputString=散水ノズル@||@SBar=@||@"},
    {2003, "Command=c1s@||@FindIndex=0@||@"},
    {2004, ""},
    {2005, ""},
    {2006, "MsgOut=True@||@"},
    {2007, "MsgOut=True@||@"},
    {2008, ""},
    {2009, ""},
    {2010, ""},
    {2011, ""},
    {2012, ""},
    {2013, ""},
    {2014, ""},
    {2015, ""},
    {2016, ""},
    {2017, ""},
    {2018, ""},
    {2019, ""},
    {2020, ""},
    {2021, ""},
    {2022, ""},
    {2023, "SelectionMove=3@||@"},
    {2024, ""},
};

// The buttons of the Tools dialog: the code each posts, where it sits and
// the numbering style it needs (0: any).
struct Tool {
  int code;
  int tab;
  int button;
  int style;
};
const Tool kTools[] = {
    {11, 3, 315, 0},  {12, 3, 311, 0},  {13, 3, 316, 0},  {14, 3, 313, 0},  {15, 3, 314, 0},
    {16, 3, 317, 0},  {17, 3, 318, 0},  {18, 3, 319, 0},  {21, 1, 308, 0},  {22, 1, 309, 0},
    {23, 1, 310, 0},  {24, 1, 313, 0},  {25, 1, 326, 0},  {26, 1, 312, 0},  {27, 1, 311, 0},
    {28, 1, 327, 0},  {31, 1, 315, 0},  {32, 1, 316, 0},  {33, 1, 317, 0},  {34, 1, 318, 0},
    {39, 1, 302, 0},  {41, 3, 304, 0},  {42, 3, 307, 0},  {43, 3, 305, 0},  {44, 3, 306, 0},
    {46, 3, 308, 0},  {47, 3, 309, 0},  {51, 5, 302, 0},  {52, 5, 304, 0},  {53, 5, 303, 0},
    {54, 5, 320, 0},  {55, 5, 321, 0},  {56, 5, 322, 0},  {57, 5, 305, 0},  {58, 5, 306, 0},
    {61, 1, 343, 1},  {62, 1, 343, 2},  {63, 1, 345, 1},  {64, 1, 345, 2},  {65, 1, 305, 1},
    {66, 1, 305, 2},  {67, 1, 306, 1},  {68, 1, 306, 2},  {69, 1, 343, 3},  {70, 1, 345, 3},
    {71, 2, 317, 0},  {72, 2, 303, 0},  {81, 2, 302, 0},  {82, 2, 341, 0},  {83, 2, 324, 0},
    {90, 1, 325, 0},  {92, 1, 328, 0},  {101, 4, 342, 0}, {102, 4, 304, 0}, {107, 4, 308, 0},
    {108, 4, 309, 0}, {109, 4, 312, 0}, {110, 4, 310, 0}, {111, 4, 311, 0}, {112, 4, 313, 0},
    {113, 4, 315, 0}, {114, 4, 316, 0},
};

// Every keyword of the command language, then one command of each other
// form (claims, independent claims, figures, a paragraph number).
const char* const kCommands[] = {
    "n",      "nopt",    "cc",      "cic",     "fc",     "d",       "dd",      "dopt",    "fr",
    "fropt",  "ren",     "ren0",    "rene",    "rene0",  "renh",    "renh0",   "ft",      "ftopt",
    "ftxml",  "ftx",     "ftd",     "fl",      "flc1",   "elmmark", "r",       "hv",      "vh",
    "car",    "b",       "bb",      "bda",     "ipc",    "ipcurl",  "docurl",  "bopt",    "fmc",
    "fmf",    "ede",     "x",       "xtp",     "xtpl",   "q",       "qs",      "iwopt",   "iwreset",
    "ndopt",  "eropt",   "nr",      "nrep",    "nm",     "exf",     "exfm",    "sv",      "ld",
    "fk",     "frep",    "fm",      "tl",      "sc",     "sf",      "hld",     "ct",      "ss",
    "rr",     "p",       "4050",    "4029",    "3629",   "new",     "newf",    "fp",      "fps",
    "itb",    "chr",     "rd",      "rf",      "cmt",    "cmtl",    "cmtd",    "log",     "onigver",
    "logsw",  "h",       "help",    "html",    "htm",    "htmlf",   "fpsh",    "fpshtml", "mhtml",
    "mht",    "mhtmlx",  "mhtx",    "mhtmlxx", "mhtxx",  "mhtxu",   "pdf",     "pt",      "dco",
    "c1s",    "ci1s",    "f1s",     "0001",
};
// The one keyword whose operation is to do nothing.
constexpr std::string_view kDoesNothing = "debug";

constexpr std::u16string_view kNotBuilt = u"まだ組み込まれていません";

// The sample application with the caret after its first 散水ノズル, as Word hands it over.
std::u16string SampleHalf(bool before) {
  std::ifstream in(std::string(VN_SOURCE_DIR) + "/examples/sample-application/application.txt",
                   std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  std::u16string text = U(all.str());
  std::replace(text.begin(), text.end(), u'\n', u'\r');
  const std::size_t at = text.find(u"散水ノズル");
  const std::size_t caret = at == std::u16string::npos ? 0 : at + 5;
  return before ? text.substr(0, caret) : text.substr(caret);
}

// One walk: a fresh kernel on the sample, every dialog taking its default
// unless answered, and what the user saw afterwards.
struct Walk {
  KernelHarness h;
  platform::ScriptedUi ui;
  std::size_t entryDialogs = 0;  // the dialogs the way in opens itself (Tools, command window)

  Walk() {
    h.Object().put_DelTextHidden(-1);  // Word hides deleted revisions: the guard lets drives through
    h.SetCaretText(SampleHalf(true), SampleHalf(false));
    ui.TakeDefaultWhenUnscripted(true);
  }

  // Something a user could notice beyond the way in.
  bool DidSomething() {
    return !h.events.empty() || !h.Status().empty() || !h.Api().State().NextCommand.empty() ||
           !h.Api().MenuString().empty() || ui.Shown().size() > entryDialogs ||
           ui.TranscriptLines().size() > entryDialogs || ui.LastFileDialog().has_value();
  }

  // Every text the user saw: status, events, transcript.
  std::vector<std::u16string> Texts() {
    std::vector<std::u16string> texts{h.Status()};
    for (const std::string& e : h.events) texts.push_back(U(e));
    for (const std::string& t : ui.TranscriptLines()) texts.push_back(U(t));
    return texts;
  }
};

// Fails for any "not built" report.
void ExpectNothingUnbuilt(Walk& w) {
  for (const std::u16string& text : w.Texts()) EXPECT_EQ(text.find(kNotBuilt), std::u16string::npos) << S(text);
}

void ExpectReached(Walk& w) {
  EXPECT_TRUE(w.DidSomething()) << "no operation reached";
  ExpectNothingUnbuilt(w);
}

}  // namespace

TEST(Walk, EveryDriveCode) {
  for (const std::int32_t code : kDriveCodes) {
    SCOPED_TRACE(code);
    Walk w;
    EXPECT_EQ(w.h.Object().VarnokeKernel(code), S_OK);
    ExpectReached(w);
  }
}

TEST(Walk, EveryActionCode) {
  for (const Action& a : kActions) {
    SCOPED_TRACE(a.code);
    Walk w;
    platform::Bstr prm(U("@||@Code=" + std::to_string(a.code) + "@||@" + a.entries));
    EXPECT_EQ(w.h.Object().Varnoke_HandleAfterSelect(prm.Get()), S_OK);
    ExpectReached(w);
  }
}

// Each item of the main menu goes back with its parameter as published: its
// code must be one of the action codes walked above, and it must reach its
// operation as it stands.
TEST(Walk, EveryItemOfTheMainMenu) {
  std::vector<std::u16string> parameters;
  {
    Walk w;
    ASSERT_EQ(w.h.Object().VarnokeKernel(103), S_OK);
    const std::u16string menu = w.h.Api().MenuString();
    constexpr std::u16string_view kItem = u"ToDo=HandleAfterSelect\rParameter=";
    for (std::size_t at = menu.find(kItem); at != std::u16string::npos; at = menu.find(kItem, at + 1)) {
      const std::size_t from = at + kItem.size();
      parameters.push_back(menu.substr(from, menu.find(u'\r', from) - from));
    }
  }
  ASSERT_FALSE(parameters.empty());
  for (const std::u16string& p : parameters) {
    SCOPED_TRACE(S(p));
    const std::size_t at = p.find(u"@||@Code=");
    ASSERT_NE(at, std::u16string::npos);
    const int code = std::stoi(S(p.substr(at + 9, 4)));
    EXPECT_TRUE(std::any_of(std::begin(kActions), std::end(kActions), [&](const Action& a) { return a.code == code; }));
    Walk w;
    platform::Bstr prm(p);
    EXPECT_EQ(w.h.Object().Varnoke_HandleAfterSelect(prm.Get()), S_OK);
    ExpectReached(w);
  }
}

TEST(Walk, EveryButtonOfTheToolsDialog) {
  for (const Tool& t : kTools) {
    SCOPED_TRACE(t.code);
    Walk w;
    std::string line = "select:338=" + std::to_string(t.tab - 1);
    if (t.style) line += "|select:344=" + std::to_string(t.style - 1);
    line += "|#" + std::to_string(t.button);
    w.ui.Answer(253, U(line));
    w.entryDialogs = 1;
    EXPECT_EQ(w.h.Object().VarnokeKernel(104), S_OK);
    ASSERT_FALSE(w.ui.TranscriptLines().empty());
    EXPECT_EQ(w.ui.TranscriptLines().front(), "dialog: 253 varnoke ツール群 -> " + std::to_string(t.code));
    ExpectReached(w);
  }
}

TEST(Walk, EveryCommandOfTheCommandWindow) {
  for (const char* command : kCommands) {
    SCOPED_TRACE(command);
    Walk w;
    w.ui.Answer(205, U(std::string("type:") + command + "|enter"));
    w.entryDialogs = 1;
    EXPECT_EQ(w.h.Object().VarnokeKernel(102), S_OK);
    // A text the language does not know only says so: that is no operation.
    EXPECT_TRUE(ReadCmdAnalysis(w.h.Api().CmdAnalysisObject()).IsValid);
    ExpectReached(w);
  }
  // The one command whose operation is nothing: it must stay so.
  Walk w;
  w.ui.Answer(205, U("type:" + std::string(kDoesNothing) + "|enter"));
  w.entryDialogs = 1;
  EXPECT_EQ(w.h.Object().VarnokeKernel(102), S_OK);
  EXPECT_FALSE(w.DidSomething());
}

// The members the Word side calls with arguments of its own (the HTML source,
// the page log and the pages to print) hand them on to their operations.
TEST(Walk, TheMembersThatHandTheirArgumentsOn) {
  platform::Bstr html(u"<html><body><p>【書類名】明細書</p></body></html>");
  platform::Bstr pages(u"1-2");
  const struct {
    const char* member;
    std::function<HRESULT(IVarnoke&)> call;
  } cases[] = {
      {"HtmlCreate", [&](IVarnoke& v) { return v.HtmlCreate(html.Get(), 0, -1); }},
      {"PageLog", [](IVarnoke& v) { return v.PageLog(1, 2); }},
      {"PagePrint", [&](IVarnoke& v) { return v.PagePrint(pages.Get(), 2); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    Walk w;
    EXPECT_EQ(c.call(w.h.Object()), S_OK);
    ExpectNothingUnbuilt(w);
  }
}

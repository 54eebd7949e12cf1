// vnword on the real module: activations at the caret as a user meets them.
//
// Each case writes a document under a fresh file-system root, runs vnword
// with its answers and compares the printed facts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class VnwordActivation : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-activation"); }
  void SetUp() override { MakeRoot("vn-host-activation"); }

  // One line per setting: "Section\Key=Value".
  void Settings(const std::string& lines) {
    std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary) << "\xEF\xBB\xBF" << lines;
  }

  // Runs vnword on `document` (LF between paragraphs) with the caret after
  // the first `caretAfter` ("" for the start), one activation, and `answers`.
  std::vector<std::string> Activate(const std::string& document, const std::string& caretAfter,
                                    const std::string& answers = "", bool deletionsInline = false,
                                    int activations = 1) {
    std::vector<std::string> steps;
    if (caretAfter.empty()) {
      steps.insert(steps.end(), {"--caret", "0"});
    } else {
      steps.insert(steps.end(), {"--caret-after", caretAfter});
    }
    for (int i = 0; i < activations; ++i) steps.insert(steps.end(), {"--drive", "101"});
    return Run(document, steps, answers, deletionsInline);
  }

  // Runs vnword on `document` with the given steps and answers.
  std::vector<std::string> Run(const std::string& document, const std::vector<std::string>& steps,
                               const std::string& answers = "", bool deletionsInline = false) {
    std::ofstream(root_ / "D" / "doc" / "a.txt", std::ios::binary) << document;
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string()};
    if (deletionsInline) args.push_back("--deletions-inline");
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back((root_ / "D" / "doc" / "a.txt").string());
    return RunLines(args);
  }
};

}  // namespace

TEST_F(VnwordActivation, StatusMessagesOfTheActivation) {
  struct Case {
    const char* settings;
    const char* document;
    const char* caretAfter;
    const char* status;
  } cases[] = {
      {"", "本発明は装置に関する。\n", "",
       "status: （！）文書の先頭の位置では、varnoke（通常ドライブ）を発動させることができません。"},
      {"ExcludeRegion\\ExcludeFreeStr=True\n",
       "【背景技術】\n【特許文献１】　山田ほか、制御装置の研究\n【０００２】\n制御部１０は\n", "山田ほか、制御",
       "status: （！）検索除外領域（【特許文献１】）では、varnoke（通常ドライブ）を発動させることができません。"},
      {"", "【０００１】\n本発明は回転盤を備える。\n", "回転盤",
       "status: varnoke発動（通常ドライブ）。（！）「回転盤」を要素名（またはその一部）として認識しましたが、その要素名を伴う<符号>が１つも見つかりませんでした。"},
      {"Option\\ElementOnlyMode=3\n", "【０００１】\n本発明は回転盤を備える。\n", "回転盤",
       "status: varnoke発動（通常ドライブ）。（！）〈要素名のみモード〉で「回転盤」を要素名の一部として認識しましたが、それを含む要素名が１つも見つかりませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    Settings(c.settings);
    const auto lines = Activate(c.document, c.caretAfter);
    EXPECT_THAT(lines, Contains(c.status));
    EXPECT_THAT(lines, Not(Contains(StartsWith("event: TypeText"))));
  }
}

TEST_F(VnwordActivation, IdentificationNumberCheckDigit) {
  struct Case {
    const char* number;
    const char* verdict;
  } cases[] = {
      {"　１２３４５６７８２", "入力ミスは検出されませんでした"},
      {"100000009", "入力ミスは検出されませんでした"},
      {"010000007", "入力ミスは検出されませんでした"},
      {"123456783", "チェックディジットとの不整合が検出されました"},
      {"12345678", "９桁の数値を入力してください"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const std::string line = std::string("【識別番号】") + c.number;
    const auto lines = Activate("【書類名】特許願\n" + line + "\n【氏名又は名称】\n", line, "OK\n");
    EXPECT_THAT(lines, Contains(AllOf(StartsWith("msgbox: チェックディジット検査 | "), HasSubstr(c.verdict))));
    EXPECT_THAT(lines, Contains("status: "));
  }
}

TEST_F(VnwordActivation, DocumentNumberAroundTheCaret) {
  struct Case {
    const char* document;
    const char* caretAfter;
    const char* named;  // "" when no lookup is offered
  } cases[] = {
      {"【０００３】\n特開2005-123456に記載の装置。\n", "特開2005-123456", "特開2005-123456"},
      {"【０００３】\n特開2005-123456に記載の装置。\n", "特開2005-123", "特開2005-123456"},
      {"【０００３】\n特開2005-123456に記載の装置。\n", "【０００３】\r", ""},
      {"【０００３】\n特開平１７−１２３４５６号公報に記載。\n", "号公報", "特開平１７−１２３４５６号公報"},
      {"【０００３】\n特許第1234567号に記載。\n", "特許第1234567号", "特許第1234567号"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caretAfter);
    const auto lines = Activate(c.document, c.caretAfter, "いいえ\n");
    if (*c.named) {
      EXPECT_THAT(lines, Contains(AllOf(StartsWith("msgbox: J-Platpat問合せ - varnoke | "),
                                        HasSubstr(std::string("特許文献名「") + c.named + "」"))));
    } else {
      EXPECT_THAT(lines, Not(Contains(StartsWith("msgbox: J-Platpat"))));
    }
  }
}

TEST_F(VnwordActivation, ClassificationSymbolGoesToTheClipboard) {
  struct Case {
    const char* field;
    const char* clipboard;  // "" when the clipboard is not touched
  } cases[] = {
      {"G06F 17/30,101", "clipboard: G06F17/30101"},
      {"Ｇ０６Ｆ　１７／３０", "clipboard: G06F17/30"},
      {"g06f", "clipboard: G06F"},
      {"G06F 17/30 G06F 17/40", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const auto lines =
        Activate(std::string("【書類名】特許願\n【国際特許分類】\n") + c.field + "\n【発明者】\n", c.field, "はい\n");
    EXPECT_THAT(lines, Contains(StartsWith("msgbox: varnoke | 【国際特許分類】の欄で発動されています。")));
    EXPECT_THAT(lines, Contains("shell: open rundll32.exe url.dll,FileProtocolHandler https://www.j-platpat.inpit.go.jp/p1101"));
    if (*c.clipboard) {
      EXPECT_THAT(lines, Contains(c.clipboard));
    } else {
      EXPECT_THAT(lines, Not(Contains(StartsWith("clipboard: "))));
    }
  }
}

TEST_F(VnwordActivation, GuardStopsWhileDeletionsAreShownInline) {
  const auto lines = Activate("【０００１】\n装置は、制御部１０を備える。\n制御\n", "\r制御", "OK\n",
                              /*deletionsInline=*/true, /*activations=*/2);
  // The first activation stops at the dialog and asks the Word side to move
  // deletions into balloons; the second, with them out of the text, completes.
  const auto dialog = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.rfind("dialog: 248", 0) == 0; });
  ASSERT_NE(dialog, lines.end());
  const auto fix = std::find(lines.begin(), lines.end(), "event: DelTextHidden(1)");
  ASSERT_NE(fix, lines.end());
  EXPECT_EQ(*(fix + 1), "status: ");
  EXPECT_THAT(std::vector<std::string>(fix + 1, lines.end()), Contains("event: TypeText(\"制御部１０\")"));
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("dialog: 248", 0) == 0; }),
            1);
}

TEST_F(VnwordActivation, TheCommandWindowAnswersTheCommandText) {
  const std::string doc = "【請求項１】\n本体。\n【請求項２】\n本体。\n【０００１】\n";
  // "hld": the whole document's highlighting goes, without a question.
  auto lines = Run(doc, {"--command", "hld"});
  EXPECT_THAT(lines, Contains("dialog: 205 -> 1"));
  EXPECT_THAT(lines, Contains("event: HLDelete(false, false, \"\")"));
  EXPECT_THAT(lines, Contains("status: varnoke発動（コマンドドライブ）。コマンド文字列「hld」を認識し、文書の蛍光ペンを削除しました。"));
  // Capitals are typed in lower case: "CC" is the keyword "cc".
  lines = Run(doc, {"--caret-after", "【０００１】\r", "--command", "CC"});
  EXPECT_THAT(lines, Contains("event: TypeText(\"２\")"));
  // Full width is made half-width before the analysis: a valid claim command.
  lines = Run(doc, {"--command", "ｃ３ｓ"});
  EXPECT_THAT(lines, Contains("status: varnoke発動（コマンドドライブ）。（！）コマンド文字列「c3s」を認識しましたが、"
                              "【請求項３】が文書中に見つかりませんでした。"));
  lines = Run(doc, {"--command", "ｃ３ｘ"});
  EXPECT_THAT(lines, Contains("status: varnoke発動（コマンドドライブ）。（！）コマンド文字列「c3x」が入力されましたが、varnokeは有効なコマンド文字列と解釈できませんでした。"));
  // An empty clipboard: nothing to paste.
  lines = Run(doc, {"--command", "pt"});
  EXPECT_THAT(lines, Not(Contains("event: PasteText()")));
  EXPECT_THAT(lines, Contains(HasSubstr("クリップボードの内容が空であるか")));
}

TEST_F(VnwordActivation, TheCommandWindowWaitsForTheDeletedRevisionGuard) {
  // The guard's dialog takes the answer line and the command window never
  // opens; its answer is not left for the next command's window.
  const auto lines = Run("【０００１】\n", {"--command", "hld", "--command", "x"}, "OK\n", true);
  EXPECT_THAT(lines, Contains(StartsWith("dialog: 248")));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "dialog: 205 -> 1"), 1);  // the second command's
  EXPECT_THAT(lines, Not(Contains(StartsWith("event: HLDelete"))));
  EXPECT_THAT(lines, Contains(StartsWith("status: varnoke発動（コマンドドライブ）。コマンド文字列「exp」")));
}

TEST_F(VnwordActivation, ElementOnlyDemonstrativesOnTheSampleApplication) {
  // Former fault: typed after このとき、 in the embodiment, the demonstrative
  // took a piece of its own sentence (このこ, このそ, 当該こ, 前記こ) or an
  // action (終了 of 終了する) as the element name.
  std::ifstream in(fs::path(VN_SOURCE_DIR) / "examples" / "sample-application" / "application.txt", std::ios::binary);
  const std::string application{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string place = "このとき、表示部";
  const std::size_t at = application.find(place);
  ASSERT_NE(at, std::string::npos);
  struct Case {
    const char* opening;  // what stands in place of このとき、
    const char* demonstrative;
    const char* result;   // the typed text, or the first menu item
  } cases[] = {
      {"このとき、", "この", "event: TypeText(\"この散水処理\")"},
      {"そして、", "この", "event: TypeText(\"この散水処理\")"},
      {"このとき、", "当該", "event: TypeText(\"当該散水処理\")"},
      {"このとき、", "前記", "menu: 1. 前記散水処理  (&J)"},
  };
  for (const Case& c : cases) {
    const std::string typed = std::string(c.opening) + c.demonstrative;
    SCOPED_TRACE(typed);
    Settings("Option\\ElementOnlyMode=3\n");
    const std::string document = application.substr(0, at) + typed + application.substr(at + std::string("このとき、").size());
    const auto lines = Activate(document, typed);
    EXPECT_THAT(lines, Contains(c.result));
    for (const char* fragment : {"こ\"", "そ\"", "ここ\"", "こ  (&", "ここ  (&", "終了"}) {
      EXPECT_THAT(lines, Not(Contains(testing::HasSubstr(std::string(c.demonstrative) + fragment))));
    }
  }
}

TEST_F(VnwordActivation, CompletionsNeitherDoubleNorMisplaceText) {
  struct Case {
    const char* name;
    const char* settings;
    const char* document;
    const char* caretAfter;
    const char* pick;  // "" for none
    const char* paragraph;
  } cases[] = {
      {"the numeral typed in the other width", "",
       "【０００１】\n水圧センサ50を備える。\n【符号の説明】\n５０　水圧\n", "５０　水圧", "",
       "document: 50　水圧センサ|"},
      {"a figure", "", "【０００１】\n散水制御装置１を備える。\nこのとき、図１\n", "このとき、図１", "",
       "document: このとき、図１|"},
      {"a claim", "", "【０００１】\n散水制御装置１を備える。\n請求項１\n", "\r請求項１", "",
       "document: 請求項１|"},
      {"a name of its own in front of the numeral", "",
       "【０００１】\nケース１０Ｃと筐体１０とを備える。\nこのとき、ケース１０\n", "このとき、ケース１０", "",
       "document: このとき、ケース１０|"},
      {"the demonstrative in element-only mode", "Option\\ElementOnlyMode=3\n",
       "【０００１】\nケース10は箱である。\nこの\n", "この", "", "document: この箱|"},
      {"the numeral's candidate first", "",
       "【０００１】\nケース１０Ｃと、ＣＰＵ２１とを備える。\nこのとき、１０Ｃ\n", "このとき、１０Ｃ", "1",
       "document: このとき、ケース１０Ｃ|"},
      {"the abbreviation after it", "",
       "【０００１】\nケース１０Ｃと、ＣＰＵ２１とを備える。\nこのとき、１０Ｃ\n", "このとき、１０Ｃ", "2",
       "document: このとき、ＣＰＵ２１|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings(c.settings);
    std::vector<std::string> steps{"--caret-after", c.caretAfter, "--drive", "101"};
    if (*c.pick) steps.insert(steps.end(), {"--pick", c.pick});
    const auto lines = Run(c.document, steps);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.paragraph);
  }
}

// No option opened the input method, so the flush window an activation
// shows while it is open could not be reached through the Word side.
TEST_F(VnwordActivation, AnOpenInputMethodIsFlushedBeforeAnActivationOnly) {
  const std::string doc = "【０００１】\n装置は、制御部１０を備える。\n制御\n";
  struct Case {
    std::vector<std::string> steps;
    std::vector<std::string> shown;  // the input method's lines and dialog 411
  } cases[] = {
      {{"--ime", "on:せいぎょ", "--caret-after", "\r制御", "--drive", "101"}, {"ime: flush せいぎょ", "dialog: 411 -> 0"}},
      {{"--ime", "on", "--caret-after", "\r制御", "--drive", "101"}, {"dialog: 411 -> 0"}},
      {{"--ime", "on:せいぎょ", "--ime", "off", "--caret-after", "\r制御", "--drive", "101"}, {}},
      {{"--caret-after", "\r制御", "--drive", "101"}, {}},
      // Only the activation at the caret flushes it, not the command window.
      {{"--ime", "on:せいぎょ", "--command", "hld"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.steps));
    const auto lines = Run(doc, c.steps);
    std::vector<std::string> shown;
    for (const std::string& l : lines)
      if (l.rfind("ime: ", 0) == 0 || l.rfind("dialog: 411", 0) == 0) shown.push_back(l);
    EXPECT_EQ(shown, c.shown);
  }
  // The activation still completes after the window.
  EXPECT_THAT(Run(doc, {"--ime", "on:せいぎょ", "--caret-after", "\r制御", "--drive", "101"}),
              Contains("event: TypeText(\"制御部１０\")"));
}

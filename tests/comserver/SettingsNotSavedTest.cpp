// After OK in a dialog whose choices could not be written to the settings
// file, every operation says so, naming the file, and the file stays as it
// was. Former fault: the edit commands returned false, the others dropped
// the failure, and no caller told the user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "claims/MeishouDetectSelect.h"
#include "commands/search/QuickJump.h"
#include "comserver/com/ToolTable.h"
#include "doctools/editing/ReplaceWithRevision.h"
#include "doctools/editing/SuperSubScriptBatch.h"
#include "doctools/tools/ToolsDialog.h"
#include "normaldrive/options/EditNormalDriveOptions.h"
#include "numeraltable/commands/EditNumeralTableOptions.h"
#include "options/general/EditBaseOptions.h"
#include "options/general/EditInfoWindowOptions.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "recognition/commands/EditEdeParameters.h"
#include "recognition/regions/ExcludeRegionDialog.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::Contains;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

struct Case {
  const char* operation;
  std::vector<std::pair<int, const char*>> answers;  // dialog id, answer line (before the message)
  const char* caption;                                // of the message
  std::function<void(KernelHarness&)> run;
  std::vector<std::pair<int, const char*>> after = {};  // what the operation asks after the message
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"EditExcludeRegion", {{269, "#1"}}, "検索領域からの除外設定",
       [](KernelHarness& h) {
         EXPECT_FALSE(EditExcludeRegion(h.Api().State().DotFolder, h.Api().GetHelpFilePath()));
       }},
      {"EditTitleDetectMethod", {{243, "#1"}}, "発明の名称の抽出法の設定",
       [](KernelHarness& h) { EXPECT_FALSE(EditTitleDetectMethod(h.SettingsPath(), h.Api().GetHelpFilePath())); }},
      {"EditNormalDriveOptions", {{219, "#1"}}, "通常ドライブのオプション設定",
       [](KernelHarness& h) { EXPECT_FALSE(EditNormalDriveOptions(h.Api())); }},
      {"EditBaseOptions", {{228, "#1"}}, "基本オプション", [](KernelHarness& h) { EXPECT_FALSE(EditBaseOptions(h.Api())); }},
      {"EditInfoWindowOptions", {{218, "更新"}}, "情報ウインドウの設定",
       [](KernelHarness& h) { EXPECT_FALSE(EditInfoWindowOptions(h.Api())); }},
      {"EditNumeralTableOptions", {{217, "#1"}}, "符号表オプションの編集",
       [](KernelHarness& h) { EXPECT_FALSE(EditNumeralTableOptions(h.Api())); }},
      {"EditEdeParameters", {{229, "#288|escape"}, {208, "214=溝|#1"}}, "EDEパラメータ編集",
       [](KernelHarness& h) { EditEdeParameters(h.Api()); }},
      {"QuickJumpSetting", {{245, "#1"}}, "クイックジャンプの設定", [](KernelHarness& h) { QuickJumpSetting(h.Api()); }},
      {"ReplaceWithRevision (rich edit)", {{275, "置換を実行"}}, "変更履歴対応置換",
       [](KernelHarness& h) {
         h.SetSelection(u"前", u"abc", u"後\r");
         ReplaceWithRevision(h.Api());
       }},
      {"SuperSubScriptBatch (rich edit)", {{252, "type:H2O|sel:391=1,2|#303|#1"}}, "上付き/下付き一括設定",
       [](KernelHarness& h) { SuperSubScriptBatch(h.Api()); }},
      // The numeral table's options from the Tools dialog: the page is kept
      // first, then the tool runs all the same.
      {"ToolsDialog", {{253, "select:338=1|#341"}}, "varnoke ツール群", [](KernelHarness& h) { ToolsDialog(h.Api(), ToolRows()); },
       {{217, "escape"}}},
  };
  return cases;
}

std::vector<platform::DialogStep> Steps(const char* line) {
  std::u16string error;
  auto steps = platform::ParseAnswerLine(U(line), &error);
  EXPECT_TRUE(steps.has_value()) << S(error);
  return steps.value_or(std::vector<platform::DialogStep>{});
}

}  // namespace

TEST(SettingsNotSaved, EveryConfirmedDialogSaysSoAndNamesTheFile) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.operation);
    KernelHarness h;
    h.SetSetting(u"Option", u"Marker", u"as it was");
    const std::string before = platform::ReadFileBytes(h.SettingsPath()).bytes;
    platform::ScriptedUi ui;
    for (const auto& [id, line] : c.answers) ui.Answer(id, Steps(line));
    ui.Answer(61000, u"OK");
    for (const auto& [id, line] : c.after) ui.Answer(id, Steps(line));
    platform::SimulateWriteFailureAfter(0);  // a full disk
    c.run(h);
    platform::SimulateWriteFailureAfter(std::nullopt);
    EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);
    EXPECT_THAT(ui.TranscriptLines(),
                Contains(std::string("msgbox: ") + c.caption +
                         " | 次のファイルに書き込めなかったため、設定を保存できませんでした ; /  / C:\\dot\\vnkt_reg.ini"
                         " | OK* -> OK (1)"));
    EXPECT_EQ(platform::ReadFileBytes(h.SettingsPath()).bytes, before);
    EXPECT_EQ(ui.PendingAnswers(), 0u);
  }
}

/*
 * Collects a text and a mark for each of its characters from the user and asks the kernel to apply
 * them throughout the document. Stored options go into the dialog, the chosen ones are saved, and
 * the event follows last.
 */
#include "doctools/editing/SuperSubScriptBatch.h"

#include "doctools/editing/SuperSubScriptDialog.h"
#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::u16string_view kPrefix = u"ss_";
constexpr std::int64_t kHelpTopic = 10351;

}  // namespace

std::u16string SuperSubScriptTodo(std::u16string_view marks) {
  const bool raised = marks.find(u'~') != std::u16string_view::npos;
  const bool lowered = marks.find(u'_') != std::u16string_view::npos;
  // Both marks must be tested together before either alone. Marks of "~ _" give the combined
  // wording, "~ " the superscript one, and a string of spaces the one that removes formatting.
  if (raised && lowered) return u"上付き/下付き文字を設定";
  if (raised) return u"上付き文字を設定";
  if (lowered) return u"下付き文字を設定";
  return u"上付き/下付き文字を解除";
}

void SuperSubScriptBatch(KernelApi& k) {
  // An empty Word document still holds its final paragraph mark, so its length is 1 and not 0.
  if (k.GetWholeText().size() == 1) {
    CCustomMessageBox box;
    InitMessageBox(k, box);
    box.ShowInfoText(
        u"文書に何も入力されていない状態では、上付き文字/下付き文字の一括設定を行うことはできません。");
    return;
  }
  const std::u16string initial = InitialSearchText(k.GetSelText());
  SearchOptions options;
  {
    const CIniFile ini(SettingsFilePath(k));
    // The settings object ends with this block, so none is held while the dialog waits for the
    // user.
    options = ReadSearchOptions(ini, kPrefix);
  }
  CSuperSubScript dlg;
  dlg.SetParams(initial, false, options);
  dlg.SetHelp(k.GetHelpFilePath(), kHelpTopic);
  dlg.DoModal();
  if (dlg.Result() != 1) return;

  const SearchOptions& chosen = dlg.Options();
  {
    CIniFile ini(SettingsFilePath(k));
    WriteSearchOptions(ini, kPrefix, chosen);
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, box, u"上付き/下付き一括設定");
  }
  // The mark string is passed along with the wording derived from it, so the two agree. A failed
  // save does not stop the event.
  k.Fire_SuperSubScript(dlg.SearchText(), dlg.ScriptString(), SuperSubScriptTodo(dlg.ScriptString()),
                        EventBool(chosen.MatchCase), EventBool(chosen.MatchWidth),
                        EventBool(chosen.ConfirmEach));
}

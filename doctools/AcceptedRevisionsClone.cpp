// doctools/AcceptedRevisionsClone.cpp - a copy of the saved document with every revision accepted.
#include "doctools/AcceptedRevisionsClone.h"

#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/OutputFileSpec.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::int64_t kHelpTopic = 10001;
constexpr std::u16string_view kCloneSuffix = u"変更履歴承諾.docx";

// True when the last characters of `name`, lowered, are `ending`.
bool EndsWithLowered(std::u16string_view name, std::u16string_view ending) {
  // Sizes are unsigned, so without this test a name shorter than the ending would wrap the
  // subtraction below to a huge offset.
  if (name.size() < ending.size()) return false;
  std::u16string tail(name.substr(name.size() - ending.size()));
  MakeLower(tail);
  return tail == ending;
}

}  // namespace

std::u16string CloneDefaultName(std::u16string_view docName) {
  if (docName.empty()) return std::u16string(kCloneSuffix);
  // The stem is a view into docName, and only a copy of the tail is lowered for the test, so the
  // proposal keeps the user's letter case: "Report.DOCX" gives the stem "Report".
  std::u16string_view stem = docName;
  // A ".docx" name cannot match here, as its last four characters are "docx" without the point;
  // the order of the two tests is therefore free.
  if (EndsWithLowered(docName, u".doc")) {
    stem.remove_suffix(4);
  } else if (EndsWithLowered(docName, u".docx") || EndsWithLowered(docName, u".docm")) {
    stem.remove_suffix(5);
  }
  return FitFileNameProposal(stem, u"_" + std::u16string(kCloneSuffix));
}

void CreateAcceptedRevisionsClone(KernelApi& k) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const KernelState& state = k.State();
  // Without a folder there is no place to propose for the copy, so this ends before the name is
  // asked for and before the event is fired.
  if (state.DocFolder.empty()) {
    box.DoModal(u"変更履歴承諾クローン文書の作成は、Word文書を保存してから実行する必要があります。",
                u"変更履歴承諾クローン文書の作成", MB_ICONINFORMATION, kHelpTopic);
    return;
  }

  OutputFileSpec spec;
  spec.SetKind(u"Word文書");
  spec.SetFolder(state.DocFolder);
  spec.SetDefaultName(CloneDefaultName(state.DocName));
  spec.SetHelp(k.GetHelpFilePath(), kHelpTopic);
  // Saving the copy over the open document would replace it with the copy.
  spec.SetRefusedName(state.DocName,
                      u"開いている文書と同じファイル名は指定できません。\r"
                      u"別のファイル名を指定して下さい。");
  spec.Ask();
  // This must be tested before the path is built, since the event below makes the Word side write
  // a file.
  if (spec.Cancelled()) {
    box.ShowInfoText(u"クローン文書の作成処理はキャンセルされました。");
    return;
  }
  k.Fire_CloneSaveAcceptAllRevisions(JoinFolderAndName(spec));
  box.ShowInfo(u"クローン文書の作成処理が完了しました。", u"クローン文書の作成");
}

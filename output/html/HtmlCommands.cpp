// output/html/HtmlCommands.cpp - the saved-document and stored-document checks before an export.
#include "output/html/HtmlCommands.h"

#include <string>

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "output/html/StoredAnswers.h"

// Checks whether an HTML export may start and, if so, leaves the name of the Word-side command in
// State().NextCommand; the export itself does not happen here. A refusal shows a message and
// leaves NextCommand as it was.
void HtmlCreateCommand(KernelApi& k) {
  if (k.State().DocFolder.empty()) {
    CCustomMessageBox box;
    InitMessageBox(k, box);
    box.ShowInfo(u"HTML生成は、Word文書を保存してから実行する必要があります。", u"HTMLの生成");
    return;
  }
  k.State().NextCommand = u"VBA_HtmlCreate";
}

void MhtmlCreateCommand(KernelApi& k, bool withXml, bool update) {
  constexpr std::u16string_view kCaption = u"アーカイブHTMLの生成";
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const KernelState& state = k.State();
  if (state.DocFolder.empty()) {
    box.ShowInfo(u"アーカイブHTML生成は、Word文書を保存してから実行する必要があります。", kCaption);
    return;
  }
  // Only a re-creation with XML depends on the document used last time, so the other variants skip
  // the comparison.
  if (withXml && update) {
    const CIniFile ini(SettingsFilePath(k));
    const StoredSource from = ReadStoredSource(ini);
    if (!from.Is(state.DocFolder, state.DocName)) {
      box.ShowInfo(u"アーカイブMHTMLの再作成が指示されましたが、直前にアーカイブMHTMLを作った元のWord文書(" + from.docName +
                       u")と、このWord文書が異なります。アーカイブMHTMLを作成することはできません。",
                   kCaption);
      return;
    }
  }
  // `update` counts only together with `withXml`: false and true give VBA_MhtmlCreate, just as
  // false and false do.
  k.State().NextCommand = !withXml ? u"VBA_MhtmlCreate"
                          : update ? u"VBA_MhtmlCreateWithXmlUpdate"
                                   : u"VBA_MhtmlCreateWithXml";
}

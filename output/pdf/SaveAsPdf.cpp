// output/pdf/SaveAsPdf.cpp - saving the document as a PDF file (command "pdf").
#include "output/pdf/SaveAsPdf.h"

#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/FileDialogHook.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "output/pdf/PdfName.h"
#include "platform/os/ShellFolders.h"
#include "platform/ui/FileDialog.h"

namespace {

constexpr std::u16string_view kCaption = u"PDFの保存";

std::u16string DocumentsFolder() {
  char16_t buf[MAX_PATH];
  // On failure the buffer is never read; the empty string then goes to the dialog as its initial
  // folder.
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, buf))) return {};
  return buf;
}

std::u16string Quoted(std::u16string_view path) { return u"\"" + std::u16string(path) + u"\""; }

}  // namespace

std::u16string PdfSaveDialog(std::u16string_view title, std::u16string_view proposedName,
                             std::u16string_view initialFolder, int filterKind) {
  using namespace std::string_view_literals;
  OPENFILENAMEW ofn;
  ofn.owner = nullptr;
  ofn.title = title;
  ofn.file = proposedName;
  ofn.maxFile = kPdfPathBuffer;
  ofn.initialDir = initialFolder;
  // The sv suffix keeps the NULs inside the literals: a view made from a plain pointer would end
  // at the first NUL and hold the first label alone.
  ofn.filter = filterKind == 1 ? u"PDFファイル(*.pdf)\0*.pdf\0すべてのファイル(*.*)\0*.*\0"sv
                               : u"すべてのファイル(*.*)\0*.*\0"sv;
  ofn.defExt = u"pdf";
  ofn.hook = CenterFileDialogHook;
  // OFN_ENABLEHOOK is needed for the hook set above: without the flag the system ignores it and
  // the dialog is not centred.
  ofn.flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_OVERWRITEPROMPT;
  return GetSaveFileNameW(ofn) ? ofn.file : std::u16string();
}

void SaveAsPdfCommand(KernelApi& k) {
  const KernelState& s = k.State();
  // An empty DocFolder marks a document never saved; this one test picks both the folder and the
  // source of the name, so the two always match.
  const bool saved = !s.DocFolder.empty();
  const std::u16string folder = saved ? s.DocFolder : DocumentsFolder();
  const std::u16string name =
      saved ? PdfNameForSavedDocument(s.DocName) : PdfNameFromDocumentText(k.GetWholeText());
  const std::u16string path =
      PdfSaveDialog(u"保存するPDFファイル名を指定してください - varnoke", name, folder, 1);
  // Cancel and a failed dialog both arrive here as "", so both end without a message.
  if (path.empty()) return;

  // The export runs before the box is set up, because its result chooses between the two messages.
  const bool written = k.SaveAsPdfChecked(path);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  if (written) {
    box.ShowInfo(u"以下の場所に、PDFファイル形式で出力しました。\r\r" + Quoted(path), kCaption);
  } else {
    box.Show(u"Wordが以下の場所にPDFファイルを保存できませんでした。\r\r" + Quoted(path), kCaption,
             MB_ICONEXCLAMATION);
  }
}

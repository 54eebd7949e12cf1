// output/pdf/SaveAsPdf.h - saving the document as a PDF file (command "pdf").
#pragma once

#include <string>
#include <string_view>

class KernelApi;

/// The size of the file-name buffer the save dialog is given, in characters
/// (its terminating NUL included).
inline constexpr std::size_t kPdfPathBuffer = 260;

/// The system's save dialog, centred, without an owner: `title`, the
/// proposed name and its folder, for filterKind 1 the filters
/// "PDFファイル(*.pdf)" then "すべてのファイル(*.*)" (any other kind offers
/// only the second), default extension "pdf", asking before it replaces a
/// file. The chosen full path; "" after Cancel or when the dialog fails (a
/// path longer than the buffer).
[[nodiscard]] std::u16string PdfSaveDialog(std::u16string_view title, std::u16string_view proposedName,
                                           std::u16string_view initialFolder, int filterKind);

/// Command 2410: proposes a name (PdfName.h) in DocFolder for a saved
/// document, else in the user's Documents folder ("" when the shell cannot
/// tell it), runs PdfSaveDialog and fires SaveAsPdf with the chosen path.
/// Reports "以下の場所に、PDFファイル形式で出力しました。" with the quoted
/// path only when the Word side carried the event out; when it could not,
/// says that the file was not saved. Cancel: no event, no message.
void SaveAsPdfCommand(KernelApi& k);

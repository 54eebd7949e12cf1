// host/vnword/PdfFile.h - the PDF file that SaveAsPdf asks the Word side to write.
#pragma once

#include <string>
#include <string_view>

#include "host/vnword/Document.h"

/// Writes a PDF file of the document's pages (one blank A4 page per page of
/// the page model: no text is typeset here) at the Windows path, replacing
/// it whole. False with error set when the file cannot be written (a missing
/// folder, a path outside the drives).
bool WritePdfFile(const Document& doc, std::u16string_view windowsPath, std::string& error);

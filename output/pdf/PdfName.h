// output/pdf/PdfName.h - the file name proposed when the document is saved as PDF.
#pragma once

#include <string>
#include <string_view>

/// The longest proposed name, ".pdf" included: what one name of a folder may
/// hold, so the proposal also fits the dialog's buffer of 260 characters.
inline constexpr std::size_t kMaxPdfNameLength = 255;

/// The name for a saved document: `docName` before its last "." (all of it
/// when it has none) + ".pdf"; "a.b.docx" gives "a.b.pdf". A stem too long
/// for kMaxPdfNameLength is cut (never inside a surrogate pair).
[[nodiscard]] std::u16string PdfNameForSavedDocument(std::u16string_view docName);

/// The name for a document never saved, made from its whole text: the first
/// line (up to the first CR) without the characters a file name may not
/// hold (\ / : * ? < > | " and control characters such as TAB and VT; the
/// full-width ones stay), without trailing dots and blanks, cut to fit
/// kMaxPdfNameLength, + ".pdf". "" when nothing is left, or when what is
/// left is a device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9, in any
/// letter case, alone or before a "."), which no file can be named.
/// Linear in the first line.
[[nodiscard]] std::u16string PdfNameFromDocumentText(std::u16string_view wholeText);

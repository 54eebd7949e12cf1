// output/pdf/PdfName.cpp - the file name proposed when the document is saved as PDF.
#include "output/pdf/PdfName.h"

#include <array>

#include "foundation/ui/OutputFileSpec.h"

namespace {

constexpr std::u16string_view kExtension = u".pdf";
// Leaves room for the extension, so that the whole name stays within kMaxPdfNameLength.
constexpr std::size_t kMaxStem = kMaxPdfNameLength - kExtension.size();

// Control characters and those that Windows does not allow in file names.
bool Unusable(char16_t c) {
  return c < 0x20 || c == 0x7F || std::u16string_view(u"\\/:*?<>|\"").find(c) != std::u16string_view::npos;
}

// Cuts `stem` to kMaxStem code units, keeping surrogate pairs whole.
void FitStem(std::u16string& stem) { stem = FitFileNameProposal(stem, u"", kMaxStem); }

void DropTrailingDotsAndBlanks(std::u16string& stem) {
  while (!stem.empty() && (stem.back() == u'.' || stem.back() == u' ')) stem.pop_back();
}

char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// The device names stand for the device whatever follows their first ".".
bool IsDeviceName(std::u16string_view stem) {
  // Without a dot, find gives npos and the whole stem is taken. "nul .txt" is reduced to "nul" and
  // matches after the change to upper case.
  std::u16string_view base = stem.substr(0, stem.find(u'.'));
  while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
  std::u16string upper;
  for (char16_t c : base) upper += Upper(c);
  static constexpr std::array<std::u16string_view, 4> kPlain = {u"CON", u"PRN", u"AUX", u"NUL"};
  for (std::u16string_view d : kPlain)
    if (upper == d) return true;
  // The length test comes first and protects the read of the fourth character. COM1 to COM9 match,
  // but COM0 and COM10 do not.
  return upper.size() == 4 && (upper.starts_with(u"COM") || upper.starts_with(u"LPT")) && upper[3] >= u'1' &&
         upper[3] <= u'9';
}

}  // namespace

std::u16string PdfNameForSavedDocument(std::u16string_view docName) {
  // Only the last extension is replaced: "a.b.doc" becomes "a.b.pdf". A name without a dot is kept
  // whole.
  const std::size_t dot = docName.rfind(u'.');
  std::u16string stem(dot == std::u16string_view::npos ? docName : docName.substr(0, dot));
  FitStem(stem);
  return stem + std::u16string(kExtension);
}

std::u16string PdfNameFromDocumentText(std::u16string_view wholeText) {
  // Only the text before the first CR counts. A first line "Re: A/B. " loses the colon, the slash
  // and its ending, and gives "Re AB.pdf".
  const std::u16string_view line = wholeText.substr(0, wholeText.find(u'\r'));
  std::u16string stem;
  for (char16_t c : line) {
    if (!Unusable(c)) stem += c;
  }
  DropTrailingDotsAndBlanks(stem);
  FitStem(stem);
  // Repeated because the cut to the maximum length can leave a dot or blank at the end again.
  DropTrailingDotsAndBlanks(stem);
  // An empty result means no proposal, as for a first line made only of dots and blanks.
  if (stem.empty() || IsDeviceName(stem)) return {};
  return stem + std::u16string(kExtension);
}

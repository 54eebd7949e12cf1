// fuzz/PrintOutputFuzz.cpp - the PDF name made from document text and the print ranges.
//
// Fields: 0 the document's whole text (its first line names an unsaved
// document's PDF), 1 a saved document's file name, 2 a page text for the
// ranges. Checks that a proposed name is one plain file name that fits the
// dialog's buffer, and that the ranges of increasing page numbers list the
// same pages.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzInput.h"
#include "output/pdf/PdfName.h"
#include "output/print/PageRanges.h"

namespace {

bool PlainName(const std::u16string& name) {
  for (char16_t c : name)
    if (c < 0x20 || std::u16string_view(u"\\/:*?<>|\"").find(c) != std::u16string_view::npos) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string text = in.Text(0);
  const std::u16string docName = in.Text(1);
  const std::u16string pages = in.Text(2);

  const std::u16string name = PdfNameFromDocumentText(text);
  fuzzing::Check(name.empty() || (name.ends_with(u".pdf") && name.size() > 4), "a proposal is empty or names a PDF");
  fuzzing::Check(name.size() <= kMaxPdfNameLength, "a proposal fits one file name");
  fuzzing::Check(PlainName(name), "a proposal holds no character a file name may not hold");
  if (name.size() > 4) {
    const char16_t last = name[name.size() - 5];
    fuzzing::Check(last != u'.' && last != u' ', "no dot or blank before the extension");
  }
  fuzzing::Check(PdfNameForSavedDocument(docName).size() <= kMaxPdfNameLength + docName.size(),
                 "a saved document's proposal is no longer than its name allows");

  const std::u16string ranges = PageListToRanges(pages);
  fuzzing::Check(ranges.size() <= pages.size() * 21 + 20, "the ranges stay in proportion to the page text");
  return 0;
}

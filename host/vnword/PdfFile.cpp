/*
 * Builds a complete PDF in memory, with one blank page per page of the model, and then writes it
 * out in one go. Objects are appended in number order while their byte offsets are collected for
 * the cross-reference table.
 */
#include "host/vnword/PdfFile.h"

#include <cstdio>
#include <vector>

#include "host/vnword/PageModel.h"
#include "platform/os/AtomicFileWriter.h"
#include "platform/os/Utf8.h"

bool WritePdfFile(const Document& doc, std::u16string_view windowsPath, std::string& error) {
  const int pages = PageModel(doc).Count();
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  auto object = [&](const std::string& body) {
    // The offset must be taken before the object is appended; its index plus one is the object's
    // number.
    offsets.push_back(pdf.size());
    pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  object("<< /Type /Catalog /Pages 2 0 R >>");
  std::string kids;
  // Pages are numbered from 3, after the catalog and the page list, so two pages give "3 0 R 4 0
  // R".
  for (int i = 0; i < pages; ++i) kids += (i ? " " : "") + std::to_string(3 + i) + " 0 R";
  object("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>");
  for (int i = 0; i < pages; ++i) object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>");
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t at : offsets) {
    char entry[24];
    // Each table entry must be exactly 20 bytes, hence the space before the newline.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", at);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";

  platform::AtomicFileWriter out;
  if (!out.Open(windowsPath) || !out.Write(pdf) || !out.Commit()) {
    error = "cannot write the PDF file " + platform::Utf16ToUtf8(windowsPath);
    return false;
  }
  return true;
}

// examples/string_demo/main.cpp - the string layer at work on a short Japanese text.
//
// Folds the widths of a claim, numbers its figure references with ReplaceAll,
// cuts pieces out with Mid and fits lines to columns, printing each step.
#include <cstdint>
#include <iostream>
#include <string>

#include "foundation/strings/BstrList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "platform/os/Utf8.h"

namespace {

// Prints one step; a paragraph mark is shown as "\r" so each step stays one line.
void Show(const std::string& label, std::u16string_view text) {
  std::u16string shown(text);
  ReplaceAll(shown, u"\r", u"\\r");
  std::cout << label << ": " << platform::Utf16ToUtf8(shown) << '\n';
}

}  // namespace

int main() {
  const std::u16string claim =
      u"【請求項１】\r回転軸１２と、前記回転軸１２を支持する軸受（１４）とを備え、"
      u"図１〜図３に示す～装置。";
  Show("text", claim);

  // Width folding: full-width digits and brackets become half-width; the wave
  // dash and the full-width tilde both fold to "~".
  const std::u16string half = ZenToHan(claim);
  Show("ZenToHan", half);
  Show("HanToZen(\"(14) A-1\")", HanToZen(u"(14) A-1"));
  std::cout << "DisplayWidth(ZenToHan) = " << DisplayWidth(half)
            << " columns, DisplayWidth(text) = " << DisplayWidth(claim) << " columns\n";

  // ReplaceAll never rescans what it inserted: "図" -> "【図" is safe.
  std::u16string figures = half;
  const std::int64_t count = ReplaceAll(figures, u"図", u"【図");
  Show("ReplaceAll(図 -> 【図), " + std::to_string(count) + " replacements", figures);

  // Mid is 1-based and a length of 0 means "to the end".
  Show("Mid(text, 1, 7)", Mid(claim, 1, 7));
  Show("Mid(text, 9, 3)", Mid(claim, 9, 3));
  const std::int64_t at = InStr(claim, u"軸受");
  Show("Mid(text, InStr(軸受) + 1, 0)", Mid(claim, at + 1, 0));
  Show("Mid(text, -5, 8)", Mid(claim, -5, 8));

  // The numeral after the heading, read in either width.
  bool found = false;
  const std::int64_t claimNo = LeadingNumber(RightOfFirst(claim, u"請求項"), found);
  std::cout << "claim number: " << claimNo << (found ? " (found)" : " (not found)") << '\n';

  // Clauses fitted to 10 full-width columns, as the numeral-table reports do.
  const BstrList clauses(ExtractFirstBlock(claim), u"、");
  for (std::int64_t i = 0; i < clauses.Count(); ++i) {
    Show("clause " + std::to_string(i + 1) + " in 10 columns",
         u"[" + CharWiseFormat(clauses.GetAt(i), 10, 2) + u"]");
  }
  return 0;
}

// doctools/paragraphs/Renumbering.h - renumbering bracketed running numbers in the whole document.
//
// Paragraph numbers 【０００１】 or [0001] and amendment headings 【手続補正１】
// are found in text order and retyped where they are not what their position
// requires: 1, 2, 3 … (renumbering) or 0 (zero reset). Only numbers that
// differ are retyped, each by one SelectionExpand and one TypeText, inside one
// undo record "vn" + noun + operation; the caret goes back beside its old
// neighbour text; a report follows when asked for.
//
//   RenumberBracketedNumbers(k, {NumberKind::Paragraph, DigitWidth::Full, u"【", u"】",
//                                RenumberMode::Renumber, /*showMessage=*/true});
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

enum class NumberKind {
  Paragraph = 1,  ///< exactly four digits, typed zero-filled
  Amendment = 2,  ///< one or more digits, typed as they come
};

enum class DigitWidth {
  Half = 1,          ///< half-width digits are searched and typed
  Full = 2,          ///< full-width digits; the not-found example in full width too
  FullAsStored = 3,  ///< full-width digits; the not-found example as stored (half width)
};

enum class RenumberMode {
  Renumber = 1,   ///< the k-th number becomes k
  ZeroReset = 2,  ///< every number becomes 0
};

struct RenumberSpec {
  NumberKind Kind = NumberKind::Paragraph;
  DigitWidth Width = DigitWidth::Full;
  std::u16string_view Left;   ///< the text before the digits, matched literally
  std::u16string_view Right;  ///< the text after the digits, matched literally
  RenumberMode Mode = RenumberMode::Renumber;
  bool ShowMessage = true;    ///< show the closing report
};

/// The paragraph numbers a document may hold: they are typed with four
/// digits, and a fifth could not be found again.
inline constexpr std::int64_t kMaxParagraphNumbers = 9999;

/// Runs one renumbering over the whole text of the condition. Screen updating
/// is off while it runs and on again on every way out. No number found: the
/// not-found message, whatever ShowMessage says, and nothing else. More than
/// kMaxParagraphNumbers paragraph numbers to renumber: a message says so and
/// nothing is changed. Otherwise the numbers that differ are retyped in one
/// undo record, the caret is put back (only when something was retyped),
/// the activation log counts 4 characters per retyped number, and the report
/// is shown when ShowMessage is set. Cost: one search of the text and two
/// events per retyped number.
void RenumberBracketedNumbers(KernelApi& k, const RenumberSpec& spec);

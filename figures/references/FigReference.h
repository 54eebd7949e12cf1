// figures/references/FigReference.h - the wording that refers to figures, typed at the caret.
//
// A description points at its drawings with phrases such as 図１に示すように、.
// The user types the numbers as a range text; the wording is built from it
// and the pieces of section Option (FF_A ... FF_H, FF_AFreq):
//
//   FigReferPieces pieces;                          // the default pieces
//   FigReferText t = BuildFigReferText(u"1-3,5", pieces);
//   t.Wording == u"図１から図３まで、及び図５に示すように、";  t.Largest == 5
//
//   InputFigReference(k, true);    // "fr": ask, type, warn
//   InputFigReference(k, false);   // main menu 図面参照表現の入力(&R)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"

class CIniFile;
class KernelApi;

/// The pieces of the wording; the defaults are those of an empty settings file.
struct FigReferPieces {
  std::u16string A = u"図";              ///< the figure word (FF_A)
  std::u16string B = u"に示すように、";  ///< the closing phrase (FF_B)
  std::u16string D = u"及び";            ///< before the last item (FF_D)
  std::u16string E = u"から";            ///< after the first number of a range (FF_E)
  std::u16string F = u"まで";            ///< after the last number of a range (FF_F)
  std::u16string H = u"、";              ///< between items (FF_H)
  /// 1: the figure word before every number; 2: before the first number of
  /// each item when the list holds a range, else before the first number
  /// only; 3 or more: before the first number only (FF_AFreq).
  std::int64_t AFreq = 1;

  /// The pieces as section Option holds them, each with its default.
  [[nodiscard]] static FigReferPieces FromSettings(const CIniFile& ini);
};

/// What BuildFigReferText makes of a number text.
struct FigReferText {
  std::u16string Wording;    ///< "" on a format error
  std::int64_t Largest = -1; ///< the largest number named; -1 when the text does not parse
  bool FormatError = false;  ///< the text is not a range text (services/ranges/NumberRanges.h)
};

/// The wording for a range text such as "1-3,5" (half-width digits, no
/// blanks): the items in the order of the normalised text, each number in
/// full-width digits, ranges written E … F, the last item after D, items
/// separated by H (written once where H and D are equal), then B. Cost:
/// linear in the text plus the numbers it names.
[[nodiscard]] FigReferText BuildFigReferText(std::u16string_view numberText,
                                             const FigReferPieces& pieces);

/// The most recent inputs kept in Option\FigReferHistory.
inline constexpr std::int64_t kFigReferHistoryLimit = 20;

/// The history as stored ("@"-joined, most recent first): the non-empty
/// parts, in order; nothing for "" and "@".
[[nodiscard]] BstrList ReadFigReferHistory(std::u16string_view stored);

/// The stored history after `input` was used: `input`, then every earlier
/// entry that differs from it, in order, at most kFigReferHistoryLimit in
/// all, joined with "@".
[[nodiscard]] std::u16string NextFigReferHistory(std::u16string_view input, const BstrList& earlier);

/// The warning typed after a wording that cites `largestCited`, above the
/// largest 【図N】 heading of the document.
[[nodiscard]] std::u16string FigNumberAboveHeadingsWarning(std::int64_t largestCited);

/// Asks for the figures to refer to (dialog 225 with its history), types the
/// wording at the caret in one undo record "vn入力[図面参照表現]" and, when it
/// cites a number above the largest 【図N】 heading, selects it and types it
/// again followed by the warning. A text that is not a range text ("/" is
/// taken as ",") is refused with a message and asked again; Cancel or an
/// empty text changes nothing. The input heads the history (saved at once;
/// a failed save is told with SaveSettingsOrTell and the wording is typed all
/// the same). The status text is message 158 (typed) or 170 (already there)
/// for the command "fr"; from the main menu (`fromCommand` false), where no
/// command string was typed, it is 177 or 178, which name no command.
void InputFigReference(KernelApi& k, bool fromCommand);

// doctools/editing/SearchOptions.h - what the two search dialogs of the editing tools share.
//
// Replace with revisions and batch superscript/subscript both start from the
// selected text, both offer the same three check boxes (match case 379, match
// width 378, confirm each 333) and both remember them in [Option] of the
// settings file under their own prefix ("reprev_", "ss_"): MatchCase
// (default True), MatchByte (default False), Confirm (default False).
#pragma once

#include <string>
#include <string_view>

#include "platform/com/Variant.h"
#include "platform/ui/DialogWindow.h"

class CIniFile;

struct SearchOptions {
  bool MatchCase = true;
  bool MatchWidth = false;
  bool ConfirmEach = false;
};

/// The check boxes of both dialogs.
inline constexpr int kMatchCaseCheck = 379;
inline constexpr int kMatchWidthCheck = 378;
inline constexpr int kConfirmEachCheck = 333;

/// The selected text as the initial search text: the empty text when it holds
/// a form feed, a tab, a vertical tab or a carriage return.
[[nodiscard]] std::u16string InitialSearchText(std::u16string_view selected);

/// prefix + "MatchCase", "MatchByte", "Confirm" of [Option], with their defaults.
[[nodiscard]] SearchOptions ReadSearchOptions(const CIniFile& ini, std::u16string_view prefix);
/// Writes the three settings (the store saves them).
void WriteSearchOptions(CIniFile& ini, std::u16string_view prefix, const SearchOptions& options);

/// Sets the three check boxes of a dialog from `options`.
void ShowSearchOptions(platform::DialogWindow& dialog, const SearchOptions& options);
/// The three check boxes of a dialog.
[[nodiscard]] SearchOptions CheckedSearchOptions(const platform::DialogWindow& dialog);

/// An option as the events take a BOOL: -1 for true, 0 for false.
[[nodiscard]] constexpr int EventBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

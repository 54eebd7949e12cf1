// formats/FormatTextChecks.h - what a format editor checks before it hands a text to the store.
//
// A multi-line edit gives its lines back joined by CR LF, a paste can bring
// a bare LF, and the settings file keeps no LF in a value; stored formats
// separate their lines with single CRs. Editors therefore normalise first and
// then ask whether the store can keep the text whole:
//
//   std::u16string text = NormaliseEditLineBreaks(GetDlgItemTextBstr(dlg, 201));
//   if (auto why = FormatTextRefusal(text); !why.empty()) refuse(why);
#pragma once

#include <string>
#include <string_view>

/// `text` with every CR LF, and then every remaining LF, turned into one CR.
[[nodiscard]] std::u16string NormaliseEditLineBreaks(std::u16string_view text);

/// Why the store cannot keep `text` (already normalised) as a format text,
/// or empty when it can: an empty text would end the stored list and hide
/// the formats after it; a text whose escaped form is longer than
/// kMaxStoredFormatChars would be cut.
[[nodiscard]] std::u16string_view FormatTextRefusal(std::u16string_view text);

/// The message for a text holding a character no settings value may keep.
inline constexpr std::u16string_view kFormatUnstorableCharMessage =
    u"フォーマットには、保存できない文字が含まれています。";

// options/file/OptionValueChecks.h - the values an option file may not bring in.
//
// A file can be edited by hand or come from elsewhere. Loading refuses what
// the option dialogs would never store:
//   Option\SBarOut             not a whole number
//   Option\CmdWindowFontSize   not 0 (no size of its own) or a whole number from 9 to 30
//   InfoWindow\Width, Height, FontSize   not a complete decimal number in the
//                              dialog's range (150-600, 150-800, 9-26)
//   EdePrm\Guard, NotElm, NotElmAfter, NotFugouButElm   a word list that does
//                              not compile as a regular expression
// Every other value is taken as it stands.
#pragma once

#include <string>
#include <string_view>

struct OptionKeyLine;

/// Why `value` may not be stored for `line` (for the read log), or "" when
/// it may. For a long value pass the text the store would keep.
[[nodiscard]] std::u16string RefusalReason(const OptionKeyLine& line, std::u16string_view value);

// services/language/CommandKeywords.h - the keywords of the command language and their codes.
//
// The command window's whole-word commands ("cc", "exf", "4029", ...). The
// analysis compares a command with them in table order, exactly (letter case
// counts, nothing trimmed), before it tries the claim, figure and paragraph
// forms; what each code does is the executor's table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct CommandKeyword {
  std::u16string_view Keyword;
  std::int64_t Code;
};

/// Every keyword in the order the analysis tests them; keywords that share a
/// code follow one another. No two are equal, and none has the form of a
/// claim, figure or paragraph command.
[[nodiscard]] std::span<const CommandKeyword> CommandKeywords();

/// The code of the keyword equal to `text`; 0 when none is.
[[nodiscard]] std::int64_t FindCommandKeyword(std::u16string_view text);

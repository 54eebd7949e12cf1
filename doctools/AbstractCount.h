// doctools/AbstractCount.h - the character count of the abstract ("sc", Tools 72).
//
// The abstract of an application (要約書) may hold at most 400 characters.
// The count runs from 【課題】 up to the first 【選択図】 after it, without
// the paragraph marks; the counted stretch is selected so the user sees it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class KernelApi;

/// The most characters an abstract may hold without the warning.
inline constexpr std::int64_t kAbstractLimit = 400;

/// Where the abstract lies in a text, or why it cannot be counted.
struct AbstractSpan {
  std::size_t Start = 0;  ///< the position of 【課題】
  std::size_t End = 0;    ///< the position of the first 【選択図】 after it
  std::int64_t Count = 0; ///< code units between them, paragraph marks not counted
  std::u16string Problem; ///< the message when one of the headings is missing, else ""
};
[[nodiscard]] AbstractSpan FindAbstract(std::u16string_view text);

/// The report for a count: the count, and the warning on a new line above the limit.
[[nodiscard]] std::u16string AbstractCountReport(std::int64_t count);

/// The command: reads the whole text, selects the abstract and reports its
/// count; a missing heading gets its message and touches nothing.
void CountAbstractChars(KernelApi& k);

// figures/dialogs/PasteDialogItems.cpp - header and resolution items.
#include "figures/dialogs/PasteDialogItems.h"

#include <array>

namespace {

// Turns 1-based codes into list texts by position in two fixed arrays, so the order of the entries
// carries their meaning and must stay as it is.
constexpr std::array<std::u16string_view, 8> kHeaderItems = {
    u"【図○】", u"Fig.○", u"(ファイル名)", u"挿入しない",
    u"【数○】", u"【化○】", u"【表○】",   u"(自動抽出)"};

constexpr std::array<std::u16string_view, 6> kDpiItems = {
    u"自動(3i)", u"400dpi固定", u"300dpi固定", u"200dpi固定", u"自動(2)", u"自動(3i-意)"};

template <std::size_t N>
std::u16string_view ItemOf(const std::array<std::u16string_view, N>& items, std::int64_t code) {
  // The range test comes before the index is formed: 8 reads the last header, while 0, 9 or -1
  // gives an empty view.
  return code >= 1 && code <= static_cast<std::int64_t>(N) ? items[static_cast<std::size_t>(code - 1)]
                                                           : std::u16string_view();
}

}  // namespace

std::u16string_view HeaderItemText(std::int64_t code) { return ItemOf(kHeaderItems, code); }

std::u16string_view DpiItemText(std::int64_t code) { return ItemOf(kDpiItems, code); }

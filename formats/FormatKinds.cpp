/*
 * Maps a kind number to one of several texts. The other functions all go through ChooseByKind, so
 * its one switch settles the kind numbers and the empty result for a stray kind.
 */
#include "formats/FormatKinds.h"

std::u16string ChooseByKind(std::int64_t kind, std::u16string_view claims, std::u16string_view figures,
                            std::u16string_view independent) {
  switch (kind) {
    case 1: return std::u16string(claims);
    case 2: return std::u16string(figures);
    case 3: return std::u16string(independent);
    default: return {};
  }
}

std::u16string ChooseByKind2(std::int64_t kind, std::u16string_view claims, std::u16string_view figures) {
  return ChooseByKind(kind, claims, figures, u"");
}

std::u16string ChooseNumberPlaceholder(std::int64_t kind) {
  return ChooseByKind(kind, u"<cn>", u"<fn>", u"<cin>");
}

std::u16string ChooseDriveKey(std::int64_t kind) { return ChooseByKind(kind, u"c", u"f", u"ci"); }

// resources/pictures/PictureResources.h - the module's "BINARY" picture resources by id.
#pragma once

#include <span>

#include "resources/pictures/MessageBoxIcons.h"

/// The bytes of picture resource `id`; an empty span when the module has no
/// such resource. The bytes live as long as the program.
[[nodiscard]] inline std::span<const unsigned char> FindPictureResource(int id) {
  switch (id) {
    case 61101: return kPicture61101;
    case 61102: return kPicture61102;
    case 61103: return kPicture61103;
    case 61104: return kPicture61104;
    default: return {};
  }
}

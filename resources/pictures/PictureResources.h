// resources/pictures/PictureResources.h - the module's "BINARY" picture resources by id.
#pragma once

#include <span>

#include "resources/pictures/MessageBoxIcons.h"
#include "resources/pictures/ToolIcons.h"

/// The bytes of picture resource `id`; an empty span when the module has no
/// such resource. The bytes live as long as the program.
[[nodiscard]] inline std::span<const unsigned char> FindPictureResource(int id) {
  switch (id) {
    case 237: return kPicture237;
    case 238: return kPicture238;
    case 239: return kPicture239;
    case 241: return kPicture241;
    case 242: return kPicture242;
    case 243: return kPicture243;
    case 244: return kPicture244;
    case 278: return kPicture278;
    case 61101: return kPicture61101;
    case 61102: return kPicture61102;
    case 61103: return kPicture61103;
    case 61104: return kPicture61104;
    default: return {};
  }
}

// platform/ui/PngInfo.h - the size of a PNG image read from its header.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/ui/WinUiTypes.h"

namespace platform {

/// Width and height from the IHDR chunk of PNG bytes; nullopt when the bytes
/// do not start with the PNG signature and a complete IHDR chunk, or when a
/// dimension is 0 or above 2^31 - 1. Reads at most the first 24 bytes.
[[nodiscard]] std::optional<SIZE> PngSize(std::span<const unsigned char> bytes);

}  // namespace platform

/*
 * Reads a PNG's dimensions from fixed offsets in its first 24 bytes, without decoding the image or
 * checking any checksum.
 */
#include "platform/ui/PngInfo.h"

namespace platform {

std::optional<SIZE> PngSize(std::span<const unsigned char> bytes) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // Must precede all indexing: the height's last byte is at 23.
  if (bytes.size() < 24) return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (bytes[i] != kSignature[i]) return std::nullopt;
  if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
    return std::nullopt;
  // Big-endian: 00 00 02 80 gives 640. The casts keep the shifts unsigned.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned long>(bytes[at]) << 24) |
           (static_cast<unsigned long>(bytes[at + 1]) << 16) |
           (static_cast<unsigned long>(bytes[at + 2]) << 8) | bytes[at + 3];
  };
  const unsigned long w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 0x7FFFFFFFul || h > 0x7FFFFFFFul) return std::nullopt;
  return SIZE{static_cast<long>(w), static_cast<long>(h)};
}

}  // namespace platform

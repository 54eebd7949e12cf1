/*
 * Encodes bytes that arrive in pieces, with padding and line ends that depend only on the joined
 * bytes. Add gives the encoder whole groups of three and holds the remainder, while Emit cuts the
 * characters into lines and carries the column over between calls. Finish must end each body, as
 * it encodes the remainder and closes the line.
 */
#include "output/mhtml/Base64LineStream.h"

void Base64LineStream::Emit(const char* text, std::size_t count, std::string& out) {
  if (width_ == 0) {
    out.append(text, count);
    column_ += count;
    return;
  }
  while (count > 0) {
    const std::size_t room = width_ - column_;
    const std::size_t take = count < room ? count : room;
    out.append(text, take);
    text += take;
    count -= take;
    column_ += take;
    if (column_ == width_) {
      out += '\r';
      column_ = 0;
    }
  }
}

void Base64LineStream::Add(const std::uint8_t* bytes, std::size_t count, std::string& out) {
  if (count == 0) return;
  const std::uint8_t* data = bytes;
  std::size_t size = count;
  if (heldCount_ > 0) {
    staging_.assign(reinterpret_cast<const char*>(held_), heldCount_);
    staging_.append(reinterpret_cast<const char*>(bytes), count);
    data = reinterpret_cast<const std::uint8_t*>(staging_.data());
    size = staging_.size();
  }
  // With 2 bytes held and 5 added, size is 7: 6 are encoded and 1 is held.
  const std::size_t whole = size / 3 * 3;
  heldCount_ = size - whole;
  for (std::size_t k = 0; k < heldCount_; ++k) held_[k] = data[whole + k];
  if (whole > 0) {
    encoder_.Encode(data, whole);
    Emit(encoder_.GetText(), encoder_.GetTextLength(), out);
  }
  // Cleared only now, because data may point into it until the encoding is done.
  staging_.clear();
}

void Base64LineStream::Finish(std::string& out) {
  if (heldCount_ > 0) {
    encoder_.Encode(held_, heldCount_);
    Emit(encoder_.GetText(), encoder_.GetTextLength(), out);
    heldCount_ = 0;
  }
  if (column_ > 0) out += '\r';
  column_ = 0;
}

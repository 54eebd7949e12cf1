// fuzz/FuzzInput.h - the fuzzer's bytes as the texts a target needs.
//
// A target takes one or more texts (a document, a caret, a key) from one
// input. The bytes are split into fields at 0xFE; each field is UTF-8 text,
// except that 0xFF followed by two bytes is one raw UTF-16 code unit (little
// endian), so a lone surrogate or U+0000 can reach the kernel as it can from
// a Word document. Neither 0xFE nor 0xFF occurs in UTF-8, so a plain text
// file is a good seed: it is field 0, all of it.
//
//   fuzzing::FuzzInput in(data, size);
//   std::u16string doc = in.Text(0);
//   std::u16string key = in.Text(1);       // "" when the input has one field
//
// Header-only: each target is one .cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Utf8.h"

namespace fuzzing {

inline constexpr unsigned char kFieldSeparator = 0xFE;
inline constexpr unsigned char kRawUnitEscape = 0xFF;

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
      if (i == size || static_cast<unsigned char>(bytes_[i]) == kFieldSeparator) {
        fields_.push_back(bytes_.substr(start, i - start));
        start = i + 1;
      } else if (static_cast<unsigned char>(bytes_[i]) == kRawUnitEscape) {
        i += 2;  // the two bytes of the unit may hold 0xFE
        if (i >= size) i = size - 1;
      }
    }
  }

  /// Number of fields (at least 1; an empty input is one empty field).
  [[nodiscard]] std::size_t FieldCount() const { return fields_.size(); }

  /// Field i as raw bytes; "" when there is no field i.
  [[nodiscard]] std::string_view Bytes(std::size_t i) const {
    return i < fields_.size() ? fields_[i] : std::string_view();
  }

  /// Field i decoded as described above; "" when there is no field i.
  [[nodiscard]] std::u16string Text(std::size_t i) const {
    std::string_view b = Bytes(i);
    std::u16string out;
    std::size_t run = 0;
    for (std::size_t k = 0; k < b.size(); ++k) {
      if (static_cast<unsigned char>(b[k]) != kRawUnitEscape) continue;
      out += platform::Utf8ToUtf16(b.substr(run, k - run));
      const unsigned lo = k + 1 < b.size() ? static_cast<unsigned char>(b[k + 1]) : 0;
      const unsigned hi = k + 2 < b.size() ? static_cast<unsigned char>(b[k + 2]) : 0;
      out += static_cast<char16_t>(lo | (hi << 8));
      k += 2;
      run = k + 1;
    }
    if (run < b.size()) out += platform::Utf8ToUtf16(b.substr(run));
    return out;
  }

  /// The first byte of field i as a number, 0 when the field is empty or missing.
  [[nodiscard]] unsigned Byte(std::size_t i, std::size_t at = 0) const {
    std::string_view b = Bytes(i);
    return at < b.size() ? static_cast<unsigned char>(b[at]) : 0;
  }

  /// Up to the first four bytes of field i as a little-endian number.
  [[nodiscard]] std::uint32_t Number(std::size_t i) const {
    std::uint32_t n = 0;
    std::string_view b = Bytes(i);
    for (std::size_t k = 0; k < b.size() && k < 4; ++k) {
      n |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[k])) << (8 * k);
    }
    return n;
  }

 private:
  std::string_view bytes_;
  std::vector<std::string_view> fields_;
};

/// Ends the run as a crash would, naming the broken promise, so that a wrong
/// result of the code under test is kept as a finding like a sanitizer report.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

/// Fail(what) unless `ok`.
inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

}  // namespace fuzzing

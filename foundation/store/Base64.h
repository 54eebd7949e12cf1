// foundation/store/Base64.h - Base64 encoding and lenient decoding (RFC 4648 alphabet).
//
// One continuous text without line breaks, "=" padding. Input of an encode and
// output of a decode are bytes; the Base64 text is narrow ASCII, followed by
// zero bytes so that GetText is NUL-terminated. Build a CBase64 as a local
// object, call one encode or decode, read the result, let it go:
//
//   CBase64 b;
//   b.EncodeString("abc");        // b.GetText() == "YWJj"
//   b.DecodeString("YW Jj\r\n");  // 3 bytes "abc"
//
// Decoding rejects nothing: the characters 7 to 13 and the space are skipped;
// a character outside the alphabet decodes as the value 62 (the bits of "+"),
// a character with the high bit set as the same character without it, "=" in
// the first or second place of a group as 63 (the bits of "/"), and "=" in the
// third or fourth place as padding. A trailing group of two characters gives
// one byte, of three two bytes, of one none.
//
// Buffers only grow: a request for n bytes gives a capacity of (n rounded down
// to a multiple of 4096) + 4096 when the capacity is below n. A second encode
// or decode on the same object reuses the buffers and replaces the result.
// Not copyable (the buffers may be large); movable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CBase64 {
 public:
  /// A group: four data bytes and a count byte (how many of three bytes are real).
  using Group = std::uint8_t[5];

  CBase64() = default;
  CBase64(const CBase64&) = delete;
  CBase64& operator=(const CBase64&) = delete;
  CBase64(CBase64&&) noexcept = default;
  CBase64& operator=(CBase64&&) noexcept = default;
  ~CBase64() = default;

  // ---- Encoding ----------------------------------------------------------------

  /// Encodes the vector's bytes when it is not empty; the vector is taken over.
  void EncodeVector(std::vector<std::uint8_t>&& bytes);
  /// Encodes the bytes of a NUL-terminated string without the NUL; nothing for null.
  void EncodeString(const char* text);
  /// Encodes `count` bytes into the text; an empty input gives an empty text.
  void Encode(const std::uint8_t* bytes, std::size_t count);

  // ---- Decoding ----------------------------------------------------------------

  /// Decodes a NUL-terminated string; nothing for null.
  void DecodeString(const char* text);
  /// Decodes `count` characters into the binary buffer (see the rules above).
  void Decode(const char* text, std::size_t count);

  // ---- Results -----------------------------------------------------------------

  /// The bytes to encode or the bytes decoded (GetBinaryLength of them); null
  /// before any use.
  [[nodiscard]] const std::uint8_t* GetBinary() const;
  [[nodiscard]] std::size_t GetBinaryLength() const { return binaryLength_; }
  /// The same as GetBinary.
  [[nodiscard]] const std::uint8_t* GetBinaryBuffer() const { return GetBinary(); }
  /// The Base64 text, NUL-terminated; null before any encode or decode.
  [[nodiscard]] const char* GetText() const;
  [[nodiscard]] std::size_t GetTextLength() const { return textLength_; }
  [[nodiscard]] std::size_t GetTextCapacity() const { return text_.size(); }
  [[nodiscard]] std::size_t GetBinaryCapacity() const { return binary_.size(); }

  // ---- Buffers -----------------------------------------------------------------

  /// Grows the text buffer to hold at least n bytes (see above), zero-fills it
  /// whole and sets the text length to 0.
  void ReserveText(std::size_t n);
  /// The same for the binary buffer.
  void ReserveBinary(std::size_t n);
  /// ReserveText(count), then copies every character that is not a skip
  /// character; the text length is the number copied.
  void SetTextSkipWhitespace(const char* text, std::size_t count);
  /// ReserveBinary(count), copies the bytes; the binary length is count.
  void SetBinary(const std::uint8_t* bytes, std::size_t count);

  // ---- Groups ------------------------------------------------------------------

  /// Writes the group's four Base64 characters; with count 1 the last two are
  /// "=", with count 2 the last one.
  static void EncodeGroup(const Group& group, char out[4]);
  /// Writes three bytes from four 6-bit values; returns how many of them
  /// differ from 0xFF.
  static int DecodeGroup(const std::uint8_t values[4], std::uint8_t out[3]);
  /// Splits 24 bits into four 6-bit values.
  static void SplitSixBits(const std::uint8_t bytes[3], std::uint8_t values[4]);
  /// Joins four 6-bit values into three bytes (8-bit results).
  static void JoinSixBits(const std::uint8_t values[4], std::uint8_t bytes[3]);
  /// True for the characters 7 to 13 and the space.
  [[nodiscard]] static bool IsSkipChar(char c);

 private:
  std::vector<std::uint8_t> binary_;  // capacity == size()
  std::vector<char> text_;            // capacity == size()
  std::size_t binaryLength_ = 0;
  std::size_t textLength_ = 0;
};

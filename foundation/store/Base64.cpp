#include "foundation/store/Base64.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotBase64 = 0xFE;
constexpr std::uint8_t kPadding = 0xFF;
constexpr std::size_t kBlock = 4096;

// Value of each character: its alphabet index, also for the character with the
// high bit set; 0xFF for "=" (and "=" + 128); 0xFE for every other character.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  for (auto& v : table) v = kNotBase64;
  for (std::size_t i = 0; i < 64; ++i) {
    const auto c = static_cast<unsigned char>(kAlphabet[i]);
    table[c] = static_cast<std::uint8_t>(i);
    table[c + 128] = static_cast<std::uint8_t>(i);
  }
  table['='] = kPadding;
  table['=' + 128] = kPadding;
  return table;
}

constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

// The two characters of every 12-bit value, as the 16 bits whose bytes in
// memory are the first character, then the second.
constexpr std::array<std::uint16_t, 4096> MakePairTable() {
  std::array<std::uint16_t, 4096> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto first = static_cast<unsigned char>(kAlphabet[i >> 6]);
    const auto second = static_cast<unsigned char>(kAlphabet[i & 63]);
    table[i] = std::endian::native == std::endian::little ? static_cast<std::uint16_t>(first | second << 8)
                                                          : static_cast<std::uint16_t>(first << 8 | second);
  }
  return table;
}

constexpr std::array<std::uint16_t, 4096> kPairTable = MakePairTable();

// The eight bytes at `p` as one number whose highest byte is p[0].
std::uint64_t LoadBigEndian64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap64(v);
  return v;
}

// Stores the four pairs of characters in this order.
void StorePairs(char* out, std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d) {
  const std::uint64_t chars = std::endian::native == std::endian::little ? a | b << 16 | c << 32 | d << 48
                                                                         : a << 48 | b << 32 | c << 16 | d;
  std::memcpy(out, &chars, sizeof chars);
}

// The characters of the whole groups of three among `count` bytes, four per
// group: six bytes (two groups) at a time, each 12 bits through the pair table.
// Returns the number of bytes encoded (count rounded down to a multiple of 3).
std::size_t EncodeWholeGroups(const std::uint8_t* in, std::size_t count, char* out) {
  std::size_t i = 0;
  // Eight bytes are loaded for six: the last two stay inside the input.
  for (; i + 8 <= count; i += 6, out += 8) {
    const std::uint64_t v = LoadBigEndian64(in + i);
    StorePairs(out, kPairTable[v >> 52], kPairTable[(v >> 40) & 4095], kPairTable[(v >> 28) & 4095],
               kPairTable[(v >> 16) & 4095]);
  }
  for (; i + 3 <= count; i += 3, out += 4) {
    const std::uint32_t v = static_cast<std::uint32_t>(in[i]) << 16 |
                            static_cast<std::uint32_t>(in[i + 1]) << 8 | in[i + 2];
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = kAlphabet[(v >> 6) & 63];
    out[3] = kAlphabet[v & 63];
  }
  return i;
}

// Makes the buffer hold at least n elements: a new buffer when it is smaller
// (see the header); its content is left as it is otherwise.
template <typename T>
void Grow(std::vector<T>& buffer, std::size_t n) {
  if (buffer.size() < n) buffer = std::vector<T>(n / kBlock * kBlock + kBlock);  // zero-filled
}

// Zero bytes from `from` to the end of the buffer.
template <typename T>
void ZeroFrom(std::vector<T>& buffer, std::size_t from) {
  if (from < buffer.size()) std::memset(buffer.data() + from, 0, (buffer.size() - from) * sizeof(T));
}

template <typename T>
void Reserve(std::vector<T>& buffer, std::size_t n) {
  Grow(buffer, n);
  ZeroFrom(buffer, 0);
}

}  // namespace

void CBase64::EncodeVector(std::vector<std::uint8_t>&& bytes) {
  const std::vector<std::uint8_t> taken = std::move(bytes);
  if (!taken.empty()) Encode(taken.data(), taken.size());
}

void CBase64::EncodeString(const char* text) {
  if (text == nullptr) return;
  Encode(reinterpret_cast<const std::uint8_t*>(text), std::strlen(text));
}

void CBase64::Encode(const std::uint8_t* bytes, std::size_t count) {
  SetBinary(bytes, count);
  // Four characters per started group of three, and room for the final zero.
  // The buffer is the same as when zero-filled first and then written (the
  // characters, zero bytes after them), with one pass over it instead of two:
  // the archive writer encodes every image of an export through here.
  const std::size_t length = (count + 2) / 3 * 4;
  Grow(text_, length + 1);
  const std::size_t whole = EncodeWholeGroups(binary_.data(), count, text_.data());
  textLength_ = whole / 3 * 4;
  if (whole < count) {
    Group group{};
    group[0] = binary_[whole];
    group[1] = whole + 1 < count ? binary_[whole + 1] : 0;
    group[2] = 0;
    group[4] = static_cast<std::uint8_t>(count - whole);
    EncodeGroup(group, &text_[textLength_]);
    textLength_ += 4;
  }
  ZeroFrom(text_, textLength_);
}

void CBase64::DecodeString(const char* text) {
  if (text == nullptr) return;
  Decode(text, std::strlen(text));
}

void CBase64::Decode(const char* text, std::size_t count) {
  SetTextSkipWhitespace(text, count);
  ReserveBinary(count);
  std::uint8_t values[4];
  std::uint8_t out[3];
  std::size_t i = 0;
  for (; i + 4 <= textLength_; i += 4) {
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      values[k] = kDecodeTable[static_cast<unsigned char>(text_[i + k])];
      if (k >= 2 && values[k] == kPadding) {
        values[k] = 0;
        ++padding;
      }
    }
    DecodeGroup(values, out);
    std::memcpy(&binary_[binaryLength_], out, 3);
    binaryLength_ += 3 - static_cast<std::size_t>(padding);
  }
  const std::size_t rest = textLength_ - i;
  if (rest > 0) {
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint8_t v = k < rest ? kDecodeTable[static_cast<unsigned char>(text_[i + k])] : 0;
      if (v == kPadding) v = 0;
      values[k] = v;
    }
    DecodeGroup(values, out);
    const std::size_t whole = rest * 6 / 8;  // 1 -> 0, 2 -> 1, 3 -> 2
    std::memcpy(&binary_[binaryLength_], out, whole);
    binaryLength_ += whole;
  }
}

const std::uint8_t* CBase64::GetBinary() const { return binary_.empty() ? nullptr : binary_.data(); }

const char* CBase64::GetText() const { return text_.empty() ? nullptr : text_.data(); }

void CBase64::ReserveText(std::size_t n) {
  Reserve(text_, n);
  textLength_ = 0;
}

void CBase64::ReserveBinary(std::size_t n) {
  Reserve(binary_, n);
  binaryLength_ = 0;
}

void CBase64::SetTextSkipWhitespace(const char* text, std::size_t count) {
  ReserveText(count);
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsSkipChar(text[i])) text_[n++] = text[i];
  }
  textLength_ = n;
}

void CBase64::SetBinary(const std::uint8_t* bytes, std::size_t count) {
  // As ReserveBinary and a copy: the bytes, then zero bytes to the end.
  Grow(binary_, count);
  if (count > 0) std::memcpy(binary_.data(), bytes, count);
  ZeroFrom(binary_, count);
  binaryLength_ = count;
}

void CBase64::EncodeGroup(const Group& group, char out[4]) {
  std::uint8_t values[4];
  SplitSixBits(group, values);
  for (int k = 0; k < 4; ++k) out[k] = kAlphabet[values[k]];
  if (group[4] == 1) out[2] = '=';
  if (group[4] <= 2) out[3] = '=';
}

int CBase64::DecodeGroup(const std::uint8_t values[4], std::uint8_t out[3]) {
  JoinSixBits(values, out);
  int n = 0;
  for (int k = 0; k < 3; ++k) n += out[k] != 0xFF ? 1 : 0;
  return n;
}

void CBase64::SplitSixBits(const std::uint8_t bytes[3], std::uint8_t values[4]) {
  values[0] = static_cast<std::uint8_t>(bytes[0] >> 2);
  values[1] = static_cast<std::uint8_t>((bytes[0] & 3) << 4 | bytes[1] >> 4);
  values[2] = static_cast<std::uint8_t>((bytes[1] & 15) << 2 | bytes[2] >> 6);
  values[3] = static_cast<std::uint8_t>(bytes[2] & 63);
}

void CBase64::JoinSixBits(const std::uint8_t values[4], std::uint8_t bytes[3]) {
  bytes[0] = static_cast<std::uint8_t>(values[0] << 2 | ((values[1] >> 4) & 3));
  bytes[1] = static_cast<std::uint8_t>(values[1] << 4 | ((values[2] >> 2) & 15));
  bytes[2] = static_cast<std::uint8_t>(values[2] << 6 | (values[3] & 63));
}

bool CBase64::IsSkipChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 7 && u <= 13) || u == ' ';
}

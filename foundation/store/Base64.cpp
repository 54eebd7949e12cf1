#include "foundation/store/Base64.h"

#include <array>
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

template <typename T>
void Reserve(std::vector<T>& buffer, std::size_t n) {
  if (buffer.size() < n) {
    buffer = std::vector<T>(n / kBlock * kBlock + kBlock);  // zero-filled
  } else if (!buffer.empty()) {
    std::memset(buffer.data(), 0, buffer.size());
  }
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
  ReserveText((count + 2) / 3 * 4 + 1);
  // Whole groups straight from the alphabet: the archive writer encodes every
  // image of an export through here.
  const std::uint8_t* in = binary_.data();
  char* out = text_.data();
  std::size_t i = 0;
  for (; i + 3 <= count; i += 3, out += 4) {
    const std::uint32_t v = static_cast<std::uint32_t>(in[i]) << 16 |
                            static_cast<std::uint32_t>(in[i + 1]) << 8 | in[i + 2];
    out[0] = kAlphabet[v >> 18];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = kAlphabet[(v >> 6) & 63];
    out[3] = kAlphabet[v & 63];
  }
  textLength_ = i / 3 * 4;
  Group group{};
  if (i < count) {
    group[0] = binary_[i];
    group[1] = i + 1 < count ? binary_[i + 1] : 0;
    group[2] = 0;
    group[4] = static_cast<std::uint8_t>(count - i);
    EncodeGroup(group, &text_[textLength_]);
    textLength_ += 4;
  }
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
  ReserveBinary(count);
  if (count > 0) std::memcpy(binary_.data(), bytes, count);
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

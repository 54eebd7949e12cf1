/*
 * Makes, measures and frees length-prefixed strings, all relying on one block layout.
 * SysAllocStringLen writes the byte length and hands out the address behind it; SysStringLen and
 * SysFreeString step back by the same header, so they accept only null or a pointer made here. The
 * string helpers below add exceptions and std::u16string copies on top.
 */
#include "platform/com/Bstr.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Layout: [uint32 byte length][characters][NUL]. The header is 4 bytes, so
// the characters stay 2-byte aligned; malloc's alignment covers the header.
constexpr std::size_t kHeader = sizeof(std::uint32_t);

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* text, std::uint32_t length) {
  // Keeps the block size within 32 bits: the largest length, 2147483644, gives 4294967288 bytes of
  // text and 4294967294 with header and NUL.
  if (length > (UINT32_MAX - kHeader - sizeof(OLECHAR)) / sizeof(OLECHAR)) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(length) * sizeof(OLECHAR);
  auto* block = static_cast<unsigned char*>(std::malloc(kHeader + bytes + sizeof(OLECHAR)));
  if (block == nullptr) return nullptr;
  const std::uint32_t byteLength = static_cast<std::uint32_t>(bytes);
  std::memcpy(block, &byteLength, kHeader);
  auto* chars = reinterpret_cast<OLECHAR*>(block + kHeader);
  if (text != nullptr) std::memcpy(chars, text, bytes);
  else std::memset(chars, 0, bytes);
  chars[length] = u'\0';
  return chars;
}

BSTR SysAllocString(LPCOLESTR text) {
  if (text == nullptr) return nullptr;
  std::uint32_t n = 0;
  while (text[n] != u'\0') ++n;
  return SysAllocStringLen(text, n);
}

void SysFreeString(BSTR bstr) {
  if (bstr == nullptr) return;
  std::free(reinterpret_cast<unsigned char*>(bstr) - kHeader);
}

std::uint32_t SysStringLen(BSTR bstr) {
  if (bstr == nullptr) return 0;
  std::uint32_t byteLength;
  std::memcpy(&byteLength, reinterpret_cast<unsigned char*>(bstr) - kHeader, kHeader);
  return byteLength / sizeof(OLECHAR);
}

namespace platform {

BSTR MakeBstr(std::u16string_view text) {
  // Checked before the cast, which would otherwise cut a huge size to a small length. An empty
  // view still yields a non-null BSTR of length 0.
  if (text.size() > UINT32_MAX / 4) throw std::bad_alloc();
  BSTR b = SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
  if (b == nullptr) throw std::bad_alloc();
  return b;
}

std::u16string BstrToString(BSTR bstr) {
  if (bstr == nullptr) return {};
  return std::u16string(bstr, SysStringLen(bstr));
}

std::u16string BstrToStringToNul(BSTR bstr) {
  if (bstr == nullptr) return {};
  const std::u16string_view all(bstr, SysStringLen(bstr));
  // Without a NUL, find gives npos and substr keeps the whole text.
  return std::u16string(all.substr(0, all.find(u'\0')));
}

}  // namespace platform

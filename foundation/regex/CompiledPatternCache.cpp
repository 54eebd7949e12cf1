#include "foundation/regex/CompiledPatternCache.h"

#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "std::u16string bytes are handed to the library as UTF-16LE");

CompiledPattern::~CompiledPattern() { onig_free(reg_); }

CompiledPatternCache& CompiledPatternCache::Instance() {
  static CompiledPatternCache cache;
  return cache;
}

CompiledPatternCache::CompiledPatternCache() {
  OnigEncoding encodings[] = {ONIG_ENCODING_SJIS, ONIG_ENCODING_UTF16_LE};
  onig_initialize(encodings, 2);
}

CompiledPatternCache::~CompiledPatternCache() {
  entries_.clear();
  onig_end();
}

std::size_t CompiledPatternCache::KeyHash::operator()(const KeyView& k) const {
  // Eight bytes per step, each mixed in by a multiply: the whole pattern
  // counts (patterns built around a name differ only in their middle) at a
  // fraction of a byte-wise hash's cost.
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
  const std::u16string_view t = k.text;
  std::uint64_t h = (t.size() * kMul) ^ static_cast<std::uint64_t>(k.options);
  std::size_t i = 0;
  for (; i + 4 <= t.size(); i += 4) {
    std::uint64_t w;
    std::memcpy(&w, t.data() + i, sizeof w);
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  }
  for (; i < t.size(); ++i) {
    h = (h ^ t[i]) * kMul;
    h ^= h >> 29;
  }
  return static_cast<std::size_t>(h);
}

CompileResult CompiledPatternCache::Compile(std::u16string_view pattern, OnigOptionType options) {
  std::lock_guard lock(mutex_);
  if (auto it = entries_.find(KeyView{pattern, options}); it != entries_.end()) return {it->second, {}};

  const auto* begin = reinterpret_cast<const OnigUChar*>(pattern.data());
  const auto* end = begin + pattern.size() * sizeof(char16_t);
  OnigRegex reg = nullptr;
  OnigErrorInfo info{};
  int rc = onig_new(&reg, begin, end, options, ONIG_ENCODING_UTF16_LE, ONIG_SYNTAX_RUBY, &info);
  if (rc != ONIG_NORMAL) {
    // The buffer holds the library's longest message and its terminator.
    OnigUChar buf[ONIG_MAX_ERROR_MESSAGE_LEN + 1] = {};
    onig_error_code_to_str(buf, rc, &info);
    // The library writes its messages in ASCII (pattern characters escaped).
    std::u16string message;
    for (const OnigUChar* p = buf; *p != 0; ++p) message.push_back(static_cast<char16_t>(*p));
    if (message.empty()) message = u"invalid pattern";
    return {nullptr, std::move(message)};
  }
  auto compiled = std::make_shared<const CompiledPattern>(reg);
  if (entries_.size() >= kMaxEntries) entries_.clear();
  entries_.emplace(Key{std::u16string(pattern), options}, compiled);
  return {std::move(compiled), {}};
}

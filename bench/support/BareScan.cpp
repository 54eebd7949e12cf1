// bench/support/BareScan.cpp
#include "bench/support/BareScan.h"

#include <oniguruma.h>

// Compiles one UTF-16LE pattern and walks it over a text to count matches, reusing a single region
// for every search. Oniguruma addresses bytes, so code-unit lengths are doubled throughout. Count
// passes the regex on unchecked, so ok() must be true first.
struct BareScan::Impl {
  OnigRegex reg = nullptr;
  OnigRegion* region = nullptr;
};

BareScan::BareScan(const std::u16string& pattern) : impl_(std::make_unique<Impl>()) {
  OnigEncoding encodings[] = {ONIG_ENCODING_UTF16_LE};
  onig_initialize(encodings, 1);
  const auto* p = reinterpret_cast<const OnigUChar*>(pattern.data());
  OnigErrorInfo info;
  if (onig_new(&impl_->reg, p, p + pattern.size() * 2, ONIG_OPTION_NONE, ONIG_ENCODING_UTF16_LE,
               ONIG_SYNTAX_RUBY, &info) != ONIG_NORMAL)
    impl_->reg = nullptr;
  impl_->region = onig_region_new();
}

BareScan::~BareScan() {
  onig_region_free(impl_->region, 1);
  if (impl_->reg) onig_free(impl_->reg);
}

bool BareScan::ok() const { return impl_->reg != nullptr; }

long BareScan::Count(const std::u16string& text) {
  const auto* str = reinterpret_cast<const OnigUChar*>(text.data());
  const auto* end = str + text.size() * 2;
  const OnigUChar* start = str;
  long n = 0;
  while (onig_search(impl_->reg, str, end, start, end, impl_->region, ONIG_OPTION_NONE) >= 0) {
    ++n;
    const OnigUChar* matchEnd = str + impl_->region->end[0];
    // Offsets in the region are bytes. An empty match would be found again forever, so the start
    // moves one code unit (2 bytes) on; after an empty match at the text's end that passes `end`
    // and stops the loop.
    start = matchEnd > str + impl_->region->beg[0] ? matchEnd : matchEnd + 2;
    if (start > end) break;
  }
  return n;
}

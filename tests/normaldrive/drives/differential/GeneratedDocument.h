// tests/normaldrive/drives/differential/GeneratedDocument.h - the generated applications the differential tests compare on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bench/gen/PatentDocGenerator.h"

/// One generated application: the generator's seed, about how many
/// characters, and whether its numerals are full width.
struct GeneratedDocument {
  std::uint64_t seed;
  std::size_t chars;
  bool fullWidth;
};

/// The application `d` describes.
inline vnbench::GeneratedApplication Generate(const GeneratedDocument& d) {
  vnbench::PatentDocOptions options;
  options.Seed = d.seed;
  options.TargetChars = d.chars;
  options.FullWidthNumerals = d.fullWidth;
  return vnbench::GeneratePatentApplication(options);
}

// bench/gen/PatentDocGenerator.h - seeded generator of realistic Japanese patent applications for benchmarks.
//
// Benchmarks need large documents that look like what the add-in works on:
// a description with headed fields and 【０００１】 paragraphs, element names
// followed by reference numerals (符号) at a realistic density, demonstratives
// (前記, 当該, この, その), a 【符号の説明】 list, claims that cite earlier
// claims, and an abstract. The generator is deterministic: the same options
// give the same text on every machine and compiler (it uses its own PRNG, not
// the standard distributions, whose results differ between libraries).
//
//   vnbench::PatentDocOptions options;
//   options.TargetChars = 1'000'000;
//   vnbench::GeneratedApplication doc = vnbench::GeneratePatentApplication(options);
//   // doc.Text: paragraphs separated by "\r", as the word processor holds them
//
// Each call owns its state, so calls may run on several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vnbench {

/// What to generate. Every field has a working default.
struct PatentDocOptions {
  /// Seed of the generator; the same seed gives the same text.
  uint64_t Seed = 20240601;
  /// Wanted length in UTF-16 code units. The text comes out within a few
  /// hundred code units above it (it ends at a paragraph boundary).
  std::size_t TargetChars = 200'000;
  /// Number of claims; 0 chooses one per 5,000 characters (at least 5).
  int Claims = 0;
  /// Number of distinct elements (element name + reference numeral); 0
  /// chooses one per 2,000 characters (at least 12, at most 400).
  int Elements = 0;
  /// Write reference numerals in full-width digits (１０) rather than ASCII (10).
  bool FullWidthNumerals = true;
};

/// One element of the generated invention.
struct GeneratedElement {
  std::u16string Name;     ///< element name, e.g. u"支持部材"
  std::u16string Numeral;  ///< its reference numeral as written, e.g. u"２０"
};

/// The generated document and what was put into it.
struct GeneratedApplication {
  std::u16string Text;                    ///< paragraphs separated by u'\r'
  std::vector<GeneratedElement> Elements; ///< every element used, in numeral order
  int ClaimCount = 0;                     ///< claims written
  int ParagraphCount = 0;                 ///< 【ｎｎｎｎ】 paragraphs written
};

/// Generates one application. Deterministic in the options.
[[nodiscard]] GeneratedApplication GeneratePatentApplication(const PatentDocOptions& options);

}  // namespace vnbench

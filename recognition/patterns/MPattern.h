// recognition/patterns/MPattern.h - CMPattern, the pattern set: 42 named regular-expression texts.
//
// The texts from which every recogniser of reference numerals, element
// names, ordinals and demonstratives takes its patterns: literal defaults
// (stored by the constructor), base patterns (stored by PatternInit_EDE and
// extended by the user's words at the marker "@~@^@"), and composed patterns
// (built by PatternInit from the others; empty until it runs).
//
// This is the plain class; the COM face IMPattern wraps it, one getter and
// one putter per property in dispid order (see MPatternProperties.h):
//
//   CMPattern p;                       // literal defaults + base patterns
//   p.put_GuardCommon(spliced);        // the user's words replace the marker
//   p.PatternInit();                   // compose
//   std::u16string g = p.get_FugouGMatchPtn();
//
// Putters store the text up to its first U+0000 and validate nothing;
// nothing is recomposed until the next PatternInit. Every member gives only
// std::bad_alloc. Not thread-safe (one apartment thread).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "kernel/api/MPatternProperties.h"

/// Where the splice of the user's words puts further alternatives into
/// GuardCommon, NotElm, NotElmAfter and NotFugouButElm. While a text holds
/// it, the alternative that carries it cannot match ("^" between two "@").
inline constexpr char16_t kEdeSpliceMarker[] = u"@~@^@";

/// The dispids of IMPattern: one per property, and the two methods.
enum class MPatternDispid : int {
#define VN_MPATTERN_ENUM(name, id) name = id,
  VN_MPATTERN_PROPERTIES(VN_MPATTERN_ENUM)
#undef VN_MPATTERN_ENUM
  PatternInit = 0x1d,
  PatternInit_EDE = 0x2c,
};

class CMPattern {
 public:
  /// Number of pattern properties.
  static constexpr std::size_t kPropertyCount = 42;

  /// All texts empty, then the 19 literal defaults, then PatternInit_EDE.
  CMPattern();

  // ---- Named accessors, one pair per property in dispid order:
  //   std::u16string get_Name() const;          a copy of the stored text
  //   void put_Name(std::u16string_view text);  stores text up to its first U+0000
#define VN_MPATTERN_ACCESSORS(name, id)                                     \
  [[nodiscard]] std::u16string get_##name() const { return Get(MPatternDispid::name); } \
  void put_##name(std::u16string_view text) { Put(MPatternDispid::name, text); }
  VN_MPATTERN_PROPERTIES(VN_MPATTERN_ACCESSORS)
#undef VN_MPATTERN_ACCESSORS

  /// The text of the property with this dispid. A dispid that names no
  /// property (the two methods, or any other number) gives "".
  [[nodiscard]] std::u16string Get(MPatternDispid id) const;
  /// Stores text up to its first U+0000 into the property with this dispid.
  /// Returns false, storing nothing, when the dispid names no property.
  bool Put(MPatternDispid id, std::u16string_view text);
  /// True when the dispid names one of the 42 properties.
  [[nodiscard]] static bool IsProperty(MPatternDispid id);
  /// The property's name ("FugouMatchPtn"), or "" for a dispid that names none.
  [[nodiscard]] static std::u16string_view PropertyName(MPatternDispid id);

  /// Builds the 14 composed properties from the pieces, templates and base
  /// patterns, in a fixed order of 14 steps (each step stores its result
  /// before the next reads it). Changes no piece, template or base pattern;
  /// overwrites whatever the composed properties held. Running it twice on
  /// unchanged pieces gives identical texts.
  void PatternInit();

  /// Stores the eight base patterns (GuardCommon, GuardCommon_RepChar, NotElm,
  /// NotElm_RepChar, NotElmAfter, NotElmAfter_RepChar, NotFugouButElm,
  /// ElementTerminate) with their built-in texts, undoing a splice. Changes
  /// no other property and recomposes nothing.
  void PatternInit_EDE();

 private:
  // Member text of a group: first (or "@F" when first is empty) followed by
  // the range tail GroupPtn_WholePtn.
  [[nodiscard]] std::u16string BuildGroupPtn(const std::u16string& first) const;
  // A numeral group: FugouG_WholePtn filled with first and FugouMatchPtn.
  [[nodiscard]] std::u16string BuildFugouGMatchPtn(const std::u16string& first) const;
  // An ordinal group: DaiG_WholePtn filled with first and DaiPtn, every "第"
  // made optional, then the first two characters replaced by "第".
  [[nodiscard]] std::u16string BuildDaiGMatchPtn(const std::u16string& first) const;
  // A group of plain numbers: FugouG_WholePtn filled with NumDigitPtn.
  [[nodiscard]] std::u16string BuildNumDigitMatchPtn() const;
  // The right end of an element-name context, made from NotElm.
  [[nodiscard]] std::u16string BuildRightTerminatePtn() const;
  // Fills a template's slots "@G1", "@G2", "@C", "@D", "@F" in that order.
  [[nodiscard]] std::u16string FillTemplate(const std::u16string& templ, const std::u16string& first,
                                            const std::u16string& member) const;

  [[nodiscard]] const std::u16string& Ref(MPatternDispid id) const;
  std::u16string& Ref(MPatternDispid id);

  std::array<std::u16string, kPropertyCount> texts_;
};

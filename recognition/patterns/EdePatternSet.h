// recognition/patterns/EdePatternSet.h - the 22 pattern texts one recognition operation works with.
//
// A plain value: the caller fills it once per operation from the pattern set
// (CVarnoke::LoadPatternsFromMPattern copies the 22 properties of the same
// names, in field order) and hands it by reference to the engine. It never
// refers back to the pattern object, so later changes there do not reach a
// filled record. Copying copies the 22 strings.
//
// Some fields are fragments, not whole patterns: FugouCharMatchPtn and
// DashPtn are wrapped as "[" + text + "]", NotFugouButElm loses its first
// three characters ("^.*"), NotFugouButElm_mod its enclosing parentheses.
//
// The element-name engine compiles the patterns it derives from a record
// once and keeps them with the record (EngineCache): copies share them, and
// any change of a field lets them go, so they always belong to the fields.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>

class EdeEnginePatterns;

/// The 22 fields, in their fixed order: X(Name, index).
#define VN_EDE_PATTERN_FIELDS(X)               \
  X(FugouGMatchPtn, 0)                         \
  X(NotElmAfterRepFugouCharMatchPtn, 1)        \
  X(NotFugouButElm, 2)                         \
  X(FugouMatchPtn, 3)                          \
  X(FugouCharMatchPtn, 4)                      \
  X(PluralFugouAfter, 5)                       \
  X(GuardCommon, 6)                            \
  X(GuardCommon_RepChar, 7)                    \
  X(GuardCommonRepGuardPluralDaiG, 8)          \
  X(GuardCommonRepGuardSingle, 9)              \
  X(NotFugouButElm_mod, 10)                    \
  X(NotElmRepFugouCharMatchPtn, 11)            \
  X(NotElmRepNull, 12)                         \
  X(NotElmOneChar, 13)                         \
  X(DaiGMatchPtn, 14)                          \
  X(DashPtn, 15)                               \
  X(ShijigoStrNotClose, 16)                    \
  X(ShijigoStrClose, 17)                       \
  X(DaiPtn, 18)                                \
  X(ShijigoFugouhyouCheck, 19)                 \
  X(NumDigitMatchPtn, 20)                      \
  X(NumDigitPtn, 21)

class EdePatternSet {
 public:
  /// Number of fields.
  static constexpr std::size_t kFieldCount = 22;

  /// All 22 fields empty.
  EdePatternSet() = default;
  /// Copy and assignment copy all 22 fields in order.
  EdePatternSet(const EdePatternSet&) = default;
  EdePatternSet& operator=(const EdePatternSet&) = default;
  EdePatternSet(EdePatternSet&&) noexcept = default;
  EdePatternSet& operator=(EdePatternSet&&) noexcept = default;

  /// Sets all 22 fields to "".
  void Init();
  /// The same as Init, for enclosing objects' constructors and resets.
  void InitForward() { Init(); }
  /// Assigns all 22 fields of other (copy construction by another name).
  void Copy(const EdePatternSet& other) { *this = other; }

  // ---- Accessors, one pair per field:
  //   std::u16string GetName() const;     a copy of the field
  //   void SetName(std::u16string text);  stores the text
#define VN_EDE_FIELD_ACCESSORS(name, index)                           \
  [[nodiscard]] std::u16string Get##name() const { return name##_; } \
  void Set##name(std::u16string text) {                               \
    name##_ = std::move(text);                                        \
    engine_.reset();                                                  \
  }
  VN_EDE_PATTERN_FIELDS(VN_EDE_FIELD_ACCESSORS)
#undef VN_EDE_FIELD_ACCESSORS

  /// Field by its index 0..21 (the fixed order above); "" for any other index.
  [[nodiscard]] std::u16string GetField(std::size_t index) const;
  /// Stores into field index 0..21; returns false, storing nothing, otherwise.
  bool SetField(std::size_t index, std::u16string text);
  /// The field's name ("FugouGMatchPtn"), or "" for an index beyond the fields.
  [[nodiscard]] static const char* FieldName(std::size_t index);

  /// Field-by-field equality (what the engine keeps does not count).
  bool operator==(const EdePatternSet& other) const;

  /// What the element-name engine made of these fields, or null before its
  /// first use and after any field changed. Kept by the engine (one thread).
  [[nodiscard]] const std::shared_ptr<EdeEnginePatterns>& EngineCache() const { return engine_; }
  void SetEngineCache(std::shared_ptr<EdeEnginePatterns> engine) const { engine_ = std::move(engine); }

 private:
#define VN_EDE_FIELD_MEMBER(name, index) std::u16string name##_;
  VN_EDE_PATTERN_FIELDS(VN_EDE_FIELD_MEMBER)
#undef VN_EDE_FIELD_MEMBER
  mutable std::shared_ptr<EdeEnginePatterns> engine_;
};

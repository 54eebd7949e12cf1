// bench/support/BareScan.h - one plain Oniguruma scan for every match of a pattern: the floor the benches compare with.
//
// Kept apart from the benches so that Oniguruma's header never meets the
// test framework's <regex.h>.
#pragma once

#include <memory>
#include <string>

class BareScan {
 public:
  /// Compiles `pattern` (Ruby syntax, UTF-16LE) once.
  explicit BareScan(const std::u16string& pattern);
  ~BareScan();
  BareScan(const BareScan&) = delete;
  BareScan& operator=(const BareScan&) = delete;

  /// False when the pattern did not compile.
  [[nodiscard]] bool ok() const;
  /// The number of matches in `text`, each search starting where the last
  /// match ended (one character on after an empty one).
  long Count(const std::u16string& text);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// foundation/regex/CompiledPatternCache.h - compiled Oniguruma patterns, shared by every CRegex of the module.
//
// Recognisers compile the same few dozen patterns thousands of times per
// document; compiling each (pattern text, options) once and keeping it makes
// that free. The cache also starts the library once (UTF-16LE and Shift_JIS)
// and ends it when the module unloads. Internal to foundation/regex.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include <oniguruma.h>

/// One compiled pattern. Owns the library's handle; not copyable because the
/// handle can be freed only once.
class CompiledPattern {
 public:
  explicit CompiledPattern(OnigRegex reg) : reg_(reg) {}
  ~CompiledPattern();
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;

  [[nodiscard]] OnigRegex Get() const { return reg_; }

 private:
  OnigRegex reg_;
};

/// Result of a compile: the pattern, or the library's error message.
struct CompileResult {
  std::shared_ptr<const CompiledPattern> Pattern;  ///< null when compiling failed
  std::u16string Error;                            ///< "" on success
};

class CompiledPatternCache {
 public:
  /// The module's cache; starts the library on first use.
  static CompiledPatternCache& Instance();

  /// Compiles pattern (Ruby syntax, UTF-16LE) with options, or returns the
  /// cached compile. The pattern must hold no U+0000. The returned pointer
  /// keeps the compiled pattern alive even if the cache later drops it.
  /// Failures are not cached; Error then holds the library's message.
  /// Thread-safe.
  CompileResult Compile(std::u16string_view pattern, OnigOptionType options);

  ~CompiledPatternCache();
  CompiledPatternCache(const CompiledPatternCache&) = delete;
  CompiledPatternCache& operator=(const CompiledPatternCache&) = delete;

 private:
  CompiledPatternCache();

  // Bound on the entries; when reached, the cache starts afresh (patterns in
  // use stay alive through their shared pointers).
  static constexpr std::size_t kMaxEntries = 1024;

  // Keys are looked up by view, without a copy: patterns run to a thousand
  // units and are looked up thousands of times per activation.
  struct KeyView {
    std::u16string_view text;
    OnigOptionType options;
  };
  struct Key {
    std::u16string text;
    OnigOptionType options;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.options}); }
  };
  struct KeyEqual {
    using is_transparent = void;
    static KeyView View(const Key& k) { return {k.text, k.options}; }
    static KeyView View(const KeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a).options == View(b).options && View(a).text == View(b).text;
    }
  };

  std::mutex mutex_;
  std::unordered_map<Key, std::shared_ptr<const CompiledPattern>, KeyHash, KeyEqual> entries_;
};

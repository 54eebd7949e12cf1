// claims/wording/WordingText.h - small text tools shared by the parts of the claim wording engine.
#pragma once

#include <string>

/// Every match of `pattern` (compiled with the multiline option) replaced by
/// `replacement` ("$1" stands for group 1). When nothing is replaced - no
/// match, a pattern that does not compile, a search the library stops - the
/// text comes back unchanged, so an error marker never reaches a document.
[[nodiscard]] std::u16string RegexReplaceOrKeep(const std::u16string& pattern,
                                                const std::u16string& text,
                                                const std::u16string& replacement);

/// A replacement template that inserts `text` as it stands: "\" and "$" are
/// escaped when the text holds a "$" (a template without "$" is copied
/// unchanged by the replace operation).
[[nodiscard]] std::u16string LiteralReplacement(const std::u16string& text);

/// Group 1 of the first match of `pattern` in `text`; "" when it does not
/// match (or does not compile).
[[nodiscard]] std::u16string FirstGroup(const std::u16string& pattern, const std::u16string& text);

/// True when `pattern` matches somewhere in `text`.
[[nodiscard]] bool Matches(const std::u16string& pattern, const std::u16string& text);

/// True when `text` ends with `tail`.
[[nodiscard]] bool EndsWith(const std::u16string& text, const std::u16string& tail);

// normaldrive/search/PreFoundPattern.h - the already-found alternation that makes a drive's next search pass over what it offered.
//
// Two forms, never mixed in one string; entries are RegexEscape'd texts in
// the order they were added:
//   plain     "(?:e1|e2|...|en)"    kept by PreFoundPtnAdd
//   repeated  "(?:e1|e2|...|en)*"   built by BuildPreFoundPtn
//
//   std::u16string pre;
//   PreFoundPtnAdd(pre, u"装置10");    // true,  pre == "(?:装置10)"
//   PreFoundPtnAdd(pre, u"装置10");    // false, unchanged
//   PreFoundPtnAdd(pre, u"ケース20");  // true,  pre == "(?:装置10|ケース20)"
#pragma once

#include <string>
#include <string_view>

/// Adds the escaped `text` to the plain-form `pattern` and returns true, or
/// returns false and leaves `pattern` as it is when that entry is already
/// there. The presence test reads the pattern with every ":" and ")" turned
/// into "|", so an entry holding ":" or ")" is never recognised as present
/// and is added again each time (a repeated alternative changes no match).
/// On std::bad_alloc the pattern is unchanged.
bool PreFoundPtnAdd(std::u16string& pattern, std::u16string_view text);

/// The repeated-form `pattern` with the escaped `text` appended as a further
/// entry (no test for an entry already present); "(?:" + escaped + ")*" for
/// an empty pattern. The argument is not changed.
[[nodiscard]] std::u16string BuildPreFoundPtn(std::u16string_view pattern, std::u16string_view text);

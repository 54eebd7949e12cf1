// normaldrive/drives/HitStarts.cpp - where the hits of the normal drive's element search pattern can begin.
#include "normaldrive/drives/HitStarts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

constexpr std::size_t kTopLevel = std::u16string_view::npos;

// The groups and alternation bars of a pattern, as the library reads them.
struct Outline {
  std::unordered_map<std::size_t, std::size_t> closeOf;  // "(" index -> its ")" index
  std::vector<std::pair<std::size_t, std::size_t>> bars;  // "|" index, "(" index of its group
};

bool IsOptionLetter(char16_t c) {
  return c == u'i' || c == u'm' || c == u'x' || c == u'a' || c == u'u' || c == u'd' || c == u'l' ||
         c == u'-' || c == u'^' || c == u'W' || c == u'D' || c == u'S' || c == u'P' || c == u'y' ||
         c == u'I' || c == u'L';
}

// The index just past the class that opens at `at`, or nullopt when the
// class is not read for sure.
std::optional<std::size_t> SkipClass(std::u16string_view p, std::size_t at) {
  int depth = 0;
  std::size_t i = at;
  while (i < p.size()) {
    const char16_t c = p[i];
    if (c == u'\\') {
      if (i + 1 >= p.size()) return std::nullopt;
      i += 2;
      continue;
    }
    if (c == u'[') {
      ++depth;
      ++i;
      if (i < p.size() && p[i] == u'^') ++i;
      if (i < p.size() && p[i] == u']') return std::nullopt;  // "]" as a member: left alone
      continue;
    }
    if (c == u']' && --depth == 0) return i + 1;
    ++i;
  }
  return std::nullopt;
}

std::optional<Outline> Read(std::u16string_view p) {
  Outline o;
  std::vector<std::size_t> open;
  std::size_t i = 0;
  while (i < p.size()) {
    const char16_t c = p[i];
    if (c == u'\0') return std::nullopt;
    if (c == u'\\') {
      if (i + 1 >= p.size() || p[i + 1] == u'G' || p[i + 1] == u'\0') return std::nullopt;
      std::size_t next = i + 2;
      // \x{..}, \p{..}, \k<..>, \g<..>: their braces and names hold no syntax.
      if (next < p.size() && (p[next] == u'{' || p[next] == u'<')) {
        const char16_t closer = p[next] == u'{' ? u'}' : u'>';
        const std::size_t end = p.find(closer, next);
        if (end == std::u16string_view::npos) return std::nullopt;
        if (p.substr(next, end - next).find_first_of(u"()[]|\\") != std::u16string_view::npos)
          return std::nullopt;
        next = end + 1;
      }
      i = next;
      continue;
    }
    if (c == u'[') {
      const std::optional<std::size_t> end = SkipClass(p, i);
      if (!end) return std::nullopt;
      i = *end;
      continue;
    }
    if (c == u'(') {
      if (i + 2 < p.size() && p[i + 1] == u'?' && (p[i + 2] == u'#' || IsOptionLetter(p[i + 2])))
        return std::nullopt;  // a comment or options that may change how the rest reads
      open.push_back(i);
    } else if (c == u')') {
      if (open.empty()) return std::nullopt;
      o.closeOf[open.back()] = i;
      open.pop_back();
    } else if (c == u'|') {
      o.bars.emplace_back(i, open.empty() ? kTopLevel : open.back());
    }
    ++i;
  }
  if (!open.empty()) return std::nullopt;
  return o;
}

bool IsQuantifier(char16_t c) { return c == u'?' || c == u'*' || c == u'+' || c == u'{'; }

}  // namespace

bool HitsBeginWithTexts(std::u16string_view pattern, std::u16string_view w, std::u16string_view q,
                        bool elementOnly) {
  const std::optional<Outline> o = Read(pattern);
  if (!o || !pattern.ends_with(w)) return false;
  if (q.empty()) return pattern == w;

  // q + "..." + "|" + w, the bar in front of w the only top-level one.
  if (pattern.size() < w.size() + 1) return false;
  const std::size_t lastBar = pattern.size() - w.size() - 1;
  for (const auto& [at, group] : o->bars)
    if (group == kTopLevel && at != lastBar) return false;
  if (pattern[lastBar] != u'|') return false;

  auto closes = [&](std::size_t open, std::size_t close) {
    const auto it = o->closeOf.find(open);
    return it != o->closeOf.end() && it->second == close;
  };
  if (elementOnly) {
    // q, then the terminator group: q is the first item and carries no quantifier.
    return pattern.starts_with(q) && q.size() < lastBar && closes(0, q.size() - 1) &&
           !IsQuantifier(pattern[q.size()]);
  }
  // "(?:" + q + "(?!" ...: a group that begins with q, has no alternative of
  // its own and carries no quantifier.
  const std::u16string head = u"(?:" + std::u16string(q) + u"(?!";
  if (!pattern.starts_with(head) || !closes(3, 3 + q.size() - 1)) return false;
  const auto first = o->closeOf.find(0);
  if (first == o->closeOf.end() || first->second >= lastBar) return false;
  for (const auto& [at, group] : o->bars)
    if (group == 0) return false;
  return !IsQuantifier(pattern[first->second + 1]);
}

bool AnswersChangeOnlyWhereEntriesBegin(std::u16string_view pattern, std::u16string_view w,
                                        std::u16string_view q, bool elementOnly) {
  if (!HitsBeginWithTexts(pattern, w, q, elementOnly)) return false;
  if (pattern.find(u"\\g") != std::u16string_view::npos) return false;
  if (q.empty()) return true;
  const std::size_t at = elementOnly ? 0 : 3;  // HitsBeginWithTexts: q opens the pattern or its first group
  return pattern.find(q, at + 1) == std::u16string_view::npos;
}

HitStartFinder::HitStartFinder(std::u16string text) : text_(std::move(text)) {}

std::vector<std::int64_t> HitStartFinder::Occurrences(const std::u16string& t) {
  std::vector<std::int64_t> out;
  if (t.empty()) return out;
  for (const std::int64_t p : PositionsOf(t[0])) {
    const std::size_t at = static_cast<std::size_t>(p);
    if (t.size() > text_.size() - at) break;  // the positions ascend
    // The second unit first: most places of a common first character fail there.
    if (t.size() >= 2 && text_[at + 1] != t[1]) continue;
    if (std::u16string_view(text_).substr(at, t.size()) == t) out.push_back(p);
  }
  return out;
}

const std::vector<std::int64_t>& HitStartFinder::PositionsOf(char16_t c) {
  auto [it, added] = positions_.try_emplace(c);
  if (added) {
    // 64 units at a time compared into flags (a loop the compiler turns into
    // vector compares), looked at one by one only when one is set: a
    // document of a million units is read at memory speed rather than
    // restarted at every occurrence.
    std::vector<std::int64_t>& out = it->second;
    const char16_t* t = text_.data();
    const std::size_t n = text_.size();
    constexpr std::size_t kBlock = 64;
    unsigned char same[kBlock];
    std::size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
      for (std::size_t j = 0; j < kBlock; ++j) same[j] = t[i + j] == c;
      std::uint64_t any = 0;
      for (std::size_t k = 0; k < kBlock; k += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, same + k, sizeof w);
        any |= w;
      }
      if (any == 0) continue;
      for (std::size_t j = 0; j < kBlock; ++j)
        if (same[j]) out.push_back(static_cast<std::int64_t>(i + j));
    }
    for (; i < n; ++i)
      if (t[i] == c) out.push_back(static_cast<std::int64_t>(i));
  }
  return it->second;
}

std::vector<std::int64_t> HitStartFinder::Starts(const std::vector<std::u16string>& texts,
                                                 std::size_t limit) {
  limit = std::min(limit, text_.size());
  std::vector<std::int64_t> out;
  std::vector<char16_t> firsts;
  for (const std::u16string& t : texts)
    if (!t.empty() && std::find(firsts.begin(), firsts.end(), t[0]) == firsts.end())
      firsts.push_back(t[0]);
  for (const char16_t c : firsts) {
    for (const std::int64_t p : PositionsOf(c)) {
      const std::size_t at = static_cast<std::size_t>(p);
      if (at >= limit) break;
      for (const std::u16string& t : texts) {
        if (!t.empty() && t[0] == c && t.size() <= limit - at &&
            std::u16string_view(text_).substr(at, t.size()) == t) {
          out.push_back(p);
          break;
        }
      }
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

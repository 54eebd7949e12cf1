/*
 * Searches, tests and rewrites UTF-16 text with Oniguruma and keeps the matches of a collecting
 * search in matches_, where the accessors read them. A pattern arrives as text, resolved through a
 * one-entry memo and then the shared CompiledPatternCache, or as a PreparedPattern that already
 * holds its compiled form; the two ways share the methods ending in "With". Collecting searches
 * clear matches_ first and set aborted_ when the library stops early, while the tests touch
 * neither. Results, memo and scratch memory are overwritten in place, so one CRegex serves one
 * search at a time.
 */
#include "foundation/regex/Regex.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "foundation/regex/CompiledPatternCache.h"
#include "foundation/regex/SearchLimits.h"
#include "foundation/regex/UnitScan.h"
#include "foundation/regex/ReplaceTemplate.h"
#include "foundation/strings/Surrogates.h"

namespace {

// Texts and patterns end at their first U+0000.
std::u16string_view UpToNul(const std::u16string& s) {
  // The result is a view into s, so s must outlive every use of it.
  const std::u16string_view v(s);
  return v.substr(0, unit_scan::FindEither(v, u'\0', u'\0'));
}

const OnigUChar* Bytes(std::u16string_view s) {
  // The library addresses text in bytes, so each position passed to it or read back from it is
  // scaled by two: code unit 3 is byte 6.
  return reinterpret_cast<const OnigUChar*>(s.data());
}

// Code units from position pos to the start of the next character: 2 for a
// surrogate pair, else 1.
size_t CharWidthAt(std::u16string_view text, size_t pos) {
  // The bound on pos + 1 comes first, so a high surrogate that ends the text is counted as one
  // unit and nothing behind the text is read.
  if (pos + 1 < text.size() && utf16::IsHighSurrogate(text[pos]) && utf16::IsLowSurrogate(text[pos + 1])) {
    return 2;
  }
  return 1;
}

struct RegionDeleter {
  // The second argument 1 frees the region itself along with its offset arrays; 0 would free only
  // the arrays.
  void operator()(OnigRegion* r) const { onig_region_free(r, 1); }
};
using RegionPtr = std::unique_ptr<OnigRegion, RegionDeleter>;

struct MatchParamDeleter {
  void operator()(OnigMatchParam* p) const { onig_free_match_param(p); }
};
using MatchParamPtr = std::unique_ptr<OnigMatchParam, MatchParamDeleter>;

// Appends the match in `region` as one MatchSet.
void AppendMatch(const OnigRegion& region, std::u16string_view text, std::vector<MatchSet>& out) {
  // The record is built inside the vector, so m stays valid only until the next append to out.
  MatchSet& m = out.emplace_back();
  for (int g = 0; g < region.num_regs; ++g) {
    // Push an empty record and fill it in place: one copy of the text.
    m.Groups.Push(MatchRec());
    const auto b = region.beg[g];
    const auto e = region.end[g];
    // A group that took no part in the match has offset -1: for "(a)|(b)" on "b", group 1 is
    // stored as -1, -1 and group 2 as 0, 2. A group that matched the empty text keeps real
    // offsets, so the offsets, not the text, tell the two apart.
    if (b < 0) {
      m.Groups.ItemAt(g).Set(-1, -1, u"");
    } else {
      // Begin and End stay in bytes, while the text is cut in code units: bytes 4 to 10 give units
      // 2 to 5.
      m.Groups.ItemAt(g).Set(b, e, text.substr(b / 2, (e - b) / 2));
    }
  }
  // Group 0 always takes part in a match, so beg[0] is not negative here. Unlike the group
  // offsets, CharIndex is in code units.
  m.CharIndex = static_cast<int64_t>(static_cast<size_t>(region.beg[0]) / 2);
}

// Where the next search of a global search starts after the match in
// `region`: its end, or one character further after an empty match. False
// after an empty match at the very end: the search is over.
bool NextSearchStart(const OnigRegion& region, std::u16string_view text, size_t& next) {
  const size_t matchBegin = static_cast<size_t>(region.beg[0]) / 2;
  const size_t matchEnd = static_cast<size_t>(region.end[0]) / 2;
  // A search may find an empty match right where the last match ended: "x*" on "xa" gives units 0
  // to 1, then empty matches at 1 and at 2.
  if (matchEnd > matchBegin) {
    next = matchEnd;
    return true;
  }
  if (matchBegin >= text.size()) return false;
  // Without this step an empty match would be found again at the same place forever. Stepping over
  // a whole surrogate pair keeps the next start on a character boundary.
  next = matchBegin + CharWidthAt(text, matchBegin);
  return true;
}

// Runs the search loop over text with a compiled pattern, counting every
// match in `count` and appending a MatchSet for the first `keep` of them.
// Returns the library's final result: ONIG_MISMATCH when the text was
// searched to its end, another negative code when it stopped.
int SearchLoop(OnigRegex reg, std::u16string_view text, bool global, size_t keep,
               OnigRegion* region, OnigMatchParam* mp, std::vector<MatchSet>& out, int64_t& count) {
  // The caller passes an empty out, because out.size() is what is compared with keep below.
  count = 0;

  // Room for one match per 16 code units up front: the pages are touched
  // only as matches arrive, and a long document is spared the repeated
  // copying of a doubling vector.
  if (global) out.reserve(std::min({text.size() / 16, size_t{1} << 20, keep}));

  const OnigUChar* str = Bytes(text);
  const OnigUChar* end = str + text.size() * sizeof(char16_t);
  size_t startUnit = 0;
  for (;;) {
    const OnigUChar* start = str + startUnit * sizeof(char16_t);
    // str stays at the beginning of the text and only start moves, so look-behind and "^" still
    // see what stands in front of a later start. Handing over a shortened text instead would make
    // every restart look like the beginning of the text.
    int r = onig_search_with_param(reg, str, end, start, end, region, ONIG_OPTION_NONE, mp);
    if (r < 0) return r;

    ++count;
    // Matches beyond keep are counted but not stored: with keep 2 and five matches, count ends at
    // 5 and out holds 2.
    if (out.size() < keep) AppendMatch(*region, text, out);
    // After one match a search that is not global is complete, and ONIG_MISMATCH is the value
    // callers read as "not aborted".
    if (!global) return ONIG_MISMATCH;
    if (!NextSearchStart(*region, text, startUnit)) return ONIG_MISMATCH;
  }
}

// The matches of SearchLoop in global mode, trying only the given starts
// with an anchored match each.
int MatchAtStartsLoop(OnigRegex reg, std::u16string_view text, const std::vector<int64_t>& starts,
                      OnigRegion* region, OnigMatchParam* mp, std::vector<MatchSet>& out, bool global) {

  const OnigUChar* str = Bytes(text);
  const OnigUChar* end = str + text.size() * sizeof(char16_t);
  size_t nextUnit = 0;  // where the search loop would start its next search
  // The starts must ascend: a start past the end of the text ends the loop, and one in front of
  // nextUnit is dropped. The outcome equals that of a global search only if every place where a
  // match begins is among them. With starts 0, 2, 5 and a match over units 0 to 3, start 2 is
  // skipped as covered and 5 is tried next.
  for (const int64_t s : starts) {
    if (s < 0 || static_cast<size_t>(s) < nextUnit) continue;
    const size_t at = static_cast<size_t>(s);
    if (at > text.size()) break;
    // The search loop steps whole characters: it never starts in a pair.
    if (utf16::InsidePair(text, at)) continue;
    // The whole text is passed with a separate position, so anchors and look-arounds see the real
    // surroundings, but the match has to begin exactly at that position.
    const int r = onig_match_with_param(reg, str, end, str + at * sizeof(char16_t), region,
                                        ONIG_OPTION_NONE, mp);
    if (r == ONIG_MISMATCH) continue;
    if (r < 0) return r;
    AppendMatch(*region, text, out);
    // Ends after the first match when not global, and after an empty match at the end of the text,
    // where no further start can count.
    if (!global || !NextSearchStart(*region, text, nextUnit)) break;
  }
  return ONIG_MISMATCH;
}

// MatchAtStartsLoop with the answers kept at the starts; `hits` receives the
// indexes of the starts whose kept match is a match of the search.
int MatchAtKeptStartsLoop(OnigRegex reg, std::u16string_view text, const std::vector<int64_t>& starts,
                          OnigRegion* region, OnigMatchParam* mp, std::vector<StartMatch>& kept,
                          std::vector<MatchSet>& matches, std::vector<size_t>& hits, int64_t& asked) {
  // kept runs parallel to starts, entry i answering for starts[i], so it needs at least as many
  // entries. The answers are reused without checking pattern or text; both must therefore be the
  // same as when kept was filled, and matches must still hold the records that kept points to.
  const OnigUChar* str = Bytes(text);
  const OnigUChar* end = str + text.size() * sizeof(char16_t);
  size_t nextUnit = 0;
  for (size_t i = 0; i < starts.size(); ++i) {
    const int64_t s = starts[i];
    // A start covered by an earlier match is passed over without being asked, so its entry stays
    // kUnknown and may be answered in a later call with other starts.
    if (s < 0 || static_cast<size_t>(s) < nextUnit) continue;
    const size_t at = static_cast<size_t>(s);
    if (at > text.size()) break;
    StartMatch& k = kept[i];
    // A start known to hold no match is passed over without reading the text.
    if (k.outcome == StartMatch::Outcome::kNone) continue;
    if (utf16::InsidePair(text, at)) continue;
    if (k.outcome == StartMatch::Outcome::kUnknown) {
      ++asked;
      const int r = onig_match_with_param(reg, str, end, str + at * sizeof(char16_t), region,
                                          ONIG_OPTION_NONE, mp);
      if (r == ONIG_MISMATCH) {
        k.outcome = StartMatch::Outcome::kNone;
        continue;
      }
      // When the library stops, this entry stays kUnknown, so a later call asks again instead of
      // taking the stop for a miss. Answers stored before it remain usable.
      if (r < 0) return r;
      // k.match is a 32-bit index into matches, so the size is checked before the append and the
      // narrowing below cannot wrap.
      if (matches.size() >= UINT32_MAX) throw std::bad_alloc();
      AppendMatch(*region, text, matches);
      k.match = static_cast<uint32_t>(matches.size() - 1);
      // begin and end are converted to code units here because, on a later call, region no longer
      // holds this match and the stepping below works from the kept values alone.
      k.begin = region->beg[0] / static_cast<int64_t>(sizeof(char16_t));
      k.end = region->end[0] / static_cast<int64_t>(sizeof(char16_t));
      // The outcome is set last, so an entry marked kMatch has its index and both ends filled even
      // if the append throws.
      k.outcome = StartMatch::Outcome::kMatch;
    }
    // Reached for fresh and for remembered matches alike, so hits lists the matches of this call
    // in text order, while matches also gathers those of other calls.
    hits.push_back(k.match);
    const size_t matchBegin = static_cast<size_t>(k.begin);
    const size_t matchEnd = static_cast<size_t>(k.end);
    if (matchEnd > matchBegin) {
      nextUnit = matchEnd;
    } else {
      if (matchBegin >= text.size()) break;
      nextUnit = matchBegin + CharWidthAt(text, matchBegin);
    }
  }
  return ONIG_MISMATCH;
}

}  // namespace

// The library resizes and clears the region at every search and resets the
// parameter's per-search state itself, so both serve one search after another.
struct CRegex::Scratch {
  RegionPtr region;
  MatchParamPtr param;

  // If only one of the two allocations succeeds, its smart pointer releases it when the exception
  // leaves the constructor. The parameter is initialised before the limit is set, since
  // initialising writes the defaults over every field.
  Scratch() : region(onig_region_new()), param(onig_new_match_param()) {
    if (!region || !param) throw std::bad_alloc();
    onig_initialize_match_param(param.get());
    onig_set_retry_limit_in_match_of_match_param(param.get(), kRegexRetryLimitInMatch);
  }

  // The parameter carrying the retry limits for a range of rangeUnits code units.
  OnigMatchParam* Param(size_t rangeUnits) {
    // This limit depends on the length of the text, so it is set anew before each use; otherwise a
    // search would run under the limit of the previous text. The limit per match is constant and
    // is set once in the constructor.
    onig_set_retry_limit_in_search_of_match_param(param.get(), RegexRetryLimitInSearch(rangeUnits));
    return param.get();
  }
};

PreparedPattern::PreparedPattern(const std::u16string& pattern) : PreparedPattern(pattern, ONIG_OPTION_NONE) {}

// A pattern that does not compile leaves compiled_ null and its error text is dropped. The methods
// that take a PreparedPattern then report no match; CheckRegexSyntax gives the message.
PreparedPattern::PreparedPattern(const std::u16string& pattern, unsigned options)
    : compiled_(CompiledPatternCache::Instance().Compile(UpToNul(pattern), options).Pattern) {}

PreparedPattern PreparedPattern::Multiline(const std::u16string& pattern) {
  // In Oniguruma this option lets "." match a line feed, so "a.b" matches "a", line feed, "b". It
  // does not change "^" and "$", which work by line in the Ruby syntax anyway.
  return PreparedPattern(pattern, ONIG_OPTION_MULTILINE);
}

int64_t PreparedPattern::CaptureGroups() const {
  // A result of 0 means either a pattern without captures or one that did not compile.
  return compiled_ ? onig_number_of_captures(compiled_->Get()) : 0;
}

// The instance is fetched and ignored, so whatever its first use sets up is done before this
// object creates a region or searches.
CRegex::CRegex() { CompiledPatternCache::Instance(); }

CRegex::Scratch& CRegex::Work() {
  // Made on first use, so a CRegex that never searches holds no library memory; afterwards every
  // search and test reuses it.
  if (!scratch_) scratch_ = std::make_unique<Scratch>();
  return *scratch_;
}

// Defined here rather than in the header because destroying scratch_ needs the complete type
// Scratch.
CRegex::~CRegex() = default;

CompileResult CRegex::Compile(std::u16string_view pattern, unsigned options) {
  // The last pattern compiled is kept: a recogniser that asks one pattern at
  // every place of a text then compares it once per place instead of
  // copying, hashing and locking for the module's cache.
  if (memo_ && memoOptions_ == options && memoPattern_ == pattern) return {memo_, {}};
  CompileResult compiled = CompiledPatternCache::Instance().Compile(pattern, options);
  // Only a success is remembered. A failed pattern goes back to the shared cache each time, which
  // supplies its error text, and the earlier memo stays valid for its own pattern and options.
  if (compiled.Pattern) {
    memoPattern_.assign(pattern);
    memoOptions_ = options;
    memo_ = compiled.Pattern;
  }
  return compiled;
}

// ---- Searches ----

void CRegex::Search(const std::u16string& pattern, const std::u16string& text, bool global,
                    bool multiline) {
  CompileResult compiled = Compile(
      UpToNul(pattern), multiline ? ONIG_OPTION_MULTILINE : ONIG_OPTION_NONE);
  SearchWith(compiled.Pattern.get(), UpToNul(text), global);
}

void CRegex::SearchWith(const CompiledPattern* compiled, std::u16string_view subject, bool global) {
  matches_.clear();
  aborted_ = false;
  // A pattern that did not compile looks like a search without matches: no results and aborted_
  // false.
  if (compiled == nullptr) return;
  int64_t count = 0;
  Scratch& work = Work();
  int r = SearchLoop(compiled->Get(), subject, global, SIZE_MAX, work.region.get(),
                     work.Param(subject.size()), matches_, count);
  // After an abort, the matches found before the stop stay in matches_, so a caller that needs the
  // full list has to check the flag too.
  aborted_ = (r != ONIG_MISMATCH);
}

int64_t CRegex::ExecuteFirst(const PreparedPattern& pattern, const std::u16string& text) {
  SearchWith(pattern.compiled_.get(), UpToNul(text), false);
  return static_cast<int64_t>(matches_.size());
}

int64_t CRegex::ExecuteGlobal(const PreparedPattern& pattern, const std::u16string& text) {
  SearchWith(pattern.compiled_.get(), UpToNul(text), true);
  return static_cast<int64_t>(matches_.size());
}

bool CRegex::Test(const PreparedPattern& pattern, const std::u16string& text) {
  // The test is for 0 or more because a match at the very beginning of the text gives position 0.
  return TestWith(pattern.compiled_.get(), UpToNul(text)) >= 0;
}

int64_t CRegex::CountGlobal(const std::u16string& pattern, const std::u16string& text,
                            int64_t keep) {
  matches_.clear();
  aborted_ = false;
  CompileResult compiled = Compile(UpToNul(pattern), ONIG_OPTION_NONE);
  if (!compiled.Pattern) return 0;
  int64_t count = 0;
  const std::u16string_view subject = UpToNul(text);
  Scratch& work = Work();
  const int r = SearchLoop(compiled.Pattern->Get(), subject, true,
                           keep > 0 ? static_cast<size_t>(keep) : 0, work.region.get(),
                           work.Param(subject.size()), matches_, count);
  aborted_ = (r != ONIG_MISMATCH);
  // After an abort this is the number of matches found up to the stop. The accessors reach only
  // the stored ones, so it is no valid upper bound for their index when it exceeds keep.
  return count;
}

int64_t CRegex::ExecuteGlobalAtStarts(const std::u16string& pattern, const std::u16string& text,
                                      const std::vector<int64_t>& starts) {
  return ExecuteGlobalAtStartsUncut(pattern, UpToNul(text), starts);
}

int64_t CRegex::ExecuteGlobalAtStartsUncut(const std::u16string& pattern, std::u16string_view text,
                                           const std::vector<int64_t>& starts) {
  // Only the pattern is cut at U+0000 here. The text is taken as given, and SearchedText yields
  // the cut view for a caller that wants to make the cut once and ask many times.
  CompileResult compiled = Compile(UpToNul(pattern), ONIG_OPTION_NONE);
  return AtStartsWith(compiled.Pattern.get(), text, starts);
}

int64_t CRegex::ExecuteGlobalAtStartsUncut(const PreparedPattern& pattern, std::u16string_view text,
                                           const std::vector<int64_t>& starts) {
  return AtStartsWith(pattern.compiled_.get(), text, starts);
}

int64_t CRegex::ExecuteFirstAtStartsUncut(const PreparedPattern& pattern, std::u16string_view text,
                                          const std::vector<int64_t>& starts) {
  return AtStartsWith(pattern.compiled_.get(), text, starts, false);
}

int64_t CRegex::AtStartsWith(const CompiledPattern* compiled, std::u16string_view text,
                             const std::vector<int64_t>& starts, bool global) {
  matches_.clear();
  aborted_ = false;
  if (compiled == nullptr) return 0;
  Scratch& work = Work();
  const int r = MatchAtStartsLoop(compiled->Get(), text, starts, work.region.get(),
                                  work.Param(text.size()), matches_, global);
  aborted_ = (r != ONIG_MISMATCH);
  return static_cast<int64_t>(matches_.size());
}

int64_t CRegex::ExecuteGlobalAtKeptStarts(const PreparedPattern& pattern, std::u16string_view text,
                                          const std::vector<int64_t>& starts, std::vector<StartMatch>& kept,
                                          std::vector<MatchSet>& matches, std::vector<std::size_t>& hits) {
  // The results go to the caller's vectors, so matches_ stays empty and the accessors have nothing
  // to read after this call.
  matches_.clear();
  hits.clear();
  aborted_ = false;
  if (!pattern.compiled_) return 0;
  Scratch& work = Work();
  int64_t asked = 0;
  const int r = MatchAtKeptStartsLoop(pattern.compiled_->Get(), text, starts, work.region.get(),
                                      work.Param(text.size()), kept, matches, hits, asked);
  aborted_ = (r != ONIG_MISMATCH);
  // This is the number of starts the library was asked about, not the number of matches, which is
  // hits.size(). It is 0 when every start was already answered or covered.
  return asked;
}

std::u16string_view CRegex::SearchedText(std::u16string_view text) {
  return text.substr(0, unit_scan::FindEither(text, u'\0', u'\0'));
}

int64_t CRegex::SearchFront(const std::u16string& pattern, const std::u16string& text,
                            bool global, bool multiline) {
  Search(pattern, text, global, multiline);
  return static_cast<int64_t>(matches_.size());
}

int64_t CRegex::ExecuteGlobal(const std::u16string& pattern, const std::u16string& text) {
  return SearchFront(pattern, text, true, false);
}

int64_t CRegex::ExecuteGlobalRaw(const std::u16string& pattern, const std::u16string& text) {
  return SearchFront(pattern, text, true, false);
}

int64_t CRegex::ExecuteGlobalMultiline(const std::u16string& pattern,
                                       const std::u16string& text) {
  return SearchFront(pattern, text, true, true);
}

int64_t CRegex::ExecuteGlobalMultilineRaw(const std::u16string& pattern,
                                          const std::u16string& text) {
  return SearchFront(pattern, text, true, true);
}

int64_t CRegex::ExecuteFirst(const std::u16string& pattern, const std::u16string& text) {
  return SearchFront(pattern, text, false, false);
}

int64_t CRegex::ExecuteFirstRaw(const std::u16string& pattern, const std::u16string& text) {
  return SearchFront(pattern, text, false, false);
}

int64_t CRegex::ExecuteFirstFrom(const std::u16string& pattern, std::u16string_view subject, int64_t from) {
  matches_.clear();
  aborted_ = false;
  // A start equal to the length is allowed, since an empty match can lie there. Any other start
  // out of range gives no match, with the old results already cleared.
  if (from < 0 || static_cast<size_t>(from) > subject.size()) return 0;
  CompileResult compiled = Compile(UpToNul(pattern), ONIG_OPTION_NONE);
  if (!compiled.Pattern) return 0;
  Scratch& work = Work();
  const OnigUChar* str = Bytes(subject);
  const OnigUChar* end = str + subject.size() * sizeof(char16_t);
  // Text in front of from stays visible: "(?<=a)b" on "ab" from 1 matches, which it would not on
  // the substring "b".
  const int r = onig_search_with_param(compiled.Pattern->Get(), str, end,
                                       str + static_cast<size_t>(from) * sizeof(char16_t), end,
                                       work.region.get(), ONIG_OPTION_NONE, work.Param(subject.size()));
  if (r >= 0) AppendMatch(*work.region, subject, matches_);
  // Here r is the position of the match itself, not the final result of a loop, so 0 or more must
  // not count as an abort.
  aborted_ = r < 0 && r != ONIG_MISMATCH;
  return static_cast<int64_t>(matches_.size());
}

// ---- Accessors ----

std::u16string CRegex::MatchValue(int64_t i) const {
  // at() throws std::out_of_range for a bad index; a negative one becomes a huge unsigned value
  // and throws as well.
  return matches_.at(static_cast<size_t>(i)).Groups.ItemAt(0).Text;
}

int64_t CRegex::MatchFirstIndex(int64_t i) const {
  return matches_.at(static_cast<size_t>(i)).CharIndex;
}

int64_t CRegex::MatchLength(int64_t i) const {
  return static_cast<int64_t>(matches_.at(static_cast<size_t>(i)).Groups.ItemAt(0).Text.size());
}

int64_t CRegex::SubMatchCount(int64_t i) const {
  // Group 0 is the whole match and is not counted, so "(a)(b)" gives 2.
  return matches_.at(static_cast<size_t>(i)).Groups.Count() - 1;
}

std::u16string CRegex::SubMatchValue(int64_t i, int64_t g) const {
  // g counts from 0 for the first capture, hence the shift past the whole match.
  return matches_.at(static_cast<size_t>(i)).Groups.ItemAt(g + 1).Text;
}

// ---- One-call helpers ----

std::u16string CRegex::GetMatch(const std::u16string& pattern, const std::u16string& text,
                                int64_t i) {
  const int64_t count = ExecuteGlobal(pattern, text);
  if (count == 0) return u"";
  // An index of -1 asks for the last match. The search is global even when only the first match is
  // wanted, so matches_ holds all of them afterwards.
  if (i == -1) i = count - 1;
  if (i < 0 || i >= count) return u"";
  return MatchValue(i);
}

std::u16string CRegex::GetMatchV(const std::u16string& pattern, const std::u16string& text) {
  return GetMatch(pattern, text, 0);
}

std::u16string CRegex::GetFirstMatch(const std::u16string& pattern, const std::u16string& text) {
  return GetMatch(pattern, text, 0);
}

std::u16string CRegex::GetSubMatch(const std::u16string& pattern, const std::u16string& text,
                                   int64_t i, int64_t g) {
  const int64_t count = ExecuteGlobal(pattern, text);
  if (count == 0) return u"";
  if (i == -1) i = count - 1;
  if (i < 0 || i >= count) return u"";
  const int64_t groups = SubMatchCount(i);
  if (groups == 0) return u"";
  // -1 asks for the last capture: with three groups it becomes 2, which SubMatchValue reads as
  // group 3.
  if (g == -1) g = groups - 1;
  return SubMatchValue(i, g);
}

std::u16string CRegex::GetSubMatchV(const std::u16string& pattern, const std::u16string& text) {
  return GetSubMatch(pattern, text, 0, 0);
}

std::u16string CRegex::GetSubMatchEx(const std::u16string& pattern, const std::u16string& text,
                                     int64_t i, int64_t g) {
  return GetSubMatch(pattern, text, i, g);
}

std::u16string CRegex::GetSubMatchExV(const std::u16string& pattern,
                                      const std::u16string& text) {
  return GetSubMatch(pattern, text, 0, 0);
}

// ---- Replace ----

std::u16string CRegex::ReplaceCore(const std::u16string& pattern, const std::u16string& text,
                                   const std::u16string& replacement, int64_t& count) {
  count = 0;
  matches_.clear();
  aborted_ = false;
  CompileResult compiled =
      Compile(UpToNul(pattern), ONIG_OPTION_MULTILINE);
  if (!compiled.Pattern) return kRegexpError;

  const std::u16string_view subject = UpToNul(text);
  int64_t found = 0;
  Scratch& work = Work();
  const int r = SearchLoop(compiled.Pattern->Get(), subject, true, SIZE_MAX, work.region.get(),
                           work.Param(subject.size()), matches_, found);
  if (r != ONIG_MISMATCH) {
    aborted_ = true;
    // No partly replaced text is returned. The same error text stands for a pattern that did not
    // compile; only here is aborted_ true, and count is 0 in both cases.
    return kRegexpError;
  }
  // Even without a match the result ends at the first U+0000 of the text, because it is built from
  // subject.
  if (matches_.empty()) return std::u16string(subject);

  const std::u16string_view templ = UpToNul(replacement);
  size_t size = subject.size();
  for (MatchSet& m : matches_) {
    // MatchFirstIndex therefore gives 0 for each match after a replace; the real positions remain
    // in the Begin and End of group 0.
    m.CharIndex = 0;
    m.Replacement = ExpandReplacementTemplate(templ, m.Groups);
    m.ReplacementBytes = static_cast<int64_t>(m.Replacement.size() * sizeof(char16_t));
    // Matches do not overlap, so this sums to the exact final length: "aXbX" with "X" replaced by
    // "--" goes 4, 5, 6. Adding before subtracting keeps each intermediate value from dropping
    // below zero.
    size = size + m.Replacement.size() - m.Groups.ItemAt(0).Text.size();
  }

  std::u16string out;
  out.reserve(size);
  size_t pos = 0;
  // Copies the gap in front of each match, then its replacement. This relies on matches_ being in
  // text order, so that begin is never less than pos. For "aXbX" it appends "a", "--", "b", "--",
  // and the tail after the loop is empty.
  for (const MatchSet& m : matches_) {
    const MatchRec& whole = m.Groups.ItemAt(0);
    const size_t begin = static_cast<size_t>(whole.Begin) / 2;
    out.append(subject.substr(pos, begin - pos));
    out.append(m.Replacement);
    pos = static_cast<size_t>(whole.End) / 2;
  }
  out.append(subject.substr(pos));
  count = static_cast<int64_t>(matches_.size());
  return out;
}

std::u16string CRegex::Replace(const std::u16string& pattern, const std::u16string& text,
                               const std::u16string& replacement) {
  int64_t count = 0;
  return ReplaceCore(pattern, text, replacement, count);
}

std::u16string CRegex::ReplaceCount(const std::u16string& pattern, const std::u16string& text,
                                    const std::u16string& replacement, bool& replaced) {
  int64_t count = 0;
  std::u16string out = ReplaceCore(pattern, text, replacement, count);
  // True when something matched, even if the replacement equals the old text; false when
  // ReplaceCore returned its error text.
  replaced = count > 0;
  return out;
}

std::u16string CRegex::ReplaceSimple(const std::u16string& pattern, const std::u16string& text,
                                     const std::u16string& replacement) {
  return Replace(pattern, text, replacement);
}

std::u16string CRegex::ReplaceSimpleEx(const std::u16string& pattern,
                                       const std::u16string& text,
                                       const std::u16string& replacement, bool& replaced) {
  return ReplaceCount(pattern, text, replacement, replaced);
}

// ---- Tests and checks ----

int64_t CRegex::TestCore(const std::u16string& pattern, const std::u16string& text) {
  CompileResult compiled =
      Compile(UpToNul(pattern), ONIG_OPTION_NONE);
  return TestWith(compiled.Pattern.get(), UpToNul(text));
}

int64_t CRegex::TestWith(const CompiledPattern* compiled, std::u16string_view subject) {
  if (compiled == nullptr) return -1;
  const OnigUChar* str = Bytes(subject);
  const OnigUChar* end = str + subject.size() * sizeof(char16_t);
  // No region is passed, as only the position is wanted. The result is a byte offset, and a search
  // that the library stopped is reported like a miss.
  const int r = onig_search_with_param(compiled->Get(), str, end, str, end, nullptr,
                                       ONIG_OPTION_NONE, Work().Param(subject.size()));
  return r < 0 ? -1 : r;
}

bool CRegex::TestPrefix(const std::u16string& pattern, std::u16string_view text, int64_t length) {
  CompileResult compiled =
      Compile(UpToNul(pattern), ONIG_OPTION_NONE);
  return TestPrefixWith(compiled.Pattern.get(), text, length);
}

bool CRegex::TestPrefix(const PreparedPattern& pattern, std::u16string_view text, int64_t length) {
  return TestPrefixWith(pattern.compiled_.get(), text, length);
}

bool CRegex::TestPrefixWith(const CompiledPattern* compiled, std::u16string_view text, int64_t length) {
  if (compiled == nullptr) return false;
  const std::u16string_view subject =
      text.substr(0, static_cast<size_t>(std::clamp<int64_t>(length, 0, static_cast<int64_t>(text.size()))));
  const OnigUChar* str = Bytes(subject);
  const OnigUChar* end = str + subject.size() * sizeof(char16_t);
  return onig_search_with_param(compiled->Get(), str, end, str, end, nullptr, ONIG_OPTION_NONE,
                                Work().Param(subject.size())) >= 0;
}

int64_t CRegex::MatchLengthAt(const std::u16string& pattern, std::u16string_view text, int64_t at) {
  // Checked before compiling and before at is used as a pointer offset, because the methods below
  // do not check it. at equal to the length is valid and can give an empty match of length 0.
  if (at < 0 || at > static_cast<int64_t>(text.size())) return -1;
  CompileResult compiled =
      Compile(UpToNul(pattern), ONIG_OPTION_NONE);
  return MatchLengthWith(compiled.Pattern.get(), text, at);
}

int64_t CRegex::MatchLengthAt(const PreparedPattern& pattern, std::u16string_view text, int64_t at) {
  if (at < 0 || at > static_cast<int64_t>(text.size())) return -1;
  return MatchLengthWith(pattern.compiled_.get(), text, at);
}

int64_t CRegex::MatchLengthWith(const CompiledPattern* compiled, std::u16string_view text, int64_t at) {
  const int64_t r = AnchoredMatchWith(compiled, text, at);
  // A miss and a stopped attempt both become -1; a caller that must tell them apart uses
  // AnchoredMatchAt.
  return r < 0 ? -1 : r;
}

int64_t CRegex::AnchoredMatchAt(const PreparedPattern& pattern, std::u16string_view text, int64_t at) {
  if (at < 0 || at > static_cast<int64_t>(text.size())) return kNoMatchAt;
  return AnchoredMatchWith(pattern.compiled_.get(), text, at);
}

int64_t CRegex::AnchoredMatchWith(const CompiledPattern* compiled, std::u16string_view text, int64_t at) {
  if (compiled == nullptr) return kNoMatchAt;
  const OnigUChar* str = Bytes(text);
  const OnigUChar* end = str + text.size() * sizeof(char16_t);
  const int r = onig_match_with_param(compiled->Get(), str, end,
                                      str + static_cast<size_t>(at) * sizeof(char16_t), nullptr,
                                      ONIG_OPTION_NONE, Work().Param(text.size()));
  if (r == ONIG_MISMATCH) return kNoMatchAt;
  // The library returns the length of the match in bytes, so 6 becomes 3 code units. A length of 0
  // is an empty match, not a miss.
  return r < 0 ? kStoppedAt : r / static_cast<int64_t>(sizeof(char16_t));
}

bool CRegex::Test(const std::u16string& pattern, const std::u16string& text) {
  return TestCore(pattern, text) >= 0;
}

bool CRegex::TestRaw(const std::u16string& pattern, const std::u16string& text) {
  return TestCore(pattern, text) >= 0;
}

std::u16string CRegex::CheckRegexSyntax(const std::u16string& pattern) {
  // Goes straight to the shared cache, so the memo keeps the pattern that is in use for searching.
  return CompiledPatternCache::Instance().Compile(UpToNul(pattern), ONIG_OPTION_NONE).Error;
}

std::u16string CRegex::VersionText() {
  std::u16string out;
  for (const char* p = onig_version(); *p != '\0'; ++p) out.push_back(static_cast<char16_t>(*p));
  return out;
}

std::u16string CRegex::CopyrightText() {
  std::u16string out;
  for (const char* p = onig_copyright(); *p != '\0'; ++p) out.push_back(static_cast<char16_t>(*p));
  const std::size_t colon = out.find(u" : ");
  // Drops everything up to and including the first " : ", which is three units long: "A : B" gives
  // "B". Text without the separator is returned whole.
  return colon == std::u16string::npos ? out : out.substr(colon + 3);
}

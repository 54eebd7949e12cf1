// recognition/regions/ExcludeRegions.cpp - finding and blanking the regions that searches leave out.
#include "recognition/regions/ExcludeRegions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"

namespace {

// Finds regions by regular expression and overwrites them with filler of the same length, so
// offsets stay valid throughout. The searches run in a fixed order on one text, each seeing what
// the earlier ones blanked. The other lookups build on that: the caret functions join the two
// halves, blank the whole and split it again at the same place.
constexpr char16_t kRequestPartPtn[] =
    u"【書類名】[ 　]*(?:特許|実用新案登録)願[\\S\\s]+?【書類名】";
constexpr char16_t kClaimsHeadingPtn[] = u"【書類名】[ 　]*(?:特許|実用新案登録)請求の範囲";
constexpr char16_t kDocumentHeading[] = u"【書類名】";
// A number without a leading zero; its digits may be of either width.
constexpr char16_t kNumberPtn[] = u"[１-９1-9][０-９0-9]*";

// The guard matters because a negative length cast to size_t would become a huge count.
void Blank(std::u16string& text, std::int64_t start, std::int64_t length) {
  if (length <= 0) return;
  text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(length),
               static_cast<std::size_t>(length), kExcludeRegionFiller);
}

}  // namespace

void GetExcludeRegions(const ExcludeRegionSettings& settings, std::u16string& text,
                       Int64List& starts, Int64List& lengths, BstrList& names) {
  starts.Clear();
  lengths.Clear();
  CRegex re;

  if (settings.ExcludeGansho && re.ExecuteFirst(kRequestPartPtn, text) > 0) {
    const std::int64_t s = re.MatchFirstIndex(0);
    const std::int64_t n = re.MatchLength(0);
    // The closing heading stays readable: it starts the next document.
    const std::int64_t keep = static_cast<std::int64_t>(std::u16string_view(kDocumentHeading).size());
    // For a match of 50 characters, 45 are blanked and the 5 of the heading stay, yet the recorded
    // length is 50. The kept heading also lets the claims search below match when the claims
    // follow directly.
    Blank(text, s, n - keep);
    starts.Push(s);
    lengths.Push(n);
    names.Add(kRequestPartRegionName);
  }

  if (settings.ExcludeBeforeClaim && re.ExecuteFirst(kClaimsHeadingPtn, text) > 0) {
    const std::int64_t s = re.MatchFirstIndex(0);
    Blank(text, 0, s);
    starts.Push(0);
    lengths.Push(s);
    names.Add(kBeforeClaimsRegionName);
  }

  if (!settings.ExcludeFreeStr) return;
  std::u16string list = settings.FreeStrCont;
  ReplaceAll(list, u"○", kNumberPtn);
  // The parentheses keep the list's "|" between the brackets and make the heading text submatch 0.
  // With "特許文献○" in the list, 【特許文献１２】 matches and 【特許文献０１】 does not. The field runs on across
  // line breaks to the next 【 or the end of the text.
  const std::u16string pattern = u"【(" + list + u")】[^【]+";
  // The matches are all found before the loop blanks the first one; since blanking keeps the
  // length, the later indexes still fit.
  const std::int64_t count = re.ExecuteGlobal(pattern, text);
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t s = re.MatchFirstIndex(i);
    const std::int64_t n = re.MatchLength(i);
    const std::u16string name = u"【" + re.SubMatchValue(i, 0) + u"】";
    Blank(text, s, n);
    starts.Push(s);
    lengths.Push(n);
    names.Add(name);
  }
}

void GetExcludeRegions(const std::u16string& dotFolder, std::u16string& text, Int64List& starts,
                       Int64List& lengths, BstrList& names) {
  GetExcludeRegions(ReadExcludeRegionSettings(dotFolder), text, starts, lengths, names);
}

void MaskExcludeRegions(const std::u16string& dotFolder, std::u16string& text) {
  Int64List starts, lengths;
  BstrList names;
  GetExcludeRegions(dotFolder, text, starts, lengths, names);
}

bool AnyExcludeRegion(const ExcludeRegionSettings& settings) {
  return settings.ExcludeGansho || settings.ExcludeBeforeClaim || settings.ExcludeFreeStr;
}

std::u16string GetExcludeRegionAtCaret(const ExcludeRegionSettings& settings,
                                       std::u16string& before, std::u16string& after) {
  // Nothing switched on: no region, and no joined copy of the document.
  if (!AnyExcludeRegion(settings)) return {};
  const std::int64_t caret = static_cast<std::int64_t>(before.size());
  // Searching the joined text finds a region that spans the caret, which neither half would show
  // by itself.
  std::u16string whole = before + after;
  Int64List starts, lengths;
  BstrList names;
  GetExcludeRegions(settings, whole, starts, lengths, names);
  if (starts.Count() == 0) return {};

  // The blanked document back into the two texts' own buffers (same
  // lengths): no fresh million-character strings.
  std::copy(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(before.size()), before.begin());
  std::copy(whole.end() - static_cast<std::ptrdiff_t>(after.size()), whole.end(), after.begin());
  for (std::int64_t i = 0; i < starts.Count(); ++i) {
    const std::int64_t s = starts.At(i);
    // A region at 10 with length 5 holds carets 11 to 15, not 10 or 16. A region of length 0 holds
    // none. In the request part, a caret inside the kept closing heading still counts as inside.
    if (s < caret && caret <= s + lengths.At(i)) return names.GetAt(i);
  }
  return {};
}

std::u16string GetExcludeRegionAtCaret(const std::u16string& dotFolder, std::u16string& before,
                                       std::u16string& after) {
  return GetExcludeRegionAtCaret(ReadExcludeRegionSettings(dotFolder), before, after);
}

std::u16string ExcludeRegionNameAtCaret(const ExcludeRegionSettings& settings, const std::u16string& before,
                                        const std::u16string& after) {
  if (!AnyExcludeRegion(settings)) return {};
  std::u16string b = before;
  std::u16string a = after;
  return GetExcludeRegionAtCaret(settings, b, a);
}

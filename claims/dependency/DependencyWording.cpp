// claims/dependency/DependencyWording.cpp - template, title and placeholders of the dependency wording.
#include "claims/dependency/DependencyWording.h"

#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "services/ranges/NumberRanges.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

// One entry of a range text: a lone number such as 5, or a range such as 1-3 with both ends
// filled.
struct Item {
  std::u16string first;   // full width
  std::u16string second;  // full width; empty for a single number
};

// Splits a normalised text into its entries in order: 1-3,5,9 gives {１,３}, {５,""} and {９,""}. A
// text in which nothing matches gives an empty list, which DependencyTemplate turns into an empty
// template.
std::vector<Item> Items(const std::u16string& normalised) {
  std::vector<Item> items;
  CRegex re;
  const std::int64_t n = re.ExecuteGlobal(u"(?:,)?([1-9][0-9]*)(?:-([1-9][0-9]*))?", normalised);
  for (std::int64_t i = 0; i < n; ++i) items.push_back({HanToZen(re.SubMatchValue(i, 0)), HanToZen(re.SubMatchValue(i, 1))});
  return items;
}

}  // namespace

DependencyWordingSettings ReadDependencyWordingSettings(const CIniFile& ini) {
  using S = DependencyWordingSettings;
  static constexpr SettingKey<S> kKeys[] = {
      Setting<&S::A>(u"DCF_A"), Setting<&S::B>(u"DCF_B"), Setting<&S::C>(u"DCF_C"),
      Setting<&S::D>(u"DCF_D"), Setting<&S::E>(u"DCF_E"), Setting<&S::F>(u"DCF_F"),
      Setting<&S::G>(u"DCF_G"), Setting<&S::H>(u"DCF_H"), Setting<&S::AFreq>(u"DCF_AFreq"),
      Setting<&S::GLastOnly>(u"DCF_GLastOnly"),
  };
  return ReadSettings<S>(ini, u"Option", kKeys);
}

// Joins the entries with placeholders rather than words, so the user's settings matter only in
// ResolveDependencyTemplate. For 1-3,5,9 the result is
// <A>１<E><A_>３<F><G_><H><A__>５<H><D><A__>９<B>.
std::u16string DependencyTemplate(const std::u16string& normalisedRanges) {
  const std::vector<Item> items = Items(normalisedRanges);
  const std::size_t k = items.size();
  if (k == 0) return {};
  if (k == 1) {
    const Item& it = items[0];
    if (it.second.empty()) return u"<A>" + it.first + u"<B>";
    // A lone range takes <G> directly, so GLastOnly cannot drop its word.
    return u"<A>" + it.first + u"<E><A_>" + it.second + u"<F><G><B>";
  }
  bool anyRange = false;
  for (const Item& it : items) anyRange = anyRange || !it.second.empty();
  std::u16string out;
  for (std::size_t j = 1; j <= k; ++j) {
    const Item& it = items[j - 1];
    // The first number carries the plain <A>. Later ones use <A__> when the list holds a range and
    // <A_> otherwise, which lets AFreq 2 repeat the word in mixed lists but not in plain ones.
    out += j == 1 ? u"<A>" : (anyRange ? u"<A__>" : u"<A_>");
    out += it.first;
    // A range before the last entry gets <G_>, which GLastOnly removes; a range in last place
    // keeps its <G>.
    if (!it.second.empty()) out += u"<E><A_>" + it.second + u"<F>" + (j < k ? u"<G_>" : u"<G>");
    if (j == k) {
      out += u"<B>";
    } else if (j == k - 1) {
      // Two single numbers are joined by <D> alone, so 1,2 reads 請求項１又は請求項２に記載の with the default
      // words. Longer lists, and pairs with a range, put <H> before <D>.
      out += (!anyRange && j == 1) ? u"<D>" : u"<H><D>";
    } else {
      out += u"<H>";
    }
  }
  return out;
}

std::u16string ResolveDependencyTemplate(std::u16string text, const DependencyWordingSettings& s) {
  // These three conditional placeholders expand into <A> and <G>, so they must be resolved before
  // the plain replacements below; otherwise the expanded marks would stay in the wording.
  ReplaceAll(text, u"<A_>", s.AFreq == 1 ? u"<A>" : u"");
  ReplaceAll(text, u"<A__>", s.AFreq <= 2 ? u"<A>" : u"");
  ReplaceAll(text, u"<G_>", s.GLastOnly ? u"" : u"<G>");
  ReplaceAll(text, u"<A>", s.A);
  ReplaceAll(text, u"<B>", s.B);
  ReplaceAll(text, u"<D>", s.D);
  ReplaceAll(text, u"<E>", s.E);
  ReplaceAll(text, u"<F>", s.F);
  ReplaceAll(text, u"<G>", s.G);
  ReplaceAll(text, u"<H>", s.H);
  return text;
}

DependencyExpression BuildDependencyExpression(KernelApi& k, const std::u16string& rangeText) {
  DependencyExpression out;
  NumberRangeList ranges;
  if (!ParseNumberRanges(ranges, rangeText)) {
    // Wording stays empty and MaxCited stays -1 here, so callers must look at Error before using
    // either.
    out.Error = true;
    return out;
  }
  out.MaxCited = ranges.Max;
  ClaimsDoc doc;
  InitClaimsDoc(k, doc);
  doc.ParseClaims();
  const std::u16string title = doc.GetClaimTitle(ranges.Max);
  // The title joins the wording only when every cited claim carries it.
  bool common = true;
  // Stops at the first claim whose title is empty, not found or different. The title compared
  // with, and later appended, is that of the largest cited claim.
  for (std::int64_t i = 0; i < ranges.Numbers.Count() && common; ++i) {
    const std::u16string t = doc.GetClaimTitle(ranges.Numbers.At(i));
    common = !t.empty() && t != kTitleNotFound && t == title;
  }
  const CIniFile ini(SettingsFilePath(k));
  // The template is built from the parser's normalised text, not from rangeText, because Items
  // understands just that form.
  out.Wording = ResolveDependencyTemplate(DependencyTemplate(ranges.Text), ReadDependencyWordingSettings(ini));
  out.TitleAdded = common;
  if (common) out.Wording += title;
  return out;
}

// Passes the pair on as a range text, 1 and 4 as 1-4. The Error flag is dropped, so a failed parse
// shows only as an empty wording.
std::u16string BuildDependencyExpressionForRange(KernelApi& k, std::int64_t a, std::int64_t b) {
  return BuildDependencyExpression(k, IntToStr(a) + u"-" + IntToStr(b)).Wording;
}

std::u16string BuildDependencyExpressionForClaim(KernelApi& k, std::int64_t a) {
  return BuildDependencyExpression(k, IntToStr(a)).Wording;
}

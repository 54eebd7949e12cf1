#include "formats/drive/FormatDrive.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/blocks/ClaimFigBlockSearch.h"
#include "claims/blocks/FigHeadings.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "formats/content/ClaimFigContentInput.h"
#include "formats/drive/DriveContinuation.h"
#include "formats/drive/MinuteClock.h"
#include "formats/lists/FormatLists.h"
#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr std::int64_t kClaimList = 1;
constexpr std::int64_t kFigList = 2;

// A drive string that matched before the caret.
struct DriveMatch {
  std::int64_t List = kClaimList;  // the list of the format
  std::int64_t Format = 0;         // its entry number
  std::int64_t MatchKind = 0;
  std::u16string Typed;            // the whole match, as typed
  std::u16string Number;           // its number, half-width ("N" for a continuation)
};

// MatchDriveAtCaret on `searched`, the text before the caret up to its
// first U+0000 (cut once for every format), `n` the length of that text.
std::int64_t MatchAtCaret(CRegex& re, const std::u16string& pattern, std::u16string_view searched,
                          std::int64_t n) {
  // Cut at a U+0000 in front of the caret, no match can end there.
  if (static_cast<std::int64_t>(searched.size()) < n) return -1;
  std::int64_t first = std::max<std::int64_t>(0, n - static_cast<std::int64_t>(kDriveStringReach));
  // A match that ends at the caret steps over every unit from its start on:
  // none begins at or in front of the last unit the pattern cannot step
  // over, and a match in front of that unit ends at it at the latest, so
  // the walk from behind it is the same (only such matches' indexes shift).
  for (std::int64_t b = n - 1; b >= first; --b) {
    const std::size_t at = static_cast<std::size_t>(b);
    const bool highInFront = at > 0 && searched[at - 1] >= 0xD800 && searched[at - 1] <= 0xDBFF;
    if (!highInFront && !PatternMayConsume(pattern, searched[at])) {
      first = b + 1;
      break;
    }
  }
  std::vector<std::int64_t> starts;
  for (std::int64_t s = first; s <= n; ++s) starts.push_back(s);
  const std::int64_t count = re.ExecuteGlobalAtStartsUncut(pattern, searched, starts);
  for (std::int64_t i = 0; i < count; ++i) {
    // A placeholder that lost its group (written inside a character class,
    // "[<cn>]") leaves a pattern that can tell no number: it never matches.
    if (re.SubMatchCount(i) < 1) return -1;
    if (re.MatchFirstIndex(i) + re.MatchLength(i) == n) return i;
  }
  return -1;
}

// The first format of `list` whose drive string ends at the caret, on the
// text before it up to its first U+0000 (`searched`), `n` its length.
std::optional<DriveMatch> MatchList(KernelApi& k, std::int64_t list, std::u16string_view searched,
                                    std::int64_t n) {
  const std::int64_t count = list == kClaimList ? GetClaimFormatCount(k) : GetFigFormatCount(k);
  CRegex re;
  for (std::int64_t f = 1; f <= count; ++f) {
    std::u16string text, drive;
    if (list == kClaimList) GetClaimFormat(k, f, text, drive);
    else GetFigFormat(k, f, text, drive);
    if (drive.empty()) continue;
    const DrivePattern p = BuildDrivePattern(drive, list == kFigList);
    if (p.Pattern.empty()) continue;
    const std::int64_t m = MatchAtCaret(re, p.Pattern, searched, n);
    if (m < 0) continue;
    return DriveMatch{list, f, p.MatchKind, re.MatchValue(m), ZenToHan(re.SubMatchValue(m, 0))};
  }
  return std::nullopt;
}

void Warn(KernelApi& k, int id, std::u16string_view sprm1, std::u16string_view sprm2) {
  SetStatusBar(k, LoadMessage(id, sprm1, sprm2));
}

std::int32_t Length(const std::u16string& text) { return static_cast<std::int32_t>(text.size()); }

void Continue(KernelApi& k, const DriveMatch& m) {
  std::u16string stored;
  {
    const CIniFile ini(SettingsFilePath(k));
    if (!ContinuationInTime(NowInMinutes(), ini.GetInt(u"Option", u"LastFormatDriveTime", 0))) return;
    stored = ini.GetString(u"Option", u"LastFormatDriveString", u"");
  }
  // Nothing to continue: replacing the typed string by nothing would only
  // delete it.
  if (stored.empty()) return;
  k.Fire_SelectionExpand(Length(m.Typed), 0);
  k.Fire_TypeText(ContinueDriveString(stored));
}

void Expand(KernelApi& k, const DriveMatch& m) {
  k.Fire_SelectionExpand(Length(m.Typed), 0);
  const bool claims = m.List == kClaimList;
  const std::u16string formatLabel = u"≪フォーマット" + IntToStr(m.Format) + u"≫";
  std::u16string headingLabel = u"【" + std::u16string(claims ? u"請求項" : u"図") + HanToZen(m.Number) + u"】";
  const std::int64_t n = StrToInt(m.Number);
  const std::int64_t index = FindClaimFigBlock(k, m.MatchKind, n);
  const auto backToCaret = [&](int id, std::u16string_view sprm2) {
    k.Fire_SelectionExpand(0, 0);
    Warn(k, id, m.Typed, sprm2);
  };

  if (m.MatchKind == 3) {
    ClaimsDoc doc;
    InitClaimsDoc(k, doc);
    doc.ParseClaims();
    const std::u16string repeated = doc.GetDuplicateHeading();
    if (!repeated.empty()) {
      // A repeated number leaves every claim without an ordinal, so no block
      // was found: the reason is the repetition, not a missing claim.
      if (index != -1 && !HasClaimOrFigNumber(k, m.MatchKind, index)) backToCaret(156, headingLabel);
      else Warn(k, 151, m.Typed, repeated);
      return;
    }
    if (index == -1) {
      backToCaret(144, m.Number);
      return;
    }
    headingLabel = m.Number + u"番目の独立請求項（【請求項" + IntToZenStr(doc.FindNthIndependentClaim(n)) + u"】）";
  } else if (index == -1) {
    backToCaret(111, headingLabel);
    return;
  }
  if (!HasClaimOrFigNumber(k, m.MatchKind, index)) {
    backToCaret(156, headingLabel);
    return;
  }
  const std::u16string command = std::u16string(claims ? u"c" : u"f") + (m.MatchKind == 3 ? u"i" : u"") +
                                 m.Number + u"f" + IntToStr(m.Format);
  if (!InputClaimFigContent(k, command, index, true)) return;
  SetStatusBar(k, LoadMessage(110, m.Typed, headingLabel, formatLabel));
  // A store opened now merges into what the content input saved (its
  // activation-log count) instead of writing an older copy over it.
  CIniFile ini(SettingsFilePath(k));
  if (ini.SetString(u"Option", u"LastFormatDriveString", m.Typed))
    ini.SetInt(u"Option", u"LastFormatDriveTime", NowInMinutes());
}

}  // namespace

std::int64_t MatchDriveAtCaret(CRegex& re, const std::u16string& pattern, const std::u16string& left) {
  return MatchAtCaret(re, pattern, CRegex::SearchedText(left), static_cast<std::int64_t>(left.size()));
}

DrivePattern BuildDrivePattern(const std::u16string& driveString, bool figureList) {
  DrivePattern p;
  std::u16string pattern = driveString;
  if (figureList) {
    if (ReplaceAll(pattern, u"<fn>", kDriveNumberPattern) > 0) p.MatchKind = 2;
  } else if (ReplaceAll(pattern, u"<cn>", kDriveNumberPattern) > 0) {
    p.MatchKind = 1;
  } else if (ReplaceAll(pattern, u"<cin>", kDriveNumberPattern) > 0) {
    p.MatchKind = 3;
  }
  if (p.MatchKind != 0) p.Pattern = pattern + u"$";
  return p;
}

int FormatDrive(KernelApi& k) {
  const std::u16string& left = k.GetSelEndLeft();
  const std::u16string_view searched = CRegex::SearchedText(left);
  const auto n = static_cast<std::int64_t>(left.size());
  std::optional<DriveMatch> m = MatchList(k, kClaimList, searched, n);
  if (!m) m = MatchList(k, kFigList, searched, n);
  if (!m) return 0;
  if (m->Number == u"N" || m->Number == u"n") Continue(k, *m);
  else Expand(k, *m);
  return 1;
}

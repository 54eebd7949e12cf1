// claims/dependency/InputClaimDependency.cpp - the proposals, their captions, endings and menu.
#include "claims/dependency/InputClaimDependency.h"

#include <string>
#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/TitleExtract.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "claims/commands/ClaimAtCaret.h"
#include "claims/dependency/DependencyWording.h"
#include "claims/dependency/HeadingBeforeCaret.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"
#include "services/typing/ChoiceTyping.h"

namespace {

constexpr VARIANT_BOOL kYes = -1;
constexpr VARIANT_BOOL kNo = 0;
constexpr int kNotInClaim = 124;
constexpr int kInClaimOne = 125;

// One menu entry: its caption, and the complete text to type, with title and ending already in
// place.
struct Proposal {
  std::u16string caption;
  std::u16string wording;
};

// Applies the same test to a title as BuildDependencyExpression does before appending it, so an
// ending is not added to a wording that has no title.
bool TitleCounts(const std::u16string& title) { return !title.empty() && title != kTitleNotFound; }

// The titles of claims from..to all equal the title of `reference`.
bool SameTitles(const ClaimsDoc& doc, std::int64_t from, std::int64_t to, std::int64_t reference) {
  // An empty span passes. Titles that could not be extracted also compare equal here; such a range
  // is still proposed, but without title or ending.
  const std::u16string title = doc.GetClaimTitle(reference);
  for (std::int64_t i = from; i <= to; ++i)
    if (doc.GetClaimTitle(i) != title) return false;
  return true;
}

// Packs what the menu handler needs after a pick: action 2002, the finished wording and the status
// message templates. The text is fixed when the menu is built.
std::u16string ItemParameter(const std::u16string& wording, const std::u16string& templates) {
  CParamList p;
  p.Clear();
  p.AddNumber(u"Code", 2002);
  p.Add(u"InputString", wording);
  p.Add(u"SBar", templates);
  return p.Text;
}

std::u16string DialogParameter() {
  CParamList p;
  p.Clear();
  p.AddNumber(u"Code", 2012);
  return p.Text;
}

}  // namespace

void InputClaimDependency(KernelApi& k) {
  const std::int64_t n = GetClaimNumberAtCaret(k);
  ClaimsDoc doc;
  InitClaimsDoc(k, doc);
  doc.ParseClaims();
  const CIniFile ini(SettingsFilePath(k));
  // Claim 1 has no earlier claim to cite, so it gets a message of its own instead of a proposal.
  if (n <= 0 || n == 1) {
    SetStatusBar(k, LoadMessage(n <= 0 ? kNotInClaim : kInClaimOne, u"d"));
    return;
  }
  const bool atBodyStart = GetClaimHeadingBeforeCaret(k);
  const std::u16string endingC = ReadDependencyWordingSettings(ini).C;
  const std::u16string templates = MessageTemplateList(123, 169, {u"d"});
  // The ending follows the title only: the claim opens with the wording at
  // the start of its body, and closes with it elsewhere.
  const auto withEnding = [&](std::u16string wording, std::int64_t titleClaim) {
    // Without a usable title the wording stays as built. With one, a claim opened at its body
    // start reads 請求項１に記載の装置であって、 under the default words, and elsewhere the same text ends in 。
    // instead.
    if (!TitleCounts(doc.GetClaimTitle(titleClaim))) return wording;
    wording += atBodyStart ? u"<C>" : u"。";
    ReplaceAll(wording, u"<C>", endingC);
    return wording;
  };
  const std::int64_t p = n - 1;
  const std::u16string zp = IntToZenStr(p);

  const std::u16string first = withEnding(BuildDependencyExpressionForClaim(k, p), p);
  // Claim 2 can cite nothing but claim 1, so there is no choice to offer.
  if (n == 2) {
    TypeInputString(k, first, templates);
    return;
  }
  std::vector<Proposal> proposals;
  proposals.push_back({u"請求項" + zp + u"に従属　〔直前の請求項〕" + MenuAccessKeySuffix(k, 1), first});
  // Claim p is the reference, so claims 1 to p-1 are compared with it. In claim 5 this proposes
  // 1-4, provided all four titles agree.
  if (SameTitles(doc, 1, p - 1, p)) {
    proposals.push_back({u"請求項１〜" + zp + u"に従属　〔全ての請求項〕" + MenuAccessKeySuffix(k, 2),
                         withEnding(BuildDependencyExpressionForRange(k, 1, p), p)});
  }
  std::int64_t nearest = 0;
  // Walks back from the preceding claim and stops at the first independent one; nearest stays 0
  // when there is none.
  for (std::int64_t c = p; c >= 1 && nearest == 0; --c)
    if (doc.IsIndependentClaim(c)) nearest = c;
  // If nearest were p, it would repeat the first proposal, and from 1 the range would equal the
  // one for all preceding claims. In claim 6 with claim 3 as the nearest independent one, 3 is
  // offered, and 3-5 too when the titles agree.
  if (nearest >= 2 && nearest < p) {
    const std::u16string zk = IntToZenStr(nearest);
    proposals.push_back({u"請求項" + zk + u"に従属　〔直前の独立請求項〕" + MenuAccessKeySuffix(k, 3),
                         withEnding(BuildDependencyExpressionForClaim(k, nearest), nearest)});
    // The range wording takes its title from claim p, the largest cited. This check makes that
    // title equal to the one of nearest, which is why withEnding may be given nearest below.
    if (SameTitles(doc, nearest, p, nearest)) {
      proposals.push_back({u"請求項" + zk + u"〜" + zp + u"に従属　〔直前の独立請求項から全て〕" + MenuAccessKeySuffix(k, 4),
                           withEnding(BuildDependencyExpressionForRange(k, nearest, p), nearest)});
    }
  }
  // Ids run on without gaps, while the access key number belongs to the kind of proposal. If the
  // second kind is missing, the third gets id 2 but keeps access key 3.
  std::int32_t id = 0;
  for (const Proposal& proposal : proposals) {
    ++id;
    k.MenuStringAdd(id, 0, kNo, proposal.caption, u"HandleAfterSelect", ItemParameter(proposal.wording, templates), kYes,
                    kNo, kNo);
  }
  if (id > 1) {
    k.MenuStringAdd(id + 1, 0, kNo, u"ダイアログで指定...(&D)", u"HandleAfterSelect", DialogParameter(), kYes, kYes, kNo);
    k.MenuStringAdd(id + 2, 0, kNo, u"キャンセル(&A)", u"VNHdl_InputCancel", u"", kYes, kYes, kNo);
  }
}

/*
 * Turns one parsed claim or figure command into a status message, a published menu or a direct
 * call of the content input. SectionCommand filters the kind and builds a SectionRun, whose Run
 * fills scan_ (except when all sections are to be shown), checks for duplicates and missing
 * sections, and then picks Menu or Single. Both walk scan_ by position, and that position is the
 * block index passed to menu items and to the content input. Exists, Menu and Single depend on
 * scan_ being filled first.
 */
#include "formats/sections/SectionCommand.h"

#include <string>
#include <unordered_set>

#include "formats/FormatKinds.h"
#include "formats/content/ClaimFigContentInput.h"
#include "formats/sections/SectionItemMenu.h"
#include "formats/sections/SectionScan.h"
#include "foundation/strings/Numbers.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"
#include "services/language/CommandAnalysis.h"

namespace {

// The three actions that need a section with content; j, v and an unknown action do without it.
bool IsInput(const std::u16string& what) { return what == u"s" || what == u"d" || what == u"f"; }

// The heading without its brackets (請求項１２), as duplicates are compared.
std::u16string HeadingName(const ClaimFigBlock& section) {
  // A heading shorter than two characters has no bracket pair to drop and comes back whole;
  // without the test, substr(1) would throw on an empty one.
  const std::u16string h = section.Heading();
  return h.size() >= 2 ? h.substr(1, h.size() - 2) : h;
}

struct Duplicates {
  bool Any = false;
  bool Requested = false;  // the command's own number is written twice
  std::u16string Last;     // the last heading seen again
};

// Headings are compared as written: 【請求項3】 and 【請求項３】 are different.
Duplicates FindDuplicates(const SectionScan& scan, std::int64_t n) {
  Duplicates d;
  std::unordered_set<std::u16string> seen;
  for (const ClaimFigBlock& section : scan.Sections) {
    std::u16string name = HeadingName(section);
    if (seen.contains(name)) {
      d.Any = true;
      // For kind 3 this compares a claim number with an ordinal, which does no harm: Run ends such
      // a command on any duplicate before it reads Requested.
      if (n != -1 && LeadingNumberValue(name) == n) d.Requested = true;
      d.Last = std::move(name);
    } else {
      seen.insert(std::move(name));
    }
  }
  return d;
}

class SectionRun {
 public:
  SectionRun(KernelApi& k, const ClaimFigRequest& r)
      : k_(k), r_(r), letters_(ChooseDriveKey(r.Kind)), word_(ChooseClaimFigWord(r.Kind)) {}

  void Run() {
    // Showing all sections needs neither the scan nor the duplicate check, so -1 goes to the
    // content input in place of a block index.
    if (r_.WhatToDo == u"v" && r_.Number == -1) {
      InputClaimFigContentCmd(k_, letters_ + u"v", -1);
      return;
    }
    scan_ = ScanSections(k_, r_.Kind);
    const Duplicates dup = FindDuplicates(scan_, r_.Number);
    // Only the last warning would stand; one status text says the same.
    if (dup.Any) SetStatusBar(k_, LoadMessage(127, dup.Last));
    // With a number given, an empty scan falls through to the Exists test and ends in message 115
    // instead.
    if (r_.Number == -1 && scan_.Count() == 0) {
      SetStatusBar(k_, LoadMessage(122, r_.CmdString, u"【" + word_ + u"○】"));
      return;
    }
    if (r_.Kind == kIndependentClaimKind && dup.Any) {
      SetStatusBar(k_, LoadMessage(149, r_.CmdString, dup.Last));
      return;
    }
    if (r_.Number != -1 && !Exists()) {
      const std::u16string missing = r_.Kind == kIndependentClaimKind
                                         ? IntToStr(r_.Number) + u"番目の独立請求項の【請求項○】"
                                         : FieldName();
      SetStatusBar(k_, LoadMessage(115, r_.CmdString, missing));
      return;
    }
    // A number written twice does not settle which section is meant, so the user chooses from a
    // menu limited to that number, each item carrying its own block index.
    if (r_.Number == -1 || dup.Requested) Menu(dup.Requested);
    else Single();
  }

 private:
  std::u16string FieldName() const { return u"【" + word_ + IntToZenStr(r_.Number) + u"】"; }

  std::int64_t Number(std::size_t i) const { return SectionNumber(scan_.Sections[i]); }

  bool Exists() const {
    for (std::size_t i = 0; i < scan_.Count(); ++i) {
      const std::int64_t s = Number(i);
      if (MatchByKind(r_.Kind, r_.Number, s, scan_.Ordinal(s))) return true;
    }
    return false;
  }

  // The command of a direct item or of the content input: letters, the
  // number in half-width digits, the action and the format number after "f".
  std::u16string Command(std::int64_t u) const {
    // Letters c, u = 3, action f and format 2 give "c3f2". Menu and Single branch off a
    // FormatNumber of -1 beforehand, so -1 is never appended here.
    std::u16string c = letters_ + IntToStr(u) + r_.WhatToDo;
    if (r_.WhatToDo == u"f") c += IntToStr(r_.FormatNumber);
    return c;
  }

  void Menu(bool requestedOnly) {
    const bool unknown = r_.WhatToDo == kWhatToDoUnknown;
    const bool pickFormat = r_.WhatToDo == u"f" && r_.FormatNumber == -1;
    if (!scan_.HasAny() && IsInput(r_.WhatToDo)) {
      SetStatusBar(k_, LoadMessage(157, r_.CmdString, u"【" + word_ + u"○】"));
      return;
    }
    std::int64_t counter = 0;
    for (std::size_t i = 0; i < scan_.Count(); ++i) {
      const std::int64_t s = Number(i);
      const std::int64_t o = scan_.Ordinal(s);
      if (requestedOnly && !MatchByKind(r_.Kind, r_.Number, s, o)) continue;
      // Dependent claims have a negative ordinal and get no item in an independent-claim menu.
      if (r_.Kind == kIndependentClaimKind && o <= 0) continue;
      // The number written into the item's command: if claim 5 is the second independent claim,
      // kind 3 builds "ci2…", not "ci5…".
      const std::int64_t u = r_.Kind == kIndependentClaimKind ? o : s;
      const auto index = static_cast<std::int64_t>(i);
      const bool popUp = unknown || pickFormat;
      // An empty section stays listed but disabled for s, d and f, so the list still mirrors the
      // document.
      const bool enabled = scan_.HasContent(index) || !IsInput(r_.WhatToDo);
      const std::u16string heading = scan_.Sections[i].Heading();
      const std::u16string caption =
          r_.Kind == kIndependentClaimKind
              ? IntToStr(o) + u"番目の独立請求項…" + heading + DigitAccessKeySuffix(o)
              : heading + DigitAccessKeySuffix(index + 1);
      // Kept apart from counter because the submenu calls below advance counter while still
      // needing this item as parent. With an unknown action and two formats, the first section
      // takes 1 and its submenu 2 to 8, so the next section takes 9.
      const std::int64_t id = ++counter;
      k_.MenuStringAdd(static_cast<std::int32_t>(id), 0, popUp ? -1 : 0, caption,
                       popUp ? u"" : u"HandleAfterSelect", popUp ? u"" : SectionActionParameter(Command(u), index),
                       enabled ? -1 : 0, 0, 0);
      if (unknown) SectionItemMenu(k_, scan_, letters_ + IntToStr(u), counter, id, index);
      else if (pickFormat && enabled) ExpandSectionCaption(k_, scan_, letters_ + IntToStr(u) + u"f", counter, id, index);
    }
  }

  // Acts on the first match only. Run has already confirmed through Exists that there is one.
  void Single() {
    for (std::size_t i = 0; i < scan_.Count(); ++i) {
      const std::int64_t s = Number(i);
      const std::int64_t o = scan_.Ordinal(s);
      if (!MatchByKind(r_.Kind, r_.Number, s, o)) continue;
      const auto index = static_cast<std::int64_t>(i);
      if (!scan_.HasContent(index) && IsInput(r_.WhatToDo)) {
        SetStatusBar(k_, LoadMessage(155, r_.CmdString, EmptyFieldName(i)));
        return;
      }
      // After the match above, u equals the requested number for each kind, so Command(r_.Number)
      // below names the same section.
      const std::int64_t u = r_.Kind == kIndependentClaimKind ? o : s;
      std::int64_t counter = 0;
      // Parent 0 with a fresh counter puts the actions at the top level, with no item for the
      // section itself.
      if (r_.WhatToDo == kWhatToDoUnknown) SectionItemMenu(k_, scan_, letters_ + IntToStr(u), counter, 0, index);
      else if (r_.WhatToDo == u"f" && r_.FormatNumber == -1)
        ExpandSectionCaption(k_, scan_, letters_ + IntToStr(u) + u"f", counter, 0, index);
      else InputClaimFigContentCmd(k_, Command(r_.Number), index);
      return;
    }
  }

  // For an independent-claim command the field that lacks content is the
  // claim found, named as the content input names it.
  std::u16string EmptyFieldName(std::size_t i) const {
    if (r_.Kind != kIndependentClaimKind) return FieldName();
    return IntToStr(r_.Number) + u"番目の独立請求項（" + scan_.Sections[i].Heading() + u"）";
  }

  KernelApi& k_;
  // Held by reference, so the request must outlive the run; SectionCommand uses the object within
  // a single expression.
  const ClaimFigRequest& r_;
  const std::u16string letters_;
  const std::u16string word_;
  SectionScan scan_;
};

}  // namespace

// Callers exclude n = -1 first, since for kind 3 it would equal the ordinal -1 of a claim that
// does not exist.
bool MatchByKind(std::int64_t kind, std::int64_t n, std::int64_t s, std::int64_t o) {
  if (kind == kClaimKind || kind == kFigKind) return s == n;
  if (kind == kIndependentClaimKind) return o == n;
  return false;
}

void SectionCommand(KernelApi& k, const ClaimFigRequest& request) {
  if (request.Kind != kClaimKind && request.Kind != kFigKind && request.Kind != kIndependentClaimKind) return;
  SectionRun(k, request).Run();
}

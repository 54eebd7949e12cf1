/*
 * Builds the menu items that act on one section. SectionItemMenu writes the fixed actions and
 * calls ExpandSectionCaption for the format items between them; both send acting items through
 * AddAction, which draws the next ID from the caller's counter and packs the command and block
 * index into the item's parameter. The overloads taking a kind scan the document themselves, so a
 * caller listing several sections should pass one shared scan.
 */
#include "formats/sections/SectionItemMenu.h"

#include "formats/lists/FormatLists.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"

namespace {

// Automation's VARIANT_BOOL represents true as -1, not 1.
constexpr VARIANT_BOOL kYes = -1;
constexpr VARIANT_BOOL kNo = 0;

VARIANT_BOOL Flag(bool value) { return value ? kYes : kNo; }

std::int32_t Id(std::int64_t id) { return static_cast<std::int32_t>(id); }

void AddAction(KernelApi& k, std::int64_t& counter, std::int64_t parent, std::u16string_view caption,
               std::u16string_view command, std::int64_t index, bool enabled, bool beginGroup) {
  // Advanced before use, so a counter starting at 0 gives the first item ID 1, and 0 stays free to
  // mean the top level as parent.
  ++counter;
  k.MenuStringAdd(Id(counter), Id(parent), kNo, std::u16string(caption), u"HandleAfterSelect",
                  SectionActionParameter(command, index), Flag(enabled), Flag(beginGroup), kNo);
}

std::u16string FormatText(KernelApi& k, std::int64_t kind, std::int64_t n) {
  std::u16string text, drive;
  if (kind == kFigKind) GetFigFormat(k, n, text, drive);
  else GetClaimFormat(k, n, text, drive);
  return text;
}

}  // namespace

std::u16string SectionActionParameter(std::u16string_view command, std::int64_t index) {
  CParamList p;
  p.Clear();
  p.AddNumber(u"Code", 2003);
  p.Add(u"Command", command);
  p.AddNumber(u"FindIndex", index);
  return p.Text;
}

void SectionItemMenu(KernelApi& k, const SectionScan& scan, std::u16string_view prefixView,
                     std::int64_t& counter, std::int64_t parent, std::int64_t index) {
  const std::u16string prefix(prefixView);
  const bool content = scan.HasContent(index);
  AddAction(k, counter, parent, u"挿入−そのまま(&S)", prefix + u"s", index, content, false);
  AddAction(k, counter, parent, u"挿入−１行の形で(&D)", prefix + u"d", index, content, false);
  // Saved because the format items added under this pop-up move counter on; they need this ID as
  // their parent.
  const std::int64_t formats = ++counter;
  k.MenuStringAdd(Id(formats), Id(parent), kYes, u"挿入−フォーマットに従って(&F)", u"", prefix + u"f",
                  Flag(content), kNo, kNo);
  ExpandSectionCaption(k, scan, prefix + u"f", counter, formats, index);
  // Jumping and viewing stay enabled even for a section without content.
  AddAction(k, counter, parent, u"ジャンプ(&J)", prefix + u"j", index, true, true);
  AddAction(k, counter, parent, u"内容の表示(&V)", prefix + u"v", index, true, true);
}

void ExpandSectionCaption(KernelApi& k, const SectionScan& scan, std::u16string_view commandView,
                          std::int64_t& counter, std::int64_t parent, std::int64_t index) {
  const std::int64_t kind = scan.Kind;
  if (kind != kClaimKind && kind != kFigKind && kind != kIndependentClaimKind) return;
  const std::u16string command(commandView);
  // The number comes out of the command text itself: "c12f" gives 12, and "ci2f" gives 2, which is
  // an ordinal rather than a claim number.
  const std::int64_t n = LeadingNumberValue(command);
  const std::u16string numberText = IntToZenStr(n);
  std::int64_t ordinal = 0;
  std::u16string ordinalText, claimText;
  if (kind == kClaimKind) {
    ordinal = scan.Claims.GetIndependentOrdinal(n);
    ordinalText = ordinal < 1 ? u"×" : IntToZenStr(ordinal);
  } else if (kind == kIndependentClaimKind) {
    // The claim number behind the ordinal: for "ci2f" with claim 5 as second independent claim,
    // "<cin>" shows ２ and "<cn>" shows ５.
    claimText = IntToZenStr(scan.Claims.FindNthIndependentClaim(n));
  }
  const std::int64_t count = kind == kFigKind ? GetFigFormatCount(k) : GetClaimFormatCount(k);
  for (std::int64_t c = 1; c <= count; ++c) {
    std::u16string caption = FormatText(k, kind, c);
    // An empty text ends the list, even if count is higher: with the third of five empty, two
    // items appear and counter stands at the second.
    if (caption.empty()) break;
    bool enabled = true;
    if (kind == kClaimKind) {
      ReplaceAll(caption, u"<cn>", numberText);
      // Only a format that uses "<cin>" is disabled for a dependent claim; one with "<cn>" alone
      // stays usable.
      if (ReplaceAll(caption, u"<cin>", ordinalText) > 0 && ordinal < 1) enabled = false;
    } else if (kind == kIndependentClaimKind) {
      ReplaceAll(caption, u"<cin>", numberText);
      ReplaceAll(caption, u"<cn>", claimText);
    }
    ReplaceAll(caption, u"<hms>", u"○○");
    ReplaceAll(caption, u"<2nd_s>", u"（・・・。）");
    if (kind == kFigKind) ReplaceAll(caption, u"<fn>", numberText);
    // Added after the replacements, so the access key follows the finished preview.
    caption += DigitAccessKeySuffix(c);
    AddAction(k, counter, parent, caption, command + IntToStr(c), index, enabled, false);
  }
}

void SectionItemMenu(KernelApi& k, std::int64_t kind, std::u16string_view prefix, std::int64_t& counter,
                     std::int64_t parent, std::int64_t index) {
  // The temporary scan lives until the call returns, which is long enough because the menu items
  // keep only strings and numbers.
  SectionItemMenu(k, ScanSections(k, kind), prefix, counter, parent, index);
}

void ExpandSectionCaption(KernelApi& k, std::int64_t kind, std::u16string_view command,
                          std::int64_t& counter, std::int64_t parent, std::int64_t index) {
  ExpandSectionCaption(k, ScanSections(k, kind), command, counter, parent, index);
}

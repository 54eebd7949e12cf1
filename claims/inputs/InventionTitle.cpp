/*
 * Collects candidate titles from the title field and the claims, then types one or publishes a
 * menu. A first pass over the blocks counts distinct titles; a second decides what to offer, since
 * a single distinct title is typed at once and needs no menu. Both passes share the block list and
 * the titles extracted from claims. A menu entry carries its typed text and message with it, so a
 * later pick does not read the document again.
 */
#include "claims/inputs/InventionTitle.h"

#include <algorithm>
#include <set>
#include <vector>

#include "claims/TitleExtract.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/MenuItemList.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/StringOps.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"
#include "services/typing/ChoiceTyping.h"

namespace {

constexpr std::u16string_view kCommand = u"n";
constexpr std::u16string_view kTitleField = u"【発明の名称】";

// limit decides whether to cut and keep how much remains. With 20 and 17 the three-character mark
// brings a cut title back to 20, and 71 plus the 14-character mark makes 85. A cut caption may
// reach 38.
std::u16string Shortened(std::u16string_view title, std::size_t limit, std::size_t keep,
                         std::u16string_view mark) {
  if (title.size() <= limit) return std::u16string(title);
  return LeftWhole(title, keep) + std::u16string(mark);
}

// Both passes use this test, so a title that was not counted is not offered either.
bool Acceptable(const std::u16string& title) {
  return !title.empty() && title != kTitleNotFound && title != u"●●";
}

bool IsTitleField(const std::u16string& block) { return block.find(kTitleField) != std::u16string::npos; }

std::u16string WithoutField(std::u16string text) {
  ReplaceAll(text, kTitleField, u"");
  return TrimSpaces(text);
}

std::u16string MessageTemplate(const std::u16string& title) {
  return MessageTemplateList(106, 131, {kCommand, TitleMessageText(title)});
}

}  // namespace

std::u16string TitleTypedText(std::u16string_view title) {
  return Shortened(title, 85, 71, u"・・・（■長すぎるため省略）");
}

std::u16string TitleMessageText(std::u16string_view title) { return Shortened(title, 20, 17, u"・・・"); }

std::u16string TitleCaptionText(std::u16string_view title) { return Shortened(title, 35, 35, u"・・・"); }

void InputInventionTitle(KernelApi& k) {
  const bool inField = k.GetCurrentFieldHeading() == kTitleField;
  CRegex re;
  // A block runs from its heading to the next 【 of whatever kind, so other bracketed headings end
  // it too. Claim numbers may be half or full width but not a mixture, and may not start with
  // zero.
  const std::int64_t count =
      re.ExecuteGlobal(u"【(?:請求項(?:[1-9][0-9]*|[１-９][０-９]*)|発明の名称)】[^【]*", k.GetWholeText());
  if (count <= 0) {
    SetStatusBar(k, LoadMessage(147, kCommand));
    return;
  }
  const TitleExtractSettings settings = KernelTitleSettings(k);
  std::vector<std::u16string> blocks;
  blocks.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) blocks.push_back(ExtractFirstBlock(re.MatchValue(i)));

  // Counting: the field's whole first block, each claim's extracted title.
  std::set<std::u16string> distinct;
  // Parallel to blocks; entries for the title field stay empty. Keeping the titles here means each
  // claim is extracted once and the second pass just looks them up.
  std::vector<std::u16string> claimTitles(blocks.size());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::u16string title;
    if (IsTitleField(blocks[i])) {
      title = WithoutField(blocks[i]);
    } else {
      title = TrimSpaces(ExtractInventionTitle(settings, blocks[i]));
      claimTitles[i] = title;
    }
    if (Acceptable(title)) distinct.insert(std::move(title));
  }

  // Offering: the field cut at its first line break; the caret's own field left out.
  MenuItemList menu;
  const MenuNumbering numbering(k);
  // Titles already handled, in document order. The field is counted whole but offered cut at its
  // first line break, so this list and distinct need not hold the same strings.
  std::vector<std::u16string> offered;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const std::u16string& block = blocks[i];
    std::u16string title, source;
    if (IsTitleField(block)) {
      source = u"　〔発明の名称〕";
      // In the caret's own field the title stays empty, and the Acceptable test below then skips
      // the block.
      if (!inField) title = WithoutField(block.substr(0, block.find(u'\r')));
    } else {
      const std::size_t close = block.find(u'】');
      // The match begins with 【, so the text from index 1 up to the closing bracket is the
      // heading: in 【請求項３】 the bracket is at 5 and four characters are taken.
      source = u"　〔" + block.substr(1, close - 1) + u"〕";
      title = claimTitles[i];
    }
    // A repeated title keeps its first occurrence, so the source shown is the earliest block that
    // has it.
    if (!Acceptable(title) || std::find(offered.begin(), offered.end(), title) != offered.end()) continue;
    if (distinct.size() == 1) {
      TypeWithTemplate(k, TitleTypedText(title), MessageTemplate(title));
      return;
    }
    CParamList p;
    p.Clear();
    p.AddNumber(u"Code", 2002);
    // The entry holds the text as it will be typed, cut under the typing limit; the caption and
    // the message are shortened separately from the full title.
    p.Add(u"InputString", TitleTypedText(title));
    p.Add(u"SBar", MessageTemplate(title));
    menu.AddItemFlagged(0, MenuLabel(TitleCaptionText(title)) + source + numbering.AccessKeySuffix(menu.Count() + 1),
                        u"HandleAfterSelect", p.Text, false);
    offered.push_back(std::move(title));
  }
  if (distinct.empty()) SetStatusBar(k, LoadMessage(148, kCommand));
  // Cancel joins the menu when at least two titles were counted.
  if (distinct.size() >= 2) menu.AddItemFlagged(0, u"キャンセル(&A)", u"VNHdl_InputCancel", u"", true);
  if (menu.Count() > 0) PublishMenu(k, menu);
}

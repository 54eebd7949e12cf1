/*
 * Derives a drawings document from the figure headings that follow the brief description of the
 * drawings. Two searches decide whether there is anything to do, the answer then comes from the
 * store or the user, and a last search collects the headings from a separate copy. The caller's
 * text changes only in the final append, so a stopped run leaves it as it was.
 */
#include "output/links/DrawingsSection.h"

#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "output/links/HtmlRun.h"
#include "output/links/StoredFragments.h"
#include "output/text/DecorationTagIndex.h"
#include "output/text/HtmlTextHelpers.h"

namespace {

constexpr std::u16string_view kBrief = u"【図面の簡単な説明】";

std::u16string ClosingTags(std::u16string openTags) {
  ReplaceAll(openTags, u"<", u"</");
  return openTags;
}

}  // namespace

DrawingsOutcome AddDrawingsSection(HtmlRun& run, std::u16string& text) {
  DrawingsOutcome outcome;
  CRegex re;
  re.ExecuteFirst(u"【書類名】[ 　]+図面", text);
  if (re.SearchAborted()) {
    StopSearchAborted(run, u"【書類名】図面");
    return {true, false};
  }
  if (!re.Matches().empty()) return outcome;

  // Decoration can split the heading, so tags are allowed between its characters.
  const std::u16string brief = TagTolerantPattern(kBrief, u"(?:<[^>]+>)*");
  re.ExecuteFirst(brief, text);
  if (re.SearchAborted()) {
    StopSearchAborted(run, kBrief);
    return {true, false};
  }
  if (re.Matches().empty()) return outcome;

  if (run.htmlType == 2) {
    outcome.createDrawings = run.stored && run.stored->GetBool(kHtmlCreateSection, kStoredCreateDrawingsKey, false);
  } else {
    const int answer = AskYesNoCancel(
        run,
        u"文書内容から【図面の簡単な説明】を検出しましたが、【書類名】図面 がありませんでした。\n"
        u"【図面の簡単な説明】から図面HTMLを作成して組み込みますか？",
        run.label + u"の作成");
    if (answer == IDCANCEL) {
      StopCancelled(run);
      return {true, false};
    }
    outcome.createDrawings = answer == IDYES;
  }
  if (!outcome.createDrawings) return outcome;

  // Rewrites the heading without inner tags, because the cut below looks for it as plain text.
  std::u16string t = re.Replace(brief, text, std::u16string(kBrief));
  if (re.SearchAborted()) {
    StopSearchAborted(run, kBrief);
    return {true, true};
  }
  t = RightOfFirst(t, kBrief);
  re.ExecuteGlobal(u"【(?:<[^>]+>)*図[^】]+?】", t);
  if (re.SearchAborted()) {
    StopSearchAborted(run, u"【図○】");
    return {true, true};
  }
  if (re.Matches().empty()) {
    run.box.ShowInfoText(u"【図面の簡単な説明】から【図○】を検出できませんでした。図面HTMLは組み込まれません。");
    StopWithError(run);
    return {true, true};
  }
  // Built from the same cut text that was searched, so the match positions can be used as they
  // are.
  const DecorationTagIndex tags(t);
  std::u16string drawings = u"【書類名】図面<BR>\r";
  const auto count = static_cast<std::int64_t>(re.Matches().size());
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t start = re.MatchFirstIndex(i);
    drawings += tags.OpenAt(start);
    drawings += re.MatchValue(i);
    // Closes what is open at the heading's end, which can differ from its start. With an underline
    // tag of 3 characters before 【図１】, the heading starts at 3 and ends at 3 + 4 = 7.
    drawings += ClosingTags(tags.OpenAt(start + re.MatchLength(i)));
    drawings += u"<BR>\r";
  }
  text += drawings;
  return outcome;
}

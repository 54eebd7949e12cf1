// numeraltable/commands/SavedTableRun.cpp - refusals, scope and name, the prepared text, the build and the closing questions.
#include "numeraltable/commands/SavedTableRun.h"

#include "foundation/log/InternalLog.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/OutputFileSpec.h"
#include "foundation/ui/SelScopePrompt.h"
#include "kernel/frame/Messages.h"
#include "numeraltable/FugouTableBuilder.h"
#include "numeraltable/TableText.h"
#include "platform/ui/ShellServices.h"
#include "recognition/regions/ExcludeRegions.h"
#include "recognition/snapshot/PatternSnapshot.h"
#include "services/paragraphs/ParagraphNumberCheck.h"
#include "services/revisions/DeletedRevisionGuard.h"

namespace {

// The group takes what stands between the abstract's title and the selected-drawing mark.
// Half-width and full-width spaces are both accepted after the colon-less document-name tag.
constexpr char16_t kAbstractPattern[] = u"【書類名】[ 　]*要約書(.+)【選択図】";

// Only the name's tail is lowered, so the ending must be passed in lower case. "A.DOC" ends with
// ".doc", and a name shorter than the ending is refused before substr could be given a wrapped
// offset.
bool EndsWithLowered(std::u16string_view name, std::u16string_view ending) {
  if (name.size() < ending.size()) return false;
  std::u16string tail(name.substr(name.size() - ending.size()));
  MakeLower(tail);
  return tail == ending;
}

// Fixed settings for the saved tables; the user's stored options are not consulted. BlankFugouOut
// is off, so numeral-only lines are not requested. Must run before Build.
void Configure(KernelApi& k, FugouTableBuilder& b, InternalLog& log) {
  LoadPatternsFromMPattern(k, b.Patterns);
  b.SetHelp(k.GetHelpFilePath(), kSavedTableHelpTopic);
  b.SetTitle(u"");
  b.SetGrayOut(false);
  b.SetRightAlign(false);
  b.SetDisUniteCheck(true);
  b.SetDisUniteCheckFugou(false);
  b.SetBlankFugouOut(false);
  b.SetShijigoCheck(false);
  b.SetKakkoDel(true);
  b.SetLog(&log);
}

}  // namespace

// The order of the two tests does not matter, because the last four characters of "Spec.docx" are
// "docx" and not ".doc". An unnamed document gets the bare suffix, without the underscore.
std::u16string OfferedTableFileName(std::u16string_view docName, std::u16string_view suffix) {
  if (docName.empty()) return std::u16string(suffix);
  std::u16string_view stem = docName;
  if (EndsWithLowered(docName, u".doc")) {
    stem.remove_suffix(4);
  } else if (EndsWithLowered(docName, u".docx")) {
    stem.remove_suffix(5);
  }
  return FitFileNameProposal(stem, u"_" + std::u16string(suffix));
}

std::u16string AbstractText(const std::u16string& wholeText) {
  CRegex re;
  // A text without an abstract is no refusal: the run goes on with an empty text and builds its
  // table from that.
  if (re.ExecuteFirst(kAbstractPattern, wholeText) == 0) return u"";
  return re.SubMatchValue(0, 0);
}

// Steps run from refusal to build: unsaved document, deleted revisions, empty document, then for
// interactive requests the scope and file name, then text preparation and Build. True means the
// builder holds the finished table. After false it has not been built, though path may already be
// set if the paragraph check stopped the run.
bool PrepareSavedTable(KernelApi& k, const SavedTableTexts& t, const SavedTableRequest& request,
                       FugouTableBuilder& builder, InternalLog& log, std::u16string& path) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const KernelState& state = k.State();
  if (state.DocFolder.empty()) {
    box.DoModal(t.UnsavedMessage, t.Caption, MB_ICONINFORMATION, t.HelpTopic);
    return false;
  }
  if (!CheckDeletedTextHidden(k, t.GuardStopped, t.GuardPossible, t.GuardOperation)) return false;
  const std::u16string whole = k.GetWholeText();
  // Word keeps a final paragraph mark even in an empty document, so a length of 1 means that
  // nothing was typed.
  if (whole.size() == 1) {
    box.DoModal(t.EmptyMessage, t.Caption, MB_ICONINFORMATION, t.HelpTopic);
    return false;
  }

  bool selectionOnly = false;
  std::u16string selected;
  if (request.Interactive) {
    selected = k.GetSelText();
    if (!selected.empty()) {
      SelScopePrompt scope;
      scope.SetTexts(t.ScopeTitle, t.ScopeAction, t.ScopeCancel);
      scope.SetHelp(k.GetHelpFilePath(), t.HelpTopic);
      scope.Ask();
      // Cancelling the scope question ends the run without a further message here, whereas
      // cancelling the file name below shows CancelledMessage.
      if (scope.Cancelled()) return false;
      selectionOnly = scope.SelectionOnly();
    }
    OutputFileSpec spec;
    spec.SetKind(t.Kind);
    spec.SetFolder(state.DocFolder);
    spec.SetDefaultName(OfferedTableFileName(state.DocName, t.NameSuffix));
    spec.SetHelp(k.GetHelpFilePath(), t.HelpTopic);
    spec.Ask();
    if (spec.Cancelled()) {
      box.ShowInfoText(t.CancelledMessage);
      return false;
    }
    path = JoinFolderAndName(spec);
  }

  // The abstract takes precedence over a selection, and the selection over the whole text.
  std::u16string text = request.AbstractOnly ? AbstractText(whole) : selectionOnly ? selected : whole;
  MaskExcludeRegions(state.DotFolder, text);
  text = MaskClaimAndExampleNumbers(text);
  BreaksToParagraphMarks(text);
  // A selection skips the check on paragraph numbers; the abstract does not. The check has to come
  // before MaskParagraphNumbers, while the numbers can still be read in the text. A mismatch stops
  // the run only if the user does not choose to proceed.
  if (!selectionOnly) {
    const ParagraphNumberCheck check = CheckParagraphNumbers(k, text, false);
    if (check.MismatchFound && !check.Proceed) return false;
  }
  const Int64List paragraphs = MaskParagraphNumbers(text);

  Configure(k, builder, log);
  builder.Build(text);
  // Applied after Build because it adds to entries that must already exist. A text without
  // paragraph numbers keeps what Build recorded.
  if (paragraphs.Count() > 0) builder.SetFirstAppearance(paragraphs);
  return true;
}

void ReportSavedTable(KernelApi& k, const SavedTableTexts& t, const std::u16string& path, bool written) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  if (!written) {
    // The carriage return puts the path on a line of its own, so the user sees which file to
    // check. The return below it keeps the offer to open the file and the finished message for
    // successful writes.
    box.DoModal(std::u16string(t.FailedMessage) + u"\r" + path, t.WrittenCaption, MB_ICONEXCLAMATION,
                kSavedTableHelpTopic);
    return;
  }
  if (box.DoModal(t.WrittenQuestion, t.WrittenCaption, MB_YESNO | MB_ICONQUESTION, kSavedTableHelpTopic) ==
      IDYES) {
    // The quotes keep a path with spaces together as one name.
    ShellExecuteW(nullptr, u"open", u"\"" + path + u"\"", u"", u"", SW_HIDE);
  }
  box.ShowInfoText(t.FinishedMessage);
}

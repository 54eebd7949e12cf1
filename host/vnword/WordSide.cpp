/*
 * Carries out one kernel event on the in-memory Word state. An event first needs a declared dispid
 * and arguments of the declared types; the numeral-table and claim-tree reports then take their
 * own events, and the rest reaches the switch, which works mostly on the active document. The
 * argument check has to come before everything else because the helpers that read arguments trust
 * the declared types. Once a claim-tree report exists, the newest one takes SelectionHome and the
 * page layout events ahead of the active document.
 */
#include "host/vnword/WordSide.h"

#include <optional>
#include <string>

#include "host/vnword/PdfFile.h"
#include "host/vnword/PictureFile.h"
#include "kernel/api/VarnokeEvents.h"
#include "platform/os/Utf8.h"
#include "platform/ui/ShellServices.h"

namespace {

// The count is compared first so that the loop stays within the declared parameters. Boolean
// parameters travel as std::int32_t, so they pass the same test as Int32; a parameter type outside
// these four leaves ok false and refuses the event.
bool ArgsMatch(const VarnokeEventInfo& info, const HostEvent& event) {
  if (event.args.size() != info.paramCount) return false;
  for (std::size_t i = 0; i < event.args.size(); ++i) {
    const EventParamType kind = info.params[i].type;
    const EventArg& a = event.args[i];
    const bool ok = (kind == EventParamType::Text && std::holds_alternative<std::u16string>(a)) ||
                    (kind == EventParamType::Float && std::holds_alternative<float>(a)) ||
                    ((kind == EventParamType::Int32 || kind == EventParamType::Boolean) &&
                     std::holds_alternative<std::int32_t>(a));
    if (!ok) return false;
  }
  return true;
}

// These readers are for events that passed ArgsMatch: std::get throws on another type, and the
// index itself is not checked.
std::int32_t Int(const HostEvent& e, std::size_t i) { return std::get<std::int32_t>(e.args[i]); }
float Float(const HostEvent& e, std::size_t i) { return std::get<float>(e.args[i]); }
// Returns a reference into the event, so it must not be kept after the event is gone.
const std::u16string& Str(const HostEvent& e, std::size_t i) {
  return std::get<std::u16string>(e.args[i]);
}

// The clipboard's text as Word pastes it: CR LF and a lone LF become
// paragraph marks. nullopt when the clipboard holds no text.
std::optional<std::u16string> ClipboardText() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::u16string> text = GetClipboardUnicodeText();
  // Closed before the text is examined, so the return without text releases the clipboard too;
  // left open, it would stay blocked for other programs.
  CloseClipboard();
  if (!text) return std::nullopt;
  std::u16string pasted;
  for (std::size_t i = 0; i < text->size(); ++i) {
    const char16_t c = (*text)[i];
    // Drops only the CR of a CR LF pair; its LF then becomes the single paragraph mark. For
    // example "a\r\nb\nc" becomes "a\rb\rc", and a lone CR passes through unchanged.
    if (c == u'\r' && i + 1 < text->size() && (*text)[i + 1] == u'\n') continue;
    pasted += c == u'\n' ? u'\r' : c;
  }
  return pasted;
}

// DocFmtSet, PageNumAdd and PrintView laid out on `page`; false for any
// other event.
bool ApplyPageEvent(PageSetup& page, const HostEvent& event) {
  switch (event.dispid) {
    case DISPID_DocFmtSet:
      page.formatSet = true;
      page.topMargin = Float(event, 0);
      page.bottomMargin = Float(event, 1);
      page.leftMargin = Float(event, 2);
      page.rightMargin = Float(event, 3);
      page.headerDistance = Float(event, 4);
      page.footerDistance = Float(event, 5);
      page.layoutMode = Int(event, 6);
      page.lineSpace = Float(event, 7);
      return true;
    case DISPID_PageNumAdd:
      page.pageNumbers = true;
      return true;
    case DISPID_PrintView:
      page.printViewColumns = Int(event, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

EventOutcome ApplyEvent(WordSide& word, const HostEvent& event) {
  const VarnokeEventInfo* info = FindVarnokeEvent(event.dispid);
  if (!info) return EventOutcome::UnknownId;
  if (!ArgsMatch(*info, event)) return EventOutcome::BadArgs;
  if (IsReportEvent(event.dispid)) {
    // A report event ends here either way: one that the report declines comes back as Recorded and
    // never reaches the switch.
    return ApplyReportEvent(word.reports, event) ? EventOutcome::Done : EventOutcome::Recorded;
  }
  if (IsClaimTreeEvent(event.dispid)) {
    return ApplyClaimTreeEvent(word.claimTreeReports, event) ? EventOutcome::Done : EventOutcome::Recorded;
  }
  // The claim-tree report document, once added, is the active one.
  if (!word.claimTreeReports.empty()) {
    ClaimTreeDocument& report = word.claimTreeReports.back();
    if (event.dispid == DISPID_SelectionHome) {
      // The caret move is kept as a line of the report, and the selection of the active document
      // stays where it was.
      report.AddLine("caret home");
      return EventOutcome::Done;
    }
    // Events of other kinds, such as TypeText, go on to the switch and still act on word.Active()
    // while a report is open.
    if (ApplyPageEvent(report.layout, event)) return EventOutcome::Done;
  }
  switch (event.dispid) {
    case DISPID_DocFmtSet:
    case DISPID_PageNumAdd:
    case DISPID_PrintView:
      (void)ApplyPageEvent(word.Active().Layout(), event);
      return EventOutcome::Done;
    case DISPID_SelectionExpand:
      word.Active().SelectionExpand(Int(event, 0), Int(event, 1));
      return EventOutcome::Done;
    case DISPID_SelectionHome:
      word.Active().SelectionHome();
      return EventOutcome::Done;
    case DISPID_TypeText:
      word.Active().TypeText(Str(event, 0));
      return EventOutcome::Done;
    case DISPID_TypeTextWithHighLight:
      word.Active().TypeTextWithHighLight(Str(event, 0), Int(event, 1));
      return EventOutcome::Done;
    case DISPID_TypeBackSpace:
      word.Active().TypeBackSpace();
      return EventOutcome::Done;
    case DISPID_TypeDelete:
      word.Active().TypeDelete();
      return EventOutcome::Done;
    case DISPID_HighLight:
      word.Active().HighLight(Int(event, 0));
      return EventOutcome::Done;
    case DISPID_StatusBarOut:
      word.statusBar = Str(event, 0);
      return EventOutcome::Done;
    case DISPID_ScreenUpdate:
      word.screenUpdating = Int(event, 0) != 0;
      return EventOutcome::Done;
    case DISPID_UndoRecordStart:
      word.openUndoRecords.push_back(Str(event, 0));
      return EventOutcome::Done;
    case DISPID_UndoRecordEnd:
      if (!word.openUndoRecords.empty()) {
        // The label is copied before the pop destroys it. Starting A, then B, and ending twice
        // closes B first, then A.
        word.closedUndoRecords.push_back(word.openUndoRecords.back());
        word.openUndoRecords.pop_back();
      }
      return EventOutcome::Done;
    case DISPID_HLDelete:
      // A removal that asks first is left to a Word side that can ask.
      if (Int(event, 1) != 0) return EventOutcome::Recorded;
      word.Active().RemoveHighlights(Int(event, 0) != 0);
      return EventOutcome::Done;
    case DISPID_PasteText:
      // Without clipboard text nothing is typed, so the selection stays, and the event still
      // counts as Done.
      if (const auto text = ClipboardText()) word.Active().TypeText(*text);
      return EventOutcome::Done;
    case DISPID_FigInsert: {
      // Tested before anything is typed, because Failed promises an unchanged document.
      if (std::u16string problem = PictureFileProblem(Str(event, 1)); !problem.empty()) {
        word.lastFailure = std::move(problem);
        return EventOutcome::Failed;
      }
      // Built whole and typed in one call, so the selection is replaced once. Header "Fig" with a
      // nonzero last flag gives "Fig", CR, the picture mark, CR and a page break; an empty header
      // leaves out its paragraph as well.
      std::u16string inserted;
      if (!Str(event, 0).empty()) inserted = Str(event, 0) + u"\r";
      inserted += kPictureMark;
      inserted += u'\r';
      if (Int(event, 5) != 0) inserted += u'\f';
      word.Active().TypeText(inserted);
      return EventOutcome::Done;
    }
    case DISPID_FigHeaderTextBoxInsert:
      word.textBoxes.push_back({Str(event, 0), Int(event, 1) != 0});
      return EventOutcome::Done;
    case DISPID_DelTextHidden:
      // Any other measure leaves the flag as it was, and the outcome is still Done.
      if (Int(event, 0) == 1 || Int(event, 0) == 2) word.deletionsShownInline = false;
      return EventOutcome::Done;
    case DISPID_ToggleBookmarkToCurrentPos:
      word.Active().ToggleBookmark(Str(event, 0), Str(event, 1));
      return EventOutcome::Done;
    case DISPID_JumpToBookmark:
      word.Active().JumpToBookmark(Str(event, 0));
      return EventOutcome::Done;
    case DISPID_DeleteAllBookmark:
      word.Active().DeleteAllBookmarks(Str(event, 0));
      return EventOutcome::Done;
    case DISPID_RevDelModify:
      word.Active().ConvertDeletions(Int(event, 0) != 0);
      return EventOutcome::Done;
    case DISPID_CloneSaveAcceptAllRevisions:
      word.acceptedRevisionClones.push_back(Str(event, 0));
      return EventOutcome::Recorded;
    case DISPID_DocAdd: {
      // A new document, named as Word names them, holding the text (the
      // new-description marker "NODELETE" gives a blank one), with the
      // caret at its end; it takes the later events.
      const std::u16string& content = Str(event, 0);
      // The number is the count of open documents plus one, so the first added to a single open
      // document gets 2.
      Document added(u"文書" + platform::Utf8ToUtf16(std::to_string(word.documents.size() + 1)),
                     content == u"NODELETE" ? std::u16string_view() : std::u16string_view(content));
      added.Select(added.Length() - 1, added.Length() - 1);
      // Growing the vector may move the documents, so a reference obtained from Active() earlier
      // must not be used after this. The active document is held as an index, which can be set
      // only once the new element is in place.
      word.documents.push_back(std::move(added));
      word.active = word.documents.size() - 1;
      return EventOutcome::Done;
    }
    case DISPID_PrintDialog:
      word.printDialogs.push_back(Str(event, 0));
      return EventOutcome::Done;
    case DISPID_SaveAsPdf: {
      std::string why;
      // The path joins savedPdfs only after the file was written; otherwise the reason goes to
      // lastFailure, converted from UTF-8.
      if (!WritePdfFile(word.Active(), Str(event, 0), why)) {
        word.lastFailure = platform::Utf8ToUtf16(why);
        return EventOutcome::Failed;
      }
      word.savedPdfs.push_back(Str(event, 0));
      return EventOutcome::Done;
    }
    // Undeclared ids were refused at the top, so what arrives here is a declared event without a
    // case of its own.
    default:
      return EventOutcome::Recorded;
  }
}

// host/vnword/WordSide.h - the state of the Word side that the events change.
//
// The open documents (the first is the one vnword was started on; documents
// added later join the list), the status bar, screen updating and the open
// undo records. Events are carried out on it by ApplyEvent.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/vnword/Document.h"
#include "host/vnword/HostEvent.h"
#include "host/vnword/ClaimTreeDocument.h"
#include "host/vnword/ReportDocument.h"

struct WordSide {
  std::vector<Document> documents;
  std::size_t active = 0;
  std::u16string statusBar;
  bool screenUpdating = true;
  /// Whether the view shows the deleted text of tracked revisions inline (then
  /// the texts handed to the kernel would hold it); DelTextHidden reports the
  /// opposite before each call.
  bool deletionsShownInline = false;
  /// Labels of the undo records opened and not yet closed, innermost last.
  std::vector<std::u16string> openUndoRecords;
  /// Labels of the undo records closed so far, in closing order.
  std::vector<std::u16string> closedUndoRecords;
  /// Paths of the copies with every revision accepted that the kernel asked
  /// for (recorded only: a document here holds no revisions to accept).
  std::vector<std::u16string> acceptedRevisionClones;
  /// The numeral-table reports the FT events built, in the order opened.
  std::vector<ReportDocument> reports;
  /// The claim-tree reports the CT events built, in the order opened; while
  /// one is open it is the active document for SelectionHome.
  std::vector<ClaimTreeDocument> claimTreeReports;
  /// The figure header text boxes inserted (FigHeaderTextBoxInsert), in order.
  struct TextBox {
    std::u16string text;
    bool landscape = false;
  };
  std::vector<TextBox> textBoxes;
  /// The pages Word's print dialog was opened with (PrintDialog: "3,5-7",
  /// "" for all pages), in order; nothing is printed here.
  std::vector<std::u16string> printDialogs;
  /// The PDF files written (SaveAsPdf), in order.
  std::vector<std::u16string> savedPdfs;
  /// Why the last event that failed could not be carried out.
  std::u16string lastFailure;

  /// The active document; there must be one.
  [[nodiscard]] Document& Active() { return documents.at(active); }
  [[nodiscard]] const Document& Active() const { return documents.at(active); }
};

/// The character that stands for an inserted picture in a document's text.
inline constexpr char16_t kPictureMark = u'\uFFFC';

/// Result of ApplyEvent.
enum class EventOutcome {
  Done,        // carried out on the Word side
  Failed,      // could not be carried out (lastFailure says why); nothing changed
  Recorded,    // known event that this Word side only records
  BadArgs,     // arguments do not match the event's declared parameters
  UnknownId,   // dispid not declared by the interface
};

/// Carries out one event completely: the FT events build the reports
/// (ReportDocument.h; a writing one with no report open is recorded), the CT
/// events the claim-tree reports (ClaimTreeDocument.h, the same way), SelectionExpand, SelectionHome, TypeText,
/// TypeTextWithHighLight, TypeBackSpace, TypeDelete, HighLight, StatusBarOut, ScreenUpdate,
/// UndoRecordStart, UndoRecordEnd, DelTextHidden (measure 1 balloons, 2
/// hidden text: either keeps deletions out of the text), HLDelete without
/// Confirm (the highlighting of the selection, or of the whole document),
/// RevDelModify (Document::ConvertDeletions), PasteText (the clipboard's text
/// typed over the selection, line feeds as paragraph marks; nothing without
/// text), the bookmark events ToggleBookmarkToCurrentPos, JumpToBookmark and
/// DeleteAllBookmark, FigInsert (over the selection: the header and a
/// paragraph mark when there is a header, kPictureMark, a paragraph mark, and
/// a page break "\f" when asked; Failed, changing nothing, when the picture
/// file is missing, a folder or no picture Word can insert: PictureFile.h), FigHeaderTextBoxInsert (a text box in
/// textBoxes), DocAdd (a new document "文書N" holding the text, CR between
/// paragraphs, blank for "NODELETE", made active with the caret at its end)
/// and the layout events DocFmtSet, PageNumAdd and PrintView (kept in the
/// active document's Layout), PrintDialog (printDialogs) and SaveAsPdf (a
/// PDF file of the active document's pages, PageModel.h; Failed when it
/// cannot be written) change the state; CloneSaveAcceptAllRevisions is
/// recorded in acceptedRevisionClones; every other declared event, HLDelete
/// with Confirm too, is left for the caller to record. An UndoRecordEnd with no
/// open record
/// changes nothing. On BadArgs or UnknownId the state is unchanged.
EventOutcome ApplyEvent(WordSide& word, const HostEvent& event);

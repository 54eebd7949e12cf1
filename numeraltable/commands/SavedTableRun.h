// numeraltable/commands/SavedTableRun.h - what the numeral table's saved files share: checks, text and build.
//
// The XML file (FugouhyouXml.h) and the sortable HTML page (FugouhyouHtml.h)
// are one run with their own texts. The run refuses an unsaved or empty
// document, stops at the deleted-revision guard, asks (when interactive)
// for the scope and the file name, prepares the text, checks its paragraph
// numbers and builds the table with its representative elements' positions:
//
//   FugouTableBuilder b;  InternalLog log = MakeCommandLog(k);
//   std::u16string path;
//   if (!PrepareSavedTable(k, kXmlTexts, SavedTableRequest{true, false}, b, log, path)) return;
//   WriteSavedTable(k, kXmlTexts, path, b.WriteXml(path, k.GetDocumentName()));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/api/KernelApi.h"

class FugouTableBuilder;
class InternalLog;

/// The texts of one kind of saved file.
struct SavedTableTexts {
  std::u16string_view Caption;          ///< caption of the refusals
  std::u16string_view UnsavedMessage;   ///< the document was never saved
  std::u16string_view EmptyMessage;     ///< the document is empty
  std::u16string_view GuardStopped;     ///< the guard's three texts
  std::u16string_view GuardPossible;
  std::u16string_view GuardOperation;
  std::u16string_view ScopeTitle;       ///< the scope question's title and actions
  std::u16string_view ScopeAction;
  std::u16string_view ScopeCancel;
  std::int64_t HelpTopic = 0;           ///< of the refusals, the questions and the name prompt
  std::u16string_view Kind;             ///< the name prompt's label ("XML", "HTML")
  std::u16string_view NameSuffix;       ///< "fugouinfo.xml", "fugouinfo_d.html"
  std::u16string_view CancelledMessage; ///< the name prompt was cancelled
  std::u16string_view WrittenQuestion;  ///< offered after writing: open it?
  std::u16string_view WrittenCaption;
  std::u16string_view FinishedMessage;  ///< the end of the run
  std::u16string_view FailedMessage;    ///< the file could not be written (the path follows)
};

/// Help topic of the engine's own questions and of the questions after writing, in
/// both kinds of saved file.
inline constexpr std::int64_t kSavedTableHelpTopic = 10373;

/// How a run is made.
struct SavedTableRequest {
  bool Interactive = true;   ///< ask the scope and the file name (the commands)
  bool AbstractOnly = false; ///< only the abstract of the whole text
};

/// The offered file name: `docName` without its extension ".doc" or ".docx"
/// (in any letter case) + "_" + `suffix`; another extension stays
/// (report.rtf gives report.rtf_fugouinfo.xml); an empty name gives `suffix`.
/// A long name is cut in front of "_" + `suffix` so that the whole fits the
/// input box (FitFileNameProposal).
[[nodiscard]] std::u16string OfferedTableFileName(std::u16string_view docName, std::u16string_view suffix);

/// The abstract of a whole text: group 1 of the first match of
/// "【書類名】[ 　]*要約書(.+)【選択図】" ("." takes paragraph marks too, and
/// the group runs to the last 【選択図】); "" without a match.
[[nodiscard]] std::u16string AbstractText(const std::u16string& wholeText);

/// The run up to the finished build. True with `path` (interactive runs
/// only) when the caller may write; false when it was refused, cancelled or
/// stopped at the paragraph-number check, each having told the user what it
/// has to. Configures the builder (the kernel's current patterns, help topic
/// kSavedTableHelpTopic, no title, the element-mismatch mark on, bracket
/// skipping on, every other option off, `log`), builds the table of the
/// prepared text and sets the first appearances from its paragraph numbers.
/// The paragraph numbers are checked unless only a selection is used.
[[nodiscard]] bool PrepareSavedTable(KernelApi& k, const SavedTableTexts& texts, const SavedTableRequest& request,
                                     FugouTableBuilder& builder, InternalLog& log, std::u16string& path);

/// After the caller wrote `path` (`written` telling whether it could): when
/// written, asks WrittenQuestion (Yes opens the file with the shell: verb
/// "open", the quoted path, hidden) and ends with FinishedMessage; when not,
/// says FailedMessage with the path instead and offers nothing to open.
void ReportSavedTable(KernelApi& k, const SavedTableTexts& texts, const std::u16string& path, bool written);

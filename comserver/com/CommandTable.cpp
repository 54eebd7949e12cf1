// comserver/com/CommandTable.cpp - what each command code of the command window runs.
#include "comserver/com/CommandTable.h"

#include "claims/MeishouDetectSelect.h"
#include "claims/commands/InputMaxClaimFigNumber.h"
#include "claims/dependency/InputClaimDependency.h"
#include "claims/dependency/InputClaimDependencyExpression.h"
#include "claims/report/ClaimTreeReport.h"
#include "commands/executor/ExecutorCommands.h"
#include "commands/executor/ExploreFolders.h"
#include "claims/inputs/IndependentClaimCount.h"
#include "claims/inputs/InventionTitle.h"
#include "commands/sections/ParagraphJump.h"
#include "formats/sections/SectionCommand.h"
#include "comserver/com/ToolTable.h"
#include "commands/search/QuickJump.h"
#include "commands/search/StringFind.h"
#include "doctools/AbstractCount.h"
#include "doctools/AcceptedRevisionsClone.h"
#include "doctools/AutoBookmarks.h"
#include "doctools/FilingChars.h"
#include "doctools/numerals/FugouKakkoModify.h"
#include "doctools/numerals/FugouReplace.h"
#include "doctools/numerals/NumReplace.h"
#include "doctools/RevToFontConvert.h"
#include "doctools/paragraphs/RenumberingCommands.h"
#include "doctools/tools/ToolsDialog.h"
#include "doctools/editing/LayoutCommands.h"
#include "doctools/editing/NewDocuments.h"
#include "doctools/editing/ReplaceWithRevision.h"
#include "doctools/editing/SuperSubScriptBatch.h"
#include "figures/paste/FigHeaderTextBox.h"
#include "figures/paste/ImagePasteEngine.h"
#include "figures/references/FigReference.h"
#include "formats/expand/FormatExpandInput.h"
#include "formats/expand/ManageExpandFormats.h"
#include "formats/quote/ManageFormats.h"
#include "claims/wordingfmt/EditClaimDependencyFormat.h"
#include "figures/references/EditFigureReferenceFormat.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/DebugLog.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/Messages.h"
#include "normaldrive/activation/IpcField.h"
#include "output/pdf/SaveAsPdf.h"
#include "normaldrive/options/EditNormalDriveOptions.h"
#include "numeraltable/commands/EditNumeralTableOptions.h"
#include "numeraltable/commands/FugouhyouHtml.h"
#include "numeraltable/commands/FugouhyouXml.h"
#include "numeraltable/commands/SimpleFugouhyou.h"
#include "output/html/HtmlCommands.h"
#include "options/file/LoadOptionsCommand.h"
#include "options/file/SaveOptionsCommand.h"
#include "options/general/EditBaseOptions.h"
#include "options/general/EditInfoWindowOptions.h"
#include "options/general/EditLookupAddresses.h"
#include "recognition/commands/ClaimTermCorrespondenceCommand.h"
#include "recognition/commands/EditEdeParameters.h"
#include "recognition/commands/NounPhraseMarking.h"
#include "recognition/regions/ExcludeRegionDialog.h"

namespace {

using A = const CommandAnalysis&;

// Packs the parts of the analysed command that SectionCommand needs. The values are matched to the
// members of ClaimFigRequest by position, so reordering either side can swap two fields of
// compatible types without an error from the compiler. The command code is not among them: rows 1,
// 2 and 3 make the identical call, and whatever tells them apart for SectionCommand has to come
// from these fields or from the kernel.
ClaimFigRequest SectionRequest(A c) {
  return {c.CmdString, c.NameClaimFig, c.ClaimFigNumber, c.WhatToDo, c.FormatNumber};
}

// Each row ties a code to a handler without captures, which keeps the table constexpr; all a
// handler works on comes from its two parameters or from constants in its body. Codes that share a
// function differ by such a constant: 101 calls InputMaxClaimFigNumber with 1, 103 with 2. So the
// text is no key, since it repeats, while each code stands once, in ascending order with gaps.
// Only rows 1 to 3 and 2601 read the analysis. Handlers return nothing, and (void) marks results
// dropped on purpose; a new command must report its own failures.
constexpr CommandRow kRows[] = {
    {1, u"SectionCommand", [](KernelApi& k, A c) { SectionCommand(k, SectionRequest(c)); }},
    {2, u"SectionCommand", [](KernelApi& k, A c) { SectionCommand(k, SectionRequest(c)); }},
    {3, u"SectionCommand", [](KernelApi& k, A c) { SectionCommand(k, SectionRequest(c)); }},
    {101, u"InputMaxClaimFigNumber", [](KernelApi& k, A) { InputMaxClaimFigNumber(k, 1); }},
    {102, u"InputIndependentClaimCount", [](KernelApi& k, A) { InputIndependentClaimCount(k); }},
    {103, u"InputMaxClaimFigNumber", [](KernelApi& k, A) { InputMaxClaimFigNumber(k, 2); }},
    {201, u"InputInventionTitle", [](KernelApi& k, A) { InputInventionTitle(k); }},
    // A confirmed choice that cannot be saved leaves the file as it was.
    {202, u"EditTitleDetectMethod",
     [](KernelApi& k, A) { (void)EditTitleDetectMethod(SettingsFilePath(k), k.GetHelpFilePath()); }},
    {301, u"InputClaimDependency", [](KernelApi& k, A) { InputClaimDependency(k); }},
    {302, u"EditClaimDependencyFormat", [](KernelApi& k, A) { EditClaimDependencyFormat(k); }},
    {303, u"InputClaimDependencyExpression", [](KernelApi& k, A) { InputClaimDependencyExpression(k); }},
    {304, u"InputFigReference", [](KernelApi& k, A) { InputFigReference(k, true); }},
    {305, u"EditFigureReferenceFormat", [](KernelApi& k, A) { EditFigureReferenceFormat(k); }},
    {401, u"RenumberParagraphNumbersJWithMessage",
     [](KernelApi& k, A) { RenumberParagraphNumbersJWithMessage(k); }},
    {402, u"ZeroResetParagraphNumbersJ", [](KernelApi& k, A) { ZeroResetParagraphNumbersJ(k); }},
    {403, u"RenumberParagraphNumbersEWithMessage",
     [](KernelApi& k, A) { RenumberParagraphNumbersEWithMessage(k); }},
    {404, u"ZeroResetParagraphNumbersE", [](KernelApi& k, A) { ZeroResetParagraphNumbersE(k); }},
    {405, u"RenumberAmendmentNumbers", [](KernelApi& k, A) { RenumberAmendmentNumbers(k); }},
    {406, u"ZeroResetAmendmentNumbers", [](KernelApi& k, A) { ZeroResetAmendmentNumbers(k); }},
    {501, u"CreateSimpleFugouhyou", [](KernelApi& k, A) { CreateSimpleFugouhyou(k); }},
    {502, u"EditNumeralTableOptions", [](KernelApi& k, A) { (void)EditNumeralTableOptions(k); }},
    {503, u"CreateFugouhyouXmlCommand", [](KernelApi& k, A) { CreateFugouhyouXmlCommand(k); }},
    {504, u"CreateFugouhyouHtmlCommand", [](KernelApi& k, A) { CreateFugouhyouHtmlCommand(k); }},
    {601, u"FormatExpandInput", [](KernelApi& k, A) { FormatExpandInput(k, true); }},
    {602, u"ManageExpandFormats", [](KernelApi& k, A) { ManageExpandFormats(k); }},
    {701, u"NumReplace", [](KernelApi& k, A) { NumReplace(k, 0); }},
    {702, u"NumReplace", [](KernelApi& k, A) { NumReplace(k, 1); }},
    {801, u"ExploreWorkFolder", [](KernelApi& k, A) { ExploreWorkFolder(k); }},
    {802, u"ExploreDotFolder", [](KernelApi& k, A) { ExploreDotFolder(k); }},
    {803, u"PasteClipboardAsText", [](KernelApi& k, A) { PasteClipboardAsText(k); }},
    {804, u"DocumentCloseOpen", [](KernelApi& k, A) { k.Fire_DocumentCloseOpen(); }},
    {808, u"QuickJumpMenu", [](KernelApi& k, A) { QuickJumpMenu(k); }},
    {809, u"QuickJumpSetting", [](KernelApi& k, A) { QuickJumpSetting(k); }},
    {901, u"ManageFormats", [](KernelApi& k, A) { ManageFormats(k, 1); }},
    {902, u"ManageFormats", [](KernelApi& k, A) { ManageFormats(k, 2); }},
    {905, u"CheckClaimTermCorrespondence", [](KernelApi& k, A) { CheckClaimTermCorrespondence(k, false); }},
    {906, u"CheckClaimTermCorrespondence", [](KernelApi& k, A) { CheckClaimTermCorrespondence(k, true); }},
    {907, u"MarkNounPhrases", [](KernelApi& k, A) { MarkNounPhrases(k); }},
    {1001, u"FugouKakkoModify", [](KernelApi& k, A) { FugouKakkoModify(k); }},
    {1002, u"FugouReplace", [](KernelApi& k, A) { FugouReplace(k, 0); }},
    {1003, u"FugouReplace", [](KernelApi& k, A) { FugouReplace(k, 1); }},
    {1101, u"EditBaseOptions", [](KernelApi& k, A) { (void)EditBaseOptions(k); }},
    {1102, u"EditNormalDriveOptions", [](KernelApi& k, A) { (void)EditNormalDriveOptions(k); }},
    {1103, u"EditEdeParameters", [](KernelApi& k, A) { EditEdeParameters(k); }},
    {1104, u"EditExcludeRegion",
     [](KernelApi& k, A) { (void)EditExcludeRegion(k.State().DotFolder, k.GetHelpFilePath()); }},
    {1201, u"SaveOptionsCommand", [](KernelApi& k, A) { SaveOptionsCommand(k); }},
    {1202, u"LoadOptionsCommand", [](KernelApi& k, A) { LoadOptionsCommand(k); }},
    {1301, u"EditInfoWindowOptions", [](KernelApi& k, A) { (void)EditInfoWindowOptions(k); }},
    {1302, u"ResetInfoWindowPosition", [](KernelApi& k, A) { (void)ResetInfoWindowPosition(k); }},
    {1401, u"ToolsDialog", [](KernelApi& k, A) { ToolsDialog(k, ToolRows()); }},
    {1405, u"CountAbstractChars", [](KernelApi& k, A) { CountAbstractChars(k); }},
    {1406, u"StringFind", [](KernelApi& k, A) { StringFind(k); }},
    {1408, u"RemoveAllHighlighting", [](KernelApi& k, A) { RemoveAllHighlighting(k); }},
    {1501, u"SetDocumentLayout", [](KernelApi& k, A) { SetDocumentLayout(k, 1, true); }},
    {1502, u"SetDocumentLayout", [](KernelApi& k, A) { SetDocumentLayout(k, 2, true); }},
    {1503, u"SetDocumentLayout", [](KernelApi& k, A) { SetDocumentLayout(k, 3, true); }},
    {1601, u"ClaimTreeReport", [](KernelApi& k, A) { ClaimTreeReport(k); }},
    {1602, u"SuperSubScriptBatch", [](KernelApi& k, A) { SuperSubScriptBatch(k); }},
    {1603, u"ReplaceWithRevision", [](KernelApi& k, A) { ReplaceWithRevision(k); }},
    {1605, u"TrackRevisionsToggle", [](KernelApi& k, A) { k.TrackRevisionsToggle(); }},
    {1606, u"HiddenTextVisibleToggle", [](KernelApi& k, A) { k.HiddenTextVisibleToggle(); }},
    {1607, u"CreateAcceptedRevisionsClone", [](KernelApi& k, A) { CreateAcceptedRevisionsClone(k); }},
    {1608, u"ToggleAutoBookmark", [](KernelApi& k, A) { ToggleAutoBookmark(k); }},
    {1609, u"DeleteAllAutoBookmarks", [](KernelApi& k, A) { DeleteAllAutoBookmarks(k); }},
    {1610, u"JumpToAutoBookmarks", [](KernelApi& k, A) { JumpToAutoBookmarks(k); }},
    {1704, u"CreateNewSpecDocument", [](KernelApi& k, A) { CreateNewSpecDocument(k); }},
    {1705, u"CreateNewDrawingDocument", [](KernelApi& k, A) { CreateNewDrawingDocument(k); }},
    {1801, u"PasteImagesCommand", [](KernelApi& k, A) { PasteImagesCommand(k); }},
    {1802, u"PasteImageSeriesCommand", [](KernelApi& k, A) { PasteImageSeriesCommand(k); }},
    {1803, u"InsertFigHeaderTextBox", [](KernelApi& k, A) { InsertFigHeaderTextBox(k); }},
    {1901, u"CheckFilingChars", [](KernelApi& k, A) { CheckFilingChars(k); }},
    // The Word side runs the template macro after the call; no message.
    {1905, u"RevDelVisibleConvert",
     [](KernelApi& k, A) { k.State().NextCommand = u"VBA_RevDelVisibleConvert"; }},
    {1906, u"RevToFontConvert", [](KernelApi& k, A) { RevToFontConvert(k); }},
    {1908, u"CommentListDoc", [](KernelApi& k, A) { k.CommentListDoc(); }},
    {1909, u"DeleteAllComment", [](KernelApi& k, A) { k.DeleteAllComment(); }},
    {2001, u"DriveLogView", [](KernelApi& k, A) { DriveLogView(k); }},
    {2003, u"ShowRegexLibraryVersion", [](KernelApi& k, A) { ShowRegexLibraryVersion(k); }},
    {2101, u"HtmlHelp", [](KernelApi& k, A) { OpenHelpTopic(k, kCommandWindowHelpTopic); }},
    {2102, u"HtmlHelp", [](KernelApi& k, A) { OpenHelpTopic(k, kMainHelpTopic); }},
    {2301, u"OpenIpcSearchPage", [](KernelApi& k, A) { OpenIpcSearchPage(k); }},
    {2303, u"EditIpcUrl", [](KernelApi& k, A) { (void)EditIpcUrl(k); }},
    {2305, u"EditBunkenUrl", [](KernelApi& k, A) { (void)EditBunkenUrl(k); }},
    // The Word side runs the template macro that builds the HTML and calls HtmlCreate.
    {2401, u"HtmlCreateCommand", [](KernelApi& k, A) { HtmlCreateCommand(k); }},
    {2402, u"PasteImageSeriesHtmlCommand", [](KernelApi& k, A) { PasteImageSeriesHtmlCommand(k); }},
    {2403, u"MhtmlCreateCommand", [](KernelApi& k, A) { MhtmlCreateCommand(k, false, false); }},
    {2404, u"MhtmlCreateCommand", [](KernelApi& k, A) { MhtmlCreateCommand(k, true, false); }},
    {2405, u"MhtmlCreateCommand", [](KernelApi& k, A) { MhtmlCreateCommand(k, true, true); }},
    {2410, u"SaveAsPdfCommand", [](KernelApi& k, A) { SaveAsPdfCommand(k); }},
    // The Word side shows its print dialog; no message.
    {2501, u"PrintDialog", [](KernelApi& k, A) { k.Fire_PrintDialog(u""); }},
    {2601, u"ParagraphJump", [](KernelApi& k, A c) { ParagraphJump(k, c.ParagraphNum, c.CmdString); }},
    {3001, u"InternalLogSwitchDialog", [](KernelApi& k, A) { InternalLogSwitchDialog(k); }},
    // "debug" does nothing, so the previous status text stays.
    {9501, u"", [](KernelApi&, A) {}},
};

}  // namespace

// The way to the rows for other files, as kRows itself has internal linkage. The array is
// constexpr with static storage, so it is ready before any code runs and stays in place while the
// module is loaded. Calling this runs no handler, and calls inside the rows, such as ToolRows() in
// 1401, are made only when that command is run.
CommandTable CommandRows() { return kRows; }

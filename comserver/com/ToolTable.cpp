// comserver/com/ToolTable.cpp - which button of the Tools dialog runs which operation.
#include "comserver/com/ToolTable.h"

#include "claims/MeishouDetectSelect.h"
#include "claims/report/ClaimTreeReport.h"
#include "doctools/AbstractCount.h"
#include "doctools/FilingChars.h"
#include "doctools/RevToFontConvert.h"
#include "doctools/editing/LayoutCommands.h"
#include "doctools/editing/NewDocuments.h"
#include "doctools/editing/SuperSubScriptBatch.h"
#include "doctools/numerals/FugouKakkoModify.h"
#include "doctools/numerals/FugouReplace.h"
#include "doctools/numerals/NumReplace.h"
#include "doctools/paragraphs/BracketLineBreaks.h"
#include "doctools/paragraphs/LineBreakTools.h"
#include "doctools/paragraphs/ParagraphNumberDeletion.h"
#include "doctools/paragraphs/ParagraphNumberInsertion.h"
#include "doctools/paragraphs/ParagraphSpaces.h"
#include "doctools/paragraphs/RenumberingCommands.h"
#include "figures/paste/FigHeaderTextBox.h"
#include "figures/paste/ImagePasteEngine.h"
#include "formats/expand/ManageExpandFormats.h"
#include "formats/quote/ManageFormats.h"
#include "claims/wordingfmt/EditClaimDependencyFormat.h"
#include "figures/references/EditFigureReferenceFormat.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "normaldrive/activation/IpcField.h"
#include "numeraltable/commands/EditNumeralTableOptions.h"
#include "numeraltable/commands/FugouhyouXml.h"
#include "output/print/PrintPagesByDecoration.h"
#include "numeraltable/commands/SimpleFugouhyou.h"
#include "output/html/HtmlCommands.h"
#include "recognition/commands/EditEdeParameters.h"
#include "recognition/regions/ExcludeRegionDialog.h"

namespace {

// Row 18 alone passes it: rows 17 and 18 fire RevOptSetDeletedText with the same first two values,
// 0 and 16, and differ only in the last, 0 against -1. It is -1 rather than 1 because that is the
// value of True in VBA, so a handler comparing with True would not match 1. The -1 in row 11 is
// not this flag but the second argument of RevOptSetInsertText, where the neighbouring rows pass
// 1, 2 or 5, and so stays a plain number.
constexpr int kTrue = -1;  // a BOOL argument of an event

// The Word side runs the template macro after the call returns.
void HandOver(KernelApi& k, std::u16string_view macro) { k.State().NextCommand = macro; }

// The first number is unique and ascends with gaps. The third is unique only together with the
// page and the numbering style, the fourth value, which is 0 where the style plays no part. On
// page 1, 343 stands in rows 61, 62 and 69 for styles 1, 2 and 3, while 305 has rows for styles 1
// and 2 only; 305 also returns in row 43 on page 3 and row 57 on page 5. Names repeat too, so they
// do not identify a row. The lambdas capture nothing and reach the kernel's state only through k.
constexpr ToolRow kRows[] = {
    // Page 3: how Word shows inserted and deleted text.
    {11, 3, 315, 0, u"RevOptSetInsertText", [](KernelApi& k) { k.Fire_RevOptSetInsertText(3, -1); }},
    {12, 3, 311, 0, u"RevOptSetInsertText", [](KernelApi& k) { k.Fire_RevOptSetInsertText(3, 2); }},
    {13, 3, 316, 0, u"RevOptSetInsertText", [](KernelApi& k) { k.Fire_RevOptSetInsertText(5, 5); }},
    {14, 3, 313, 0, u"RevOptSetInsertText", [](KernelApi& k) { k.Fire_RevOptSetInsertText(3, 1); }},
    {15, 3, 314, 0, u"RevOptSetInsertText", [](KernelApi& k) { k.Fire_RevOptSetInsertText(4, 1); }},
    {16, 3, 317, 0, u"RevOptSetDeletedText", [](KernelApi& k) { k.Fire_RevOptSetDeletedText(1, 16, 0); }},
    {17, 3, 318, 0, u"RevOptSetDeletedText", [](KernelApi& k) { k.Fire_RevOptSetDeletedText(0, 16, 0); }},
    {18, 3, 319, 0, u"RevOptSetDeletedText",
     [](KernelApi& k) { k.Fire_RevOptSetDeletedText(0, 16, kTrue); }},
    // Page 1: layout and text tools.
    {21, 1, 308, 0, u"SetDocumentLayout", [](KernelApi& k) { SetDocumentLayout(k, 1, true); }},
    {22, 1, 309, 0, u"SetDocumentLayout", [](KernelApi& k) { SetDocumentLayout(k, 2, true); }},
    {23, 1, 310, 0, u"SetDocumentLayout", [](KernelApi& k) { SetDocumentLayout(k, 3, true); }},
    {24, 1, 313, 0, u"VBA_WordSetting", [](KernelApi& k) { HandOver(k, u"VBA_WordSetting"); }},
    {25, 1, 326, 0, u"InsertParagraphSpaces", [](KernelApi& k) { InsertParagraphSpaces(k); }},
    {26, 1, 312, 0, u"InsertCrAfterBracket", [](KernelApi& k) { InsertCrAfterBracket(k); }},
    {27, 1, 311, 0, u"DeleteLineBreaksAfterOtherChars",
     [](KernelApi& k) { DeleteLineBreaksAfterOtherChars(k); }},
    {28, 1, 327, 0, u"ConvertLineSeparators", [](KernelApi& k) { ConvertLineSeparators(k); }},
    {31, 1, 315, 0, u"NumReplace", [](KernelApi& k) { NumReplace(k, 0); }},  // slide replacement
    {32, 1, 316, 0, u"NumReplace", [](KernelApi& k) { NumReplace(k, 1); }},  // marking
    {33, 1, 317, 0, u"FugouReplace", [](KernelApi& k) { FugouReplace(k, 0); }},  // slide replacement
    {34, 1, 318, 0, u"FugouReplace", [](KernelApi& k) { FugouReplace(k, 1); }},  // marking
    {39, 1, 302, 0, u"FugouKakkoModify", [](KernelApi& k) { FugouKakkoModify(k); }},
    // Page 3: revisions, comments and printing.
    {41, 3, 304, 0, u"VBA_PrintOnlyPageRev", [](KernelApi& k) { HandOver(k, u"VBA_PrintOnlyPageRev"); }},
    {42, 3, 307, 0, u"PrintPagesByDecoration", [](KernelApi& k) { PrintPagesByDecoration(k); }},
    {43, 3, 305, 0, u"VBA_RevDelVisibleConvert",
     [](KernelApi& k) { HandOver(k, u"VBA_RevDelVisibleConvert"); }},
    {44, 3, 306, 0, u"RevToFontConvert", [](KernelApi& k) { RevToFontConvert(k); }},
    {46, 3, 308, 0, u"CommentListDoc", [](KernelApi& k) { k.CommentListDoc(); }},
    {47, 3, 309, 0, u"DeleteAllComment", [](KernelApi& k) { k.DeleteAllComment(); }},
    // Page 5: parameters and formats.
    {51, 5, 302, 0, u"EditEdeParameters", [](KernelApi& k) { EditEdeParameters(k); }},
    {52, 5, 304, 0, u"ManageFormats", [](KernelApi& k) { ManageFormats(k, 1); }},  // claim formats
    {53, 5, 303, 0, u"ManageFormats", [](KernelApi& k) { ManageFormats(k, 2); }},  // figure formats
    {54, 5, 320, 0, u"ManageExpandFormats", [](KernelApi& k) { ManageExpandFormats(k); }},
    {55, 5, 321, 0, u"EditClaimDependencyFormat", [](KernelApi& k) { EditClaimDependencyFormat(k); }},
    {56, 5, 322, 0, u"EditFigureReferenceFormat", [](KernelApi& k) { EditFigureReferenceFormat(k); }},
    // A confirmed choice that cannot be saved leaves the file as it was.
    {57, 5, 305, 0, u"EditTitleDetectMethod",
     [](KernelApi& k) { (void)EditTitleDetectMethod(SettingsFilePath(k), k.GetHelpFilePath()); }},
    {58, 5, 306, 0, u"EditExcludeRegion",
     [](KernelApi& k) { (void)EditExcludeRegion(k.State().DotFolder, k.GetHelpFilePath()); }},
    // Page 1: paragraph and amendment numbers, by the numbering style.
    {61, 1, 343, 1, u"RenumberParagraphNumbersJ",
     [](KernelApi& k) { RenumberParagraphNumbersJ(k, /*showMessage=*/true); }},
    {62, 1, 343, 2, u"RenumberParagraphNumbersE",
     [](KernelApi& k) { RenumberParagraphNumbersE(k, /*showMessage=*/true); }},
    {63, 1, 345, 1, u"ZeroResetParagraphNumbersJ", [](KernelApi& k) { ZeroResetParagraphNumbersJ(k); }},
    {64, 1, 345, 2, u"ZeroResetParagraphNumbersE", [](KernelApi& k) { ZeroResetParagraphNumbersE(k); }},
    {65, 1, 305, 1, u"InsertParagraphNumbersJ", [](KernelApi& k) { InsertParagraphNumbersJ(k); }},
    {66, 1, 305, 2, u"InsertParagraphNumbersE", [](KernelApi& k) { InsertParagraphNumbersE(k); }},
    {67, 1, 306, 1, u"DeleteParagraphNumbersJ", [](KernelApi& k) { DeleteParagraphNumbersJ(k); }},
    {68, 1, 306, 2, u"DeleteParagraphNumbersE", [](KernelApi& k) { DeleteParagraphNumbersE(k); }},
    {69, 1, 343, 3, u"RenumberAmendmentNumbers", [](KernelApi& k) { RenumberAmendmentNumbers(k); }},
    {70, 1, 345, 3, u"ZeroResetAmendmentNumbers", [](KernelApi& k) { ZeroResetAmendmentNumbers(k); }},
    // Page 2: information and reports.
    {71, 2, 317, 0, u"OpenIpcSearchPage", [](KernelApi& k) { OpenIpcSearchPage(k); }},
    {72, 2, 303, 0, u"CountAbstractChars", [](KernelApi& k) { CountAbstractChars(k); }},
    {81, 2, 302, 0, u"CreateSimpleFugouhyou", [](KernelApi& k) { CreateSimpleFugouhyou(k); }},
    {82, 2, 341, 0, u"EditNumeralTableOptions", [](KernelApi& k) { (void)EditNumeralTableOptions(k); }},
    {83, 2, 324, 0, u"ClaimTreeReport", [](KernelApi& k) { ClaimTreeReport(k); }},
    // Page 1: superscript and subscript, filing characters.
    {90, 1, 325, 0, u"SuperSubScriptBatch", [](KernelApi& k) { SuperSubScriptBatch(k); }},
    {92, 1, 328, 0, u"CheckFilingChars", [](KernelApi& k) { CheckFilingChars(k); }},
    // Page 4: new documents, figures, HTML and XML.
    {101, 4, 342, 0, u"CreateNewSpecDocument", [](KernelApi& k) { CreateNewSpecDocument(k); }},
    {102, 4, 304, 0, u"CreateNewDrawingDocument", [](KernelApi& k) { CreateNewDrawingDocument(k); }},
    {107, 4, 308, 0, u"PasteImagesCommand", [](KernelApi& k) { PasteImagesCommand(k); }},
    {108, 4, 309, 0, u"PasteImageSeriesCommand", [](KernelApi& k) { PasteImageSeriesCommand(k); }},
    {109, 4, 312, 0, u"PasteImageSeriesHtmlCommand", [](KernelApi& k) { PasteImageSeriesHtmlCommand(k); }},
    {110, 4, 310, 0, u"SetSmallMarginsForDrawings", [](KernelApi& k) { SetSmallMarginsForDrawings(k); }},
    {111, 4, 311, 0, u"InsertFigHeaderTextBox", [](KernelApi& k) { InsertFigHeaderTextBox(k); }},
    {112, 4, 313, 0, u"HtmlCreateCommand", [](KernelApi& k) { HtmlCreateCommand(k); }},
    // Only the plain archive: the variants with numeral XML are command words.
    {113, 4, 315, 0, u"MhtmlCreateCommand", [](KernelApi& k) { MhtmlCreateCommand(k, false, false); }},
    {114, 4, 316, 0, u"CreateFugouhyouXmlCommand", [](KernelApi& k) { CreateFugouhyouXmlCommand(k); }},
};

}  // namespace

// Drive code 104 and action code 2021 both hand this table to ToolsDialog, so a changed row shows
// in both. Several operations are also called directly by DispatchAction, and a change to their
// arguments has to be made there as well: rows 31 and 32 correspond to codes 2009 and 2008, and
// rows 52 and 53 to code 1001 with CorF "c" and "f". Rows 61 and 62 always ask for the message,
// whereas codes 2006 and 2007 take that choice from MsgOut. kRows has static storage, so the rows
// last as long as the module is loaded.
ToolTable ToolRows() { return kRows; }

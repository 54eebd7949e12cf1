/*
 * Turns a drive code, or a menu item's parameter text, into a call on one kernel operation. The
 * text is parsed once into a CParamList; the matching case then hands on the whole list, extracts
 * the keys its operation needs, or ignores the rest of it. The dispatchers return nothing, so a
 * caller cannot tell an unlisted code from one that ran.
 */
#include "comserver/com/KernelDispatch.h"

#include "claims/dependency/InputClaimDependencyExpression.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "kernel/api/KernelApi.h"
#include "commands/search/QuickJump.h"
#include "commands/search/StringFind.h"
#include "commands/executor/ExploreFolders.h"
#include "commands/window/CommandDrive.h"
#include "comserver/com/CommandTable.h"
#include "comserver/com/ToolTable.h"
#include "doctools/numerals/NumReplace.h"
#include "doctools/paragraphs/RenumberingCommands.h"
#include "doctools/tools/ToolsDialog.h"
#include "formats/expand/FormatExpandInput.h"
#include "formats/expand/ManageExpandFormats.h"
#include "formats/quote/ManageFormats.h"
#include "claims/wordingfmt/EditClaimDependencyFormat.h"
#include "formats/content/ClaimFigContentInput.h"
#include "figures/references/FigReference.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/MainMenu.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "normaldrive/activation/Activate.h"
#include "normaldrive/activation/IpcField.h"
#include "normaldrive/choices/ChoiceActions.h"
#include "normaldrive/options/EditNormalDriveOptions.h"
#include "numeraltable/commands/EditNumeralTableOptions.h"
#include "numeraltable/commands/SimpleFugouhyou.h"
#include "options/file/LoadOptionsCommand.h"
#include "options/file/SaveOptionsCommand.h"
#include "options/general/EditBaseOptions.h"
#include "platform/ui/ShellServices.h"
#include "recognition/commands/EditEdeParameters.h"

namespace {

// Pointer-sized because HtmlHelpW takes the context number in its DWORD_PTR data argument.
constexpr std::uintptr_t kHelpTopicMain = 10001;

// Code 2023: moves the caret SelectionMove characters, backwards with Minus.
void MoveCaret(KernelApi& k, const CParamList& p) {
  // A count beyond the 32-bit range of the event is taken as its largest
  // value rather than wrapped into a move the other way.
  std::int64_t n = std::min<std::int64_t>(StrToInt(p.GetValue(u"SelectionMove")), INT32_MAX);
  // Negating after the cap and in 64 bits keeps the largest backward move at -2147483647, which
  // still fits the event's argument. SelectionMove=5 with Minus=True gives -5.
  if (p.GetValue(u"Minus") == u"True") n = -n;
  k.Fire_SelectionExpand(0, static_cast<std::int32_t>(n));
}

}  // namespace

// The command window and the Tools dialog receive their tables as arguments, so the operations
// they offer are decided by CommandRows and ToolRows rather than by the windows themselves.
void DispatchDriveCode(KernelApi& k, std::int32_t driveCode) {
  switch (driveCode) {
    case 101: Activate(k); break;
    case 102: CommandDrive(k, CommandRows()); break;
    case 103: MenuDrive(k); break;
    case 104: ToolsDialog(k, ToolRows()); break;
    case 105: QuickJumpMenu(k); break;
    case 106: StringFind(k); break;
    default: break;
  }
}

void DispatchAction(KernelApi& k, std::u16string_view parameterText) {
  CParamList p;  // separator "@||@"
  p.Text = std::u16string(parameterText);
  // For example, "@||@Code=2023@||@SelectionMove=5@||@Minus=True@||@" selects 2023, and MoveCaret
  // reads the other two keys from the same list.
  switch (StrToInt(p.GetValue(u"Code"))) {
    case 1001: {
      const std::u16string corf = p.GetValue(u"CorF");
      // The values 1 and 2 select claim and figure formats, as in rows 52 and 53 of the Tools
      // table. The outer test is needed because the conditional alone would treat any text other
      // than "c" as figures.
      if (corf == u"c" || corf == u"f") ManageFormats(k, corf == u"c" ? 1 : 2);
      break;
    }
    case 1008: DriveLogView(k); break;
    case 1010: HandleSearchListSelected(k, p); break;
    case 1011: EditNormalDriveOptions(k); break;
    case 1012: EditBaseOptions(k); break;
    case 2001: HandleDriveChoiceSelected(k, p); break;
    case 2002: HandleChoiceTemplateSelected(k, p); break;
    // An item without a valid index names no block: nothing is typed.
    case 2003:
      InputClaimFigContent(k, p.GetValue(u"Command"), StrToInt64Signed(p.GetValue(u"FindIndex"), -1), false);
      break;
    case 2004: CreateSimpleFugouhyou(k); break;
    case 2005: HtmlHelpW(nullptr, k.GetHelpFilePath(), HH_HELP_CONTEXT, kHelpTopicMain); break;
    // The report only when the item asks for it; a run that finds no number says so always.
    case 2006: RenumberParagraphNumbersJ(k, StrToBool(p.GetValue(u"MsgOut"))); break;
    case 2007: RenumberParagraphNumbersE(k, StrToBool(p.GetValue(u"MsgOut"))); break;
    // Mode 1 marks and mode 0 does the slide replacement, so the modes run opposite to the order
    // of codes 2008 and 2009.
    case 2008: NumReplace(k, 1); break;
    case 2009: NumReplace(k, 0); break;
    case 2010: ExploreWorkFolder(k); break;
    case 2011: OpenIpcSearchPage(k); break;
    // Both codes share one call that receives only k, so the operation cannot tell which of them
    // was chosen.
    case 2012:
    case 2017: InputClaimDependencyExpression(k); break;
    case 2013: (void)EditNumeralTableOptions(k); break;
    case 2014: FormatExpandInput(k, false); break;
    case 2015: ManageExpandFormats(k); break;
    case 2016: EditEdeParameters(k); break;
    case 2018: EditClaimDependencyFormat(k); break;
    case 2019: LoadOptionsCommand(k); break;
    case 2020: SaveOptionsCommand(k); break;
    // Opens the same dialog with the same rows as drive code 104.
    case 2021: ToolsDialog(k, ToolRows()); break;
    case 2022: InputFigReference(k, false); break;
    case 2023: MoveCaret(k, p); break;
    case 2024: QuickJumpSetting(k); break;
    default: break;
  }
}

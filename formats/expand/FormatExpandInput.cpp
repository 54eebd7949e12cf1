/*
 * Types a stored format into the document once for each number the user asks for. The choice of
 * format comes first, because its Body decides which facts are read from the document, and these
 * decide the range proposed. The answer becomes a list of numbers, which ExpandBody turns into one
 * text that is typed inside a single undo record. Leaving at any question ends the command before
 * the document is changed. The report comes last and may leave a follow-up command in the kernel's
 * state.
 */
#include "formats/expand/FormatExpandInput.h"

#include <string>
#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/HeadingNumbers.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "formats/FormatStore.h"
#include "formats/expand/ExpFmtSelect.h"
#include "formats/expand/ExpandText.h"
#include "formats/expand/ManageExpandFormats.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/Messages.h"
#include "services/ranges/NumberRanges.h"
#include "services/ranges/RangeInputBox.h"

namespace {

constexpr std::int64_t kHelpTopic = 10341;
constexpr std::u16string_view kCaption = u"フォーマットの数値展開入力";
constexpr std::u16string_view kLastChoiceKey = u"LastSelExpFmt";
constexpr std::u16string_view kParagraphHeading = u"【００００】";

// Only what the Body's placeholders ask for is read from the document.
ExpandDocFacts GatherFacts(KernelApi& k, std::u16string_view body) {
  // Facts not asked for keep their defaults, -1 or empty, which ProposeExpandRange takes as none
  // found.
  ExpandDocFacts facts;
  const bool claimsAsked = BodyHas(body, u"<cin>") || BodyHas(body, u"<cn>");
  // "<cn>" needs both the largest claim number, for its range, and the parsed claims, for the list
  // of independent ones; "<cin>" needs only the parse.
  const bool claimNumberAsked = BodyHas(body, u"【請求項<n>】") || BodyHas(body, u"<cn>");
  const bool figNumberAsked = BodyHas(body, u"【図<n>】") || BodyHas(body, u"<fn>");
  // A plain "<n>" without a claim or figure heading also stops here, so the whole text is not
  // fetched for it.
  if (!claimsAsked && !claimNumberAsked && !figNumberAsked) return facts;
  const std::u16string whole = k.GetWholeText();
  if (claimNumberAsked) facts.MaxClaim = MaxClaimHeadingNumber(whole);
  if (figNumberAsked) facts.MaxFig = MaxFigHeadingNumber(whole);
  if (claimsAsked) {
    ClaimsDoc doc;
    InitClaimsDoc(k, doc);
    // The getters below read what this parse found, so it has to run between InitClaimsDoc and
    // them.
    doc.ParseClaims();
    facts.ClaimState = doc.GetState();
    facts.IndependentList = doc.GetIndependentClaimList();
    facts.DuplicateHeading = doc.GetDuplicateHeading();
  }
  return facts;
}

// The numbers to type, or none when the user cancelled. At the count prompt
// one number N (written once or more) means N copies; the count is bounded
// like a range, so that a slip of the finger cannot make Word type without end.
bool AskNumbers(const ExpandProposal& p, std::u16string_view helpFile, std::vector<std::int64_t>& numbers,
                bool& repeat, NumberRangeList& range) {
  // An empty default means a Body without placeholders, since a repeated claim number has already
  // ended the command in the caller.
  const bool countPrompt = p.DefaultText.empty();
  const std::u16string prompt = countPrompt ? u"出力回数を指定します（例; 5） ;"
                                            : u"展開する数値範囲を指定します（例; 1-5,7） ;";
  RangeInputBox box;
  box.SetHelp(helpFile, kHelpTopic);
  std::u16string text = p.DefaultText;
  bool selectAll = p.SelectAll;
  for (;;) {
    if (!box.Ask(prompt, kCaption, text, selectAll, p.OptionButton ? u"独立請求項のみ(&I)" : u"",
                 p.OptionText))
      return false;
    range = box.GetRange();
    // At the count prompt "3" gives Min and Max 3 and means three copies. "2-4" is not a single
    // number, so its three listed numbers are used, which also makes three copies.
    repeat = countPrompt && range.Min == range.Max;
    if (!repeat || range.Max <= kMaxRangeNumbers) break;
    CCustomMessageBox complaint;
    complaint.SetHelpFile(helpFile);
    complaint.DoModal(u"出力回数には" + IntToStr(kMaxRangeNumbers) + u"以下の数を指定して下さい。", kCaption,
                      MB_ICONEXCLAMATION | MB_OK, kHelpTopic);
    // The refused entry is offered again, selected, so that typing replaces it.
    text = range.Text;
    selectAll = true;
  }
  numbers.clear();
  if (repeat) {
    // The Body has no placeholder here, so only how many numbers there are matters, not their
    // values.
    for (std::int64_t v = 1; v <= range.Max; ++v) numbers.push_back(v);
  } else {
    for (std::int64_t i = 0; i < range.Numbers.Count(); ++i) numbers.push_back(range.Numbers.At(i));
  }
  return true;
}

// Tells the user what was typed. A call from a command gets just the status bar text and returns
// before any box, so it is never asked about renumbering.
void Report(KernelApi& k, bool fromCommand, bool repeat, const NumberRangeList& range,
            const std::u16string& name, const std::u16string& body) {
  const std::u16string amount = repeat ? IntToStr(range.Max) : range.Text;
  if (fromCommand) {
    SetStatusBar(k, LoadMessage(repeat ? 154 : 145, u"exf", amount, name));
    return;
  }
  std::u16string text = repeat ? u"フォーマット《@2》を@1回繰り返して入力しました。"
                               : u"数値の範囲〈@1〉に従って、フォーマット《@2》を展開して入力しました。";
  // The amount goes in before the name, so that a format name containing "@1" is shown unchanged.
  ReplaceAll(text, u"@1", amount);
  ReplaceAll(text, u"@2", name);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  if (!BodyHas(body, kParagraphHeading)) {
    box.ShowInfoText(text);
    return;
  }
  text += u"\r\r展開フォーマットには段落番号が含まれていました。段落番号の振直しも行いますか？";
  if (box.Show(text, u"フォーマットの出力", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  CParamList next;
  next.Clear();
  next.AddNumber(u"Code", 2006);
  next.Add(u"MsgOut", u"True");
  // The renumbering is not run here; its code and option are left as text in NextCommand.
  k.State().NextCommand = next.Text;
}

}  // namespace

void FormatExpandInput(KernelApi& k, bool fromCommand) {
  CIniFile ini(SettingsFilePath(k));
  const std::vector<FormatEntry> formats = ReadFormatList(ini, FormatSection::Expand);
  const std::u16string helpFile = k.GetHelpFilePath();
  if (formats.empty()) {
    CCustomMessageBox box;
    InitMessageBox(k, box);
    if (box.Show(u"数値展開入力用フォーマットは１つも登録されていません。\rフォーマット管理ダイアログを表示しますか？",
                 kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES)
      ManageExpandFormats(k);
    return;
  }

  CExpFmtSelect select;
  select.SetMax(kMaxFormatEntries);
  select.SetHelp(helpFile, kHelpTopic);
  for (const FormatEntry& f : formats) select.AddFormat(f.Text, f.Name);
  // Without a stored choice the first format is preselected. A stored position past a list that
  // has since become shorter selects nothing.
  select.SetSelectedIndex(ini.GetInt(u"Option", kLastChoiceKey, 1));
  select.DoModal();
  if (select.GetResult() != 1) return;
  const std::u16string body = select.GetSelectedBody();
  const std::u16string name = select.GetSelectedName();
  // Kept before the range question, so a later Cancel keeps the choice.
  {
    // Only a remembered choice: the input goes on when it cannot be kept.
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, ini.SetInt(u"Option", kLastChoiceKey, select.GetSelectedIndex()), box, kCaption);
  }

  const ExpandDocFacts facts = GatherFacts(k, body);
  const ExpandProposal proposal = ProposeExpandRange(body, facts);
  // Has to be tested before AskNumbers: this proposal has an empty default text and would
  // otherwise be shown as a count prompt.
  if (proposal.ClaimsRepeated) {
    std::u16string text =
        u"　数値展開フォーマット《@1》には「<cin>」（独立請求項の番号を意味）が含まれています。\r"
        u"　しかし、複数の@2が文書中に検出されたために、独立請求項のカウントができません。入力を中止しました。";
    ReplaceAll(text, u"@1", name);
    ReplaceAll(text, u"@2", facts.DuplicateHeading);
    CCustomMessageBox box;
    InitMessageBox(k, box);
    box.ShowInfoText(text);
    return;
  }

  std::vector<std::int64_t> numbers;
  bool repeat = false;
  NumberRangeList range;
  if (!AskNumbers(proposal, helpFile, numbers, repeat, range)) return;

  const std::u16string result = ExpandBody(body, numbers);
  // Each early return lies above this line, so a cancelled question leaves no undo record open.
  k.UndoRecordStart(u"vn入力[フォーマット数値展開]");
  k.Fire_SelectionExpand(0, 0);
  k.Fire_TypeText(result);
  // Logs the length in UTF-16 units, paragraph ends included: "【請求項６】\r" counts 7, so two such
  // copies log 14.
  DriveLogCount(k, 0, 0, 0, 0, static_cast<std::int64_t>(result.size()));
  k.UndoRecordEnd();
  Report(k, fromCommand, repeat, range, name, body);
}

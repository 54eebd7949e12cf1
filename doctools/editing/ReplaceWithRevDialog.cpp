/*
 * Lets the user edit a replacement text while the dialog keeps track of what was inserted and
 * deleted. The character formatting of the field is the only lasting record of the revisions:
 * ReadRuns turns it into runs and RenderRuns draws runs back. OnKeyDown takes a snapshot of runs
 * and selection before a key acts. Delete and Backspace are then worked out on the snapshot by
 * MarkDeletion, while other keys go to the field and MarkTypedText compares the changed text with
 * the snapshot. OnOK reads the runs a last time for the caller.
 */
#include "doctools/editing/ReplaceWithRevDialog.h"

#include <algorithm>

#include "platform/ui/ShellServices.h"
#include "resources/dialogs/Dialog275.h"

using platform::CharFormat;
using platform::RichEditControl;

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kBlue = 0xFF0000;  // COLORREF 0x00BBGGRR
constexpr std::uint32_t kGrey = 0x888888;

// The whole replacement field: 12 points of "Yu Gothic", black, on the line.
CharFormat BaseFormat() {
  CharFormat f;
  // Only members named in the mask take effect, so each value set below needs its bit here.
  // Heights are in twips, 20 to the point.
  f.mask = CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_OFFSET | CFM_CHARSET | CFM_PROTECTED;
  f.effects = CFE_PROTECTED;
  f.height = 240;
  f.offset = 0;
  f.color = kBlack;
  f.charset = SHIFTJIS_CHARSET;
  f.face = u"Yu Gothic";
  return f;
}

// The search field: the base format without protection.
CharFormat SearchFieldFormat() {
  CharFormat f = BaseFormat();
  // With the mask bit gone the format says nothing about protection, instead of switching it off.
  f.mask &= ~CFM_PROTECTED;
  f.effects = 0;
  return f;
}

// All four attributes are in the mask whatever the effects are, so applying one kind of revision
// also clears the marks of the other: an insertion loses the strikeout, a deletion loses the bold.
CharFormat RevisionFormat(std::uint32_t effects, std::uint32_t color) {
  CharFormat f;
  f.mask = CFM_COLOR | CFM_PROTECTED | CFM_STRIKEOUT | CFM_BOLD;
  f.effects = effects;
  f.color = color;
  return f;
}

CharFormat InsertionFormat() { return RevisionFormat(CFE_BOLD, kBlue); }
CharFormat DeletionFormat() { return RevisionFormat(CFE_STRIKEOUT | CFE_PROTECTED, kGrey); }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A deletion key on one character: an unchanged one becomes a deletion, a
// deletion stays, an insertion goes. True when the character stays.
bool MarkDeleted(TextRun& c) {
  if (c.Attr == TextRun::kInserted) return false;
  c.Attr = TextRun::kDeleted;
  return true;
}

}  // namespace

const platform::DialogTemplate& CReplaceWithRev::GetDialogTemplate() { return DialogTemplate275(); }

void CReplaceWithRev::SetParams(std::u16string_view initialText, bool selectInitialText,
                                const SearchOptions& options) {
  searchText_.assign(initialText);
  selectInitialText_ = selectInitialText;
  options_ = options;
}

// The id must name a rich edit control that exists in the dialog, since the pointer is
// dereferenced directly.
RichEditControl& CReplaceWithRev::Field(int id) { return *platform::AsRichEdit(GetDlgItem(id)); }

bool CReplaceWithRev::OnInitDialog() {
  RichEditControl& search = Field(kSearchField);
  RichEditControl& replace = Field(kReplaceField);
  search.eventMask = ENM_CHANGE;
  // The replacement field also reports selection changes, because OnNotify prepares the typing
  // format whenever the caret moves.
  replace.eventMask = ENM_CHANGE | ENM_SELCHANGE;
  search.limit = kTextLimit;
  replace.limit = kTextLimit;
  search.SetCharFormat(SCF_ALL, SearchFieldFormat());
  replace.SetCharFormat(SCF_ALL, BaseFormat());
  search.SetText(searchText_);
  CopySearchText();
  SetFocus(kSearchField);
  if (selectInitialText_) search.SetSel(0, search.text.size());
  else search.SetSel(search.text.size(), search.text.size());
  ShowSearchOptions(*this, options_);
  return false;
}

// The format can only be asked for a selection, so each character is selected in turn. The user's
// selection is saved first and put back at the end, and busy_ keeps OnNotify from reacting to the
// moves in between.
TextRuns CReplaceWithRev::ReadRuns() {
  RichEditControl& field = Field(kReplaceField);
  busy_ = true;
  const std::size_t keepStart = field.selStart, keepEnd = field.selEnd;
  const std::u16string text = field.text;
  TextRuns runs;
  for (std::size_t i = 0; i < text.size(); ++i) {
    field.SetSel(i, i + 1);
    const CharFormat f = field.GetCharFormat();
    // Bold is tested first, so a character that is both bold and struck through counts as
    // inserted.
    const std::int64_t attr = (f.effects & CFE_BOLD)        ? TextRun::kInserted
                              : (f.effects & CFE_STRIKEOUT) ? TextRun::kDeleted
                                                            : TextRun::kUnchanged;
    // A new run starts only where the attribute changes: two plain characters followed by a bold
    // one give two runs, of lengths 2 and 1. An empty field gives no runs.
    if (runs.empty() || runs.back().Attr != attr) runs.push_back(TextRun{u"", attr});
    runs.back().Text += text[i];
  }
  field.SetSel(keepStart, keepEnd);
  busy_ = false;
  return runs;
}

void CReplaceWithRev::RenderRuns(const TextRuns& runs) {
  RichEditControl& field = Field(kReplaceField);
  busy_ = true;
  field.SetText(RunsToText(runs));
  // Resetting the whole field first removes old marks, so the loop can skip unchanged runs.
  field.SetCharFormat(SCF_ALL, BaseFormat());
  std::size_t at = 0;
  for (const TextRun& run : runs) {
    if (run.Attr == TextRun::kDeleted || run.Attr == TextRun::kInserted) {
      field.SetSel(at, at + run.Text.size());
      field.SetCharFormat(SCF_SELECTION,
                          run.Attr == TextRun::kDeleted ? DeletionFormat() : InsertionFormat());
    }
    // Deleted runs advance the position too, because their characters are still in the field. For
    // "ab" unchanged, "c" deleted and "d" inserted, the formatted ranges are 2 to 3 and 3 to 4.
    // The last range stays selected, so callers place the caret afterwards.
    at += run.Text.size();
  }
  busy_ = false;
}

void CReplaceWithRev::PutCaret(std::size_t at) { Field(kReplaceField).SetSel(at, at); }

// Discards every revision made so far: the text is replaced and the base format removes bold and
// strikeout.
void CReplaceWithRev::CopySearchText() {
  RichEditControl& replace = Field(kReplaceField);
  replace.SetText(Field(kSearchField).text);
  replace.SetCharFormat(SCF_ALL, BaseFormat());
}

void CReplaceWithRev::OnCommand(int id, int notifyCode) {
  if (id == kSearchField && notifyCode == EN_CHANGE) {
    CopySearchText();
  } else if (id == kResetButton && notifyCode == BN_CLICKED) {
    CopySearchText();
  } else if (id == kReplaceField && notifyCode == EN_CHANGE) {
    if (typingPending_) MarkTypedText();
  } else {
    CHelpDialogImpl::OnCommand(id, notifyCode);
  }
}

// Runs before the field handles the key, the last moment at which the old text and selection can
// be read. Returning true keeps the key from the field; returning false lets the field act on it
// and report the change to OnCommand.
bool CReplaceWithRev::OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods /*mods*/) {
  if (ctrlId != kReplaceField) return false;
  RichEditControl& field = Field(kReplaceField);
  typingPending_ = true;
  selBeforeKeyStart_ = field.SelMin();
  selBeforeKeyEnd_ = field.SelMax();
  runsBeforeKey_ = ReadRuns();
  if (vk != VK_DELETE && vk != VK_BACK) return false;
  // Cleared before drawing, so that a change notice caused by MarkDeletion's own output is not
  // treated as typing.
  typingPending_ = false;
  MarkDeletion(vk == VK_BACK);
  return true;
}

void CReplaceWithRev::MarkDeletion(bool backspace) {
  TextRuns chars = runsBeforeKey_;
  // With one element for each UTF-16 unit, an index into chars equals a position in the field.
  // MergeRuns joins equal neighbours again before drawing.
  SplitRunsToChars(chars);
  const std::size_t s = std::min(selBeforeKeyStart_, chars.size());
  const std::size_t e = std::min(selBeforeKeyEnd_, chars.size());
  std::size_t caret = s;
  if (s < e) {
    TextRuns marked(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(s));
    std::size_t removed = 0;
    for (std::size_t i = s; i < e; ++i) {
      if (MarkDeleted(chars[i])) marked.push_back(chars[i]);
      else ++removed;
    }
    marked.insert(marked.end(), chars.begin() + static_cast<std::ptrdiff_t>(e), chars.end());
    chars = std::move(marked);
    // Inserted characters vanish, so the end of the range moves left by their number. With "a", an
    // inserted "X" and "b" all selected, Delete leaves two marked characters and the caret at 3 -
    // 1 = 2; Backspace puts it at 0.
    caret = backspace ? s : e - removed;
  } else {
    // The character next to the caret; a surrogate pair is one character,
    // so that a replacement never keeps half of one.
    std::size_t from = s, to = s;
    if (backspace) {
      // Nothing precedes the caret, so the field is left as it is.
      if (s == 0) return;
      from = (s >= 2 && IsLowSurrogate(chars[s - 1].Text[0]) && IsHighSurrogate(chars[s - 2].Text[0]))
                 ? s - 2
                 : s - 1;
    } else if (s < chars.size()) {
      to = (s + 1 < chars.size() && IsHighSurrogate(chars[s].Text[0]) &&
            IsLowSurrogate(chars[s + 1].Text[0]))
               ? s + 2
               : s + 1;
    }
    bool kept = true;
    for (std::size_t i = from; i < to; ++i) kept = MarkDeleted(chars[i]);
    if (!kept) chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(from),
                           chars.begin() + static_cast<std::ptrdiff_t>(to));
    // A kept deletion must be stepped over, or the same key pressed again would meet it forever.
    // In "abc" with the caret at 1, Delete marks "b" and moves to 2. If "b" had been an insertion
    // it would be gone and the caret would stay at 1.
    caret = backspace ? from : (kept ? to : from);
  }
  MergeRuns(chars);
  RenderRuns(chars);
  PutCaret(caret);
}

void CReplaceWithRev::MarkTypedText() {
  RichEditControl& field = Field(kReplaceField);
  // After typing, the caret stands just behind the new text, so the typed characters lie between
  // the old selection start and this position.
  const std::size_t n = field.SelMax();
  const std::u16string now = field.text;
  TextRuns before = runsBeforeKey_;
  SplitRunsToChars(before);
  const std::size_t s = std::min(selBeforeKeyStart_, before.size());
  const std::size_t e = std::min(selBeforeKeyEnd_, before.size());
  // Rebuilds the text from the snapshot, since the field has already overwritten the selection.
  // Typing "X" over the "b" of "abc" leaves "aXc" in the field; the result is "a", deleted "b",
  // inserted "X", "c", with the caret at 3, behind the "X".
  TextRuns result(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(s));
  for (std::size_t i = s; i < e; ++i)
    if (MarkDeleted(before[i])) result.push_back(before[i]);
  for (std::size_t i = s; i < std::min(n, now.size()); ++i)
    result.push_back(TextRun{std::u16string(1, now[i]), TextRun::kInserted});
  const std::size_t caret = result.size();
  result.insert(result.end(), before.begin() + static_cast<std::ptrdiff_t>(e), before.end());
  MergeRuns(result);
  RenderRuns(result);
  PutCaret(caret);
  typingPending_ = false;
}

void CReplaceWithRev::OnNotify(int id, int code) {
  // Selections made by ReadRuns and RenderRuns arrive here as well and must not change any format,
  // hence the test of busy_.
  if (id != kReplaceField || code != EN_SELCHANGE || busy_) return;
  RichEditControl& field = Field(kReplaceField);
  // Text typed at the caret shows as an insertion at once.
  if (field.SelMin() == field.SelMax() && !(field.GetCharFormat().effects & CFE_BOLD))
    field.SetCharFormat(SCF_SELECTION, InsertionFormat());
}

void CReplaceWithRev::OnOK() {
  searchText_ = Field(kSearchField).text;
  // The runs exist only as formatting in the control, so they are read before the dialog ends.
  replacementRuns_ = ReadRuns();
  options_ = CheckedSearchOptions(*this);
  result_ = 1;
  EndDialog(IDOK);
}

void CReplaceWithRev::OnCancel() {
  result_ = 0;
  EndDialog(IDCANCEL);
}

void CReplaceWithRev::OnHelp() { HtmlHelpW(nullptr, helpFile_, HH_DISPLAY_TOPIC, 0); }

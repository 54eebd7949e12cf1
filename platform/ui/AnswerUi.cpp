/*
 * Plays the user's part for dialogs and file dialogs from prepared answers. A dialog first takes
 * steps preset for its id; otherwise it takes the next line of the answers stream or, when that
 * has run out, a line asked for on the terminal with a description of the dialog as the prompt.
 * The line is parsed whole and its steps are applied in order. File dialogs draw on the same line
 * sources, so answers must stand in the order in which the dialogs of both sorts open.
 */
#include "platform/ui/AnswerUi.h"

#include <string>

#include "platform/os/Utf8.h"
#include "platform/ui/AnswerLine.h"
#include "platform/ui/DecimalText.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/FileDialog.h"

namespace platform {

AnswerUi::AnswerUi(std::istream* answers, std::istream* terminal, std::ostream* question)
    : answers_(answers), terminal_(terminal), question_(question) {
  fileDialogRules = true;  // a user types into the real dialog
}

namespace {

// A control's text on one line, in double quotes.
std::string Quoted(std::u16string_view text) {
  std::string out = "\"";
  out += Utf16ToUtf8(OneLine(text));
  out += '"';
  return out;
}

// "0 \"a\", 1 \"b\"": the rows of a list, a combo box or a tab control.
std::string Items(const Control& c) {
  // Rows count from 0, as in the "select:ID=N" step. Two rows with the second selected give:
  // (selected 1): 0 "a", 1 "b".
  std::string out = " (selected " + std::to_string(c.curSel) + "):";
  for (std::size_t i = 0; i < c.items.size(); ++i)
    out += (i ? ", " : " ") + std::to_string(i) + " " + Quoted(c.items[i]);
  return out;
}

// One line per control a user can see: the ones an answer names by id
// with their id, the texts they read without.
void DescribeControls(const DialogWindow& dialog, std::string& out) {
  for (const auto& c : dialog.Controls()) {
    if (!c->visible) continue;
    const std::string id = std::to_string(c->id);
    const std::string off = c->enabled ? "" : " (disabled)";
    const std::string caption = Utf16ToUtf8(StripAccessKey(c->text));
    switch (c->kind) {
      case ControlKind::PushButton:
      case ControlKind::DefPushButton:
        // The "#" is part of what an answer must write to click the button, while other controls
        // show their bare id. The default mark follows the current flag, not the control's kind.
        out += "  #" + id + " [" + caption + "]" + (c->isDefault ? " (default)" : "") + off + "\n";
        break;
      case ControlKind::CheckBox:
      case ControlKind::AutoCheckBox:
      case ControlKind::RadioButton:
        out += "  " + id + (c->kind == ControlKind::RadioButton ? " option " : " check ") +
               (c->check == BST_CHECKED ? "[x] " : "[ ] ") + caption + off + "\n";
        break;
      case ControlKind::Edit:
      case ControlKind::RichEdit:
        out += "  " + id + (c->kind == ControlKind::RichEdit ? " rich edit " : " edit ") + Quoted(c->text) +
               ((c->style & kReadOnly) != 0 ? " (read-only)" : "") + off + "\n";
        break;
      case ControlKind::ComboBox:
        out += "  " + id + " combo " + Quoted(c->text) + Items(*c) + off + "\n";
        break;
      case ControlKind::ComboList:
      case ControlKind::ListBox:
      case ControlKind::ListView:
        out += "  " + id + " list" + Items(*c) + off + "\n";
        break;
      case ControlKind::Tab:
        out += "  " + id + " tabs" + Items(*c) + off + "\n";
        break;
      case ControlKind::Static:
      case ControlKind::GroupBox:
        // The huge width keeps long texts from being wrapped to a dialog's size. These controls
        // print no id because no answer needs to name them.
        for (const auto& line : WrapLines(c->text, 1 << 30, c->font.height))
          if (!line.empty()) out += "    " + Utf16ToUtf8(line) + "\n";
        break;
      default:
        break;
    }
  }
  // Pages hold controls of their own; the recursion lists them after the dialog's, leaving out
  // hidden pages.
  for (const DialogWindow* page : dialog.Pages())
    if (page->visible) DescribeControls(*page, out);
}

}  // namespace

std::string AnswerUi::Describe(const DialogWindow& dialog) {
  std::string out = "dialog " + std::to_string(dialog.Template().id) + ": " + Utf16ToUtf8(dialog.text) + "\n";
  DescribeControls(dialog, out);
  out += "  answer: steps joined by \"|\": #ID or a button's caption clicks it, ID=TEXT fills edit ID, "
         "check:ID or uncheck:ID, select:ID=N picks row N; empty presses the default button\n";
  return out;
}

std::optional<std::u16string> AnswerUi::NextLine(const std::string& prompt) {
  std::string line;
  // A line is used up by reading it. Once the stream has ended this read fails on later calls too,
  // and the terminal takes over.
  if (answers_ && std::getline(*answers_, line)) {
    // Removes the carriage return that getline leaves from a CRLF line; it would otherwise end up
    // in the answer.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Utf8ToUtf16(line);
  }
  if (terminal_ && question_) {
    *question_ << prompt << "> " << std::flush;
    if (std::getline(*terminal_, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return Utf8ToUtf16(line);
    }
    *question_ << '\n';  // the terminal closed: end the prompt's line
  }
  // Means that no line could be had. An empty line is returned as an empty text instead, which is
  // a valid answer.
  return std::nullopt;
}

void AnswerUi::AnswerNext(int dialogId, std::vector<DialogStep> steps) {
  // A second call for the same dialog replaces the steps still waiting.
  preset_[dialogId] = std::move(steps);
}

void AnswerUi::Play(DialogWindow& dialog) {
  const int id = dialog.Template().id;
  if (auto it = preset_.find(id); it != preset_.end()) {
    // The steps are moved out and the entry erased before they are played, so a dialog with the
    // same id opened during play does not take them again.
    const std::vector<DialogStep> preset = std::move(it->second);
    preset_.erase(it);
    ApplySteps(*this, dialog, preset);
    return;
  }
  auto line = NextLine(Describe(dialog));
  std::optional<std::vector<DialogStep>> steps;
  if (!line) {
    Fail(u"no answer for dialog " + DecimalText(id) + u" \"" + dialog.text + u"\"");
  } else {
    std::u16string error;
    // Parsing comes before any step is played, so a malformed line leaves the dialog's controls as
    // they were.
    steps = ParseAnswerLine(*line, &error);
    if (!steps) Fail(u"bad answer for dialog " + DecimalText(id) + u": " + error);
  }
  if (!steps) {
    // Close comes first so that the dialog can react as to its title-bar button. If it is still
    // open afterwards, EndDialog ends it, so that a missing or bad answer cannot leave it running.
    dialog.Close();
    if (!dialog.Ended()) dialog.EndDialog(IDCANCEL);
    return;
  }
  ApplySteps(*this, dialog, *steps);
}

std::optional<std::u16string> AnswerUi::AnswerFileDialog(const OPENFILENAMEW& ofn, bool save) {
  // Works on a copy: the filter's parts are separated by NUL characters, which are shown as bars
  // in the prompt.
  std::u16string filter = ofn.filter;
  for (char16_t& c : filter)
    if (c == u'\0') c = u'|';
  auto line = NextLine(std::string(save ? "save" : "open") + " file: " + Utf16ToUtf8(ofn.title) + "\n  folder " +
                       Quoted(ofn.initialDir) + ", name " + Quoted(ofn.file) + ", filter " + Quoted(filter) +
                       "\n  answer: the file's Windows path (D:\\doc\\a.txt), or empty or cancel for Cancel\n");
  if (!line) {
    Fail(u"no answer for file dialog \"" + ofn.title + u"\"");
    return std::nullopt;
  }
  // A deliberate Cancel records no failure, unlike the missing line above. The word is compared
  // exactly, so "Cancel" would count as a file name.
  if (line->empty() || *line == u"cancel") return std::nullopt;
  return line;
}

}  // namespace platform

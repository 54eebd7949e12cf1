#include "platform/ui/AnswerUi.h"

#include <string>

#include "platform/os/Utf8.h"
#include "platform/ui/DialogSteps.h"
#include "platform/ui/FileDialog.h"

namespace platform {

namespace {
std::u16string Num(long long n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}
}  // namespace

AnswerUi::AnswerUi(std::istream* answers, std::istream* terminal, std::ostream* question)
    : answers_(answers), terminal_(terminal), question_(question) {}

std::string AnswerUi::Describe(const DialogWindow& dialog) {
  std::string out = "dialog " + std::to_string(dialog.Template().id) + ": " +
                    Utf16ToUtf8(dialog.text) + "\n";
  for (const auto& c : dialog.Controls()) {
    if (!c->visible || c->text.empty()) continue;
    if (c->IsButton()) {
      out += "  [" + Utf16ToUtf8(StripAccessKey(c->text)) + "]" +
             (c->isDefault ? " (default)" : "") + "\n";
    } else if (c->kind == ControlKind::Edit || c->kind == ControlKind::Static ||
               c->kind == ControlKind::RichEdit) {
      for (const auto& line : WrapLines(c->text, 1 << 30, c->font.height))
        out += "  " + Utf16ToUtf8(line) + "\n";
    }
  }
  return out;
}

std::optional<std::u16string> AnswerUi::NextLine(const std::string& prompt) {
  std::string line;
  if (answers_ && std::getline(*answers_, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Utf8ToUtf16(line);
  }
  if (terminal_ && question_) {
    *question_ << prompt << "> " << std::flush;
    if (std::getline(*terminal_, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return Utf8ToUtf16(line);
    }
  }
  return std::nullopt;
}

void AnswerUi::AnswerNext(int dialogId, std::vector<DialogStep> steps) {
  preset_[dialogId] = std::move(steps);
}

void AnswerUi::Play(DialogWindow& dialog) {
  const int id = dialog.Template().id;
  if (auto it = preset_.find(id); it != preset_.end()) {
    const std::vector<DialogStep> preset = std::move(it->second);
    preset_.erase(it);
    ApplySteps(dialog, preset);
    return;
  }
  auto line = NextLine(Describe(dialog));
  std::optional<std::vector<DialogStep>> steps;
  if (!line) {
    Fail(u"no answer for dialog " + Num(id) + u" \"" + dialog.text + u"\"");
  } else {
    std::u16string error;
    steps = ParseAnswerLine(*line, &error);
    if (!steps) Fail(u"bad answer for dialog " + Num(id) + u": " + error);
  }
  if (!steps) {
    dialog.Close();
    if (!dialog.Ended()) dialog.EndDialog(IDCANCEL);
    return;
  }
  ApplySteps(dialog, *steps);
}

std::optional<std::u16string> AnswerUi::AnswerFileDialog(const OPENFILENAMEW& ofn, bool save) {
  auto line = NextLine(std::string(save ? "save" : "open") + " file: " + Utf16ToUtf8(ofn.title) +
                       "\n");
  if (!line) {
    Fail(u"no answer for file dialog \"" + ofn.title + u"\"");
    return std::nullopt;
  }
  if (line->empty() || *line == u"cancel") return std::nullopt;
  return line;
}

}  // namespace platform

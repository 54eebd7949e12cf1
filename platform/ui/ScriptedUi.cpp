/*
 * Plays the user from answers queued beforehand. Answer stores steps under a template id, and Play
 * takes the front entry of that id's queue and hands it to ApplySteps. File dialogs draw on one
 * queue of their own, and problems go through Fail.
 */
#include "platform/ui/ScriptedUi.h"

#include <string>

#include "platform/ui/DecimalText.h"
#include "platform/ui/FileDialog.h"

namespace platform {

void ScriptedUi::Answer(int dialogId, std::vector<DialogStep> steps) {
  answers_[dialogId].push_back(std::move(steps));
}

void ScriptedUi::Answer(int dialogId, std::u16string_view line) {
  std::u16string error;
  auto steps = ParseAnswerLine(line, &error);
  if (!steps) {
    Fail(u"bad answer for dialog " + DecimalText(dialogId) + u": " + error);
    return;
  }
  Answer(dialogId, std::move(*steps));
}

void ScriptedUi::AnswerFileDialog(std::optional<std::u16string> path) {
  fileAnswers_.push_back(std::move(path));
}

std::size_t ScriptedUi::PendingAnswers() const {
  std::size_t n = fileAnswers_.size();
  for (const auto& [id, q] : answers_) n += q.size();
  return n;
}

void ScriptedUi::Play(DialogWindow& dialog) {
  const int id = dialog.Template().id;
  shown_.push_back(id);
  auto it = answers_.find(id);
  // An id whose answers are used up stays in the map with an empty queue, so both tests are
  // needed.
  if (it == answers_.end() || it->second.empty()) {
    if (takeDefault_) {
      ApplySteps(*this, dialog, {PressKey(VK_RETURN)});
      return;
    }
    Fail(u"no answer for dialog " + DecimalText(id) + u" \"" + dialog.text + u"\"");
    dialog.Close();
    // Close need not end the dialog; the cancel result is then forced.
    if (!dialog.Ended()) dialog.EndDialog(IDCANCEL);
    return;
  }
  // The steps leave the queue before they run, so a dialog of the same id opened meanwhile takes
  // the next answer.
  std::vector<DialogStep> steps = std::move(it->second.front());
  it->second.pop_front();
  ApplySteps(*this, dialog, steps);
}

std::optional<std::u16string> ScriptedUi::AnswerFileDialog(const OPENFILENAMEW& ofn, bool) {
  lastFileDialog_ = ofn;
  if (fileAnswers_.empty()) {
    Fail(u"no answer for file dialog \"" + ofn.title + u"\"");
    return std::nullopt;
  }
  auto answer = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  return answer;
}

}  // namespace platform

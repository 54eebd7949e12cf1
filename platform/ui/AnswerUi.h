// platform/ui/AnswerUi.h - the host's backend: answers one a line, or asked on
// a terminal.
//
// Every modal dialog and file dialog takes the next line of the answers
// stream (AnswerLine.h grammar for dialogs; a path, "" or "cancel" for file
// dialogs, refused and asked again where Windows' dialog would refuse the
// name: FileNameRules.h). When the stream has no line left and a terminal is attached
// (`question` set), the dialog is described on `question` and the line is
// read from `terminal`; otherwise the missing answer is recorded as an error
// and the dialog is closed as the title-bar button would. Malformed lines are
// errors too, recorded in the transcript with the line's text.
// The streams must outlive the backend.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/DialogSteps.h"
#include "platform/ui/UiBackend.h"

namespace platform {

class AnswerUi : public UiBackend {
 public:
  /// `answers` may be null (no answers file); `terminal` and `question`
  /// together make the interactive fallback (both null: none).
  AnswerUi(std::istream* answers, std::istream* terminal, std::ostream* question);

  /// The next run of dialog `dialogId` plays these steps instead of reading a
  /// line: the host's own answer for a dialog its command line answers (the
  /// command window of --command). Later runs read lines again.
  void AnswerNext(int dialogId, std::vector<DialogStep> steps);
  /// Drops every AnswerNext answer that no dialog took.
  void DropPresetAnswers() { preset_.clear(); }

  /// What the terminal shows for a dialog, UTF-8, one line each: its id and
  /// title; each visible control an answer can name with its id (buttons as
  /// "#ID [caption]", check boxes and options with their state, edits with
  /// their text, lists, combo boxes and tabs with their rows and the one
  /// selected), those of its visible pages too; the texts it shows; and how
  /// an answer line names them, so the answers-file form can be written from
  /// what is shown.
  [[nodiscard]] static std::string Describe(const DialogWindow& dialog);

  // The user's part (UiBackend.h).
  void Play(DialogWindow& dialog) override;
  std::optional<std::u16string> AnswerFileDialog(const OPENFILENAMEW& ofn, bool save) override;

 private:
  /// The next answer line: from the answers stream, else from the terminal
  /// after printing `prompt`; nullopt when neither has one.
  std::optional<std::u16string> NextLine(const std::string& prompt);
  std::map<int, std::vector<DialogStep>> preset_;
  std::istream* answers_;
  std::istream* terminal_;
  std::ostream* question_;
};

}  // namespace platform

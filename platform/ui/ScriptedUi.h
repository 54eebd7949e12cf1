// platform/ui/ScriptedUi.h - the backend of tests: answers queued per dialog.
//
//   platform::ScriptedUi ui;                       // current until destroyed
//   ui.Answer(61000, {platform::TypeChar(u'n')});  // next message box
//   ui.Answer(63000, u"63001=a.html|OK");          // next input box, as a line
//   ui.AnswerFileDialog(u"C:\\doc\\x.vnopt");
//   ... run kernel code ...
//   EXPECT_TRUE(ui.Errors().empty());
//   EXPECT_EQ(ui.TranscriptLines()[0], "msgbox: ...");
//
// Each dialog takes the oldest answer queued for its template id. A dialog
// with no answer is an error (recorded in Errors() and the transcript) and is
// closed as the title-bar button would; with `TakeDefaultWhenUnscripted(true)`
// it gets Enter instead, pressing its default button. A file dialog without
// an answer is cancelled and recorded as an error.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AnswerLine.h"
#include "platform/ui/DialogSteps.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UiBackend.h"

namespace platform {

class ScriptedUi : public UiBackend {
 public:
  ScriptedUi() = default;

  /// Queues an answer for the next run of dialog `dialogId`.
  void Answer(int dialogId, std::vector<DialogStep> steps);
  /// Queues an answer line (AnswerLine.h grammar); a malformed line is
  /// recorded as an error at once.
  void Answer(int dialogId, std::u16string_view line);
  /// Queues the answer of the next file dialog: a path, or nullopt to cancel.
  void AnswerFileDialog(std::optional<std::u16string> path);
  void TakeDefaultWhenUnscripted(bool on) { takeDefault_ = on; }
  /// Makes every later DoModal and Create fail as when no window can be made.
  void FailWindowCreation(bool on) { failCreation_ = on; }
  /// Pauses for repaints as a window system that repaints from its message
  /// queue needs them (RepaintPauseMs gives the usual time), instead of none.
  void PauseForRepaints(bool on) { pauseForRepaints_ = on; }
  [[nodiscard]] std::uint32_t RepaintPauseMs(std::uint32_t usual) const override {
    return pauseForRepaints_ ? usual : 0;
  }

  /// Answers still queued (for any dialog and for file dialogs).
  [[nodiscard]] std::size_t PendingAnswers() const;
  /// Template ids of the modal dialogs run, in order.
  [[nodiscard]] const std::vector<int>& Shown() const { return shown_; }
  /// A copy of what the caller set up for the last file dialog (filter,
  /// folder, flags, default extension, buffer size); nullopt before any.
  [[nodiscard]] const std::optional<OPENFILENAMEW>& LastFileDialog() const { return lastFileDialog_; }

  // The user's part (UiBackend.h).
  bool CanCreateWindows() const override { return !failCreation_; }
  void Play(DialogWindow& dialog) override;
  std::optional<std::u16string> AnswerFileDialog(const OPENFILENAMEW& ofn, bool save) override;

 private:
  std::map<int, std::deque<std::vector<DialogStep>>> answers_;
  std::deque<std::optional<std::u16string>> fileAnswers_;
  std::vector<int> shown_;
  std::optional<OPENFILENAMEW> lastFileDialog_;
  bool takeDefault_ = false;
  bool failCreation_ = false;
  bool pauseForRepaints_ = false;
};

}  // namespace platform

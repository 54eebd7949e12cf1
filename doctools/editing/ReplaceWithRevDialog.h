// doctools/editing/ReplaceWithRevDialog.h - dialog 275: a search text and its replacement edited as revisions.
//
//   CReplaceWithRev dlg;
//   dlg.SetParams(initial, false, options);
//   dlg.SetHelpFile(k.GetHelpFilePath());
//   dlg.DoModal();
//   if (dlg.Result() == 1) use(dlg.SearchText(), dlg.ReplacementText(), dlg.Options());
//
// The search field (394) holds the text to find. The replacement field (395)
// starts as a copy of it, and every edit there stays visible as a tracked
// revision would: typed characters are insertions (blue, bold), deleted
// characters stay in place as deletions (grey, struck through). Keys reach
// the dialog before the field: Delete and Backspace mark instead of
// deleting, and the characters a key typed are marked as inserted when the
// field reports the change. An edit of the search field, or the button 398
// "変更をリセット", starts the replacement again from the search text.
// Only the user's edits are marked: what the dialog itself puts into the
// fields, selects or formats while it reads and draws the runs is not taken
// for typing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "doctools/editing/SearchOptions.h"
#include "doctools/editing/TextRun.h"
#include "foundation/ui/DialogHelp.h"
#include "platform/ui/RichEdit.h"

class CReplaceWithRev : public CHelpDialogImpl<CReplaceWithRev> {
 public:
  static constexpr int kDialogId = 275;
  static constexpr int kSearchField = 394;
  static constexpr int kReplaceField = 395;
  static constexpr int kResetButton = 398;
  /// Characters each field takes from the keyboard.
  static constexpr std::size_t kTextLimit = 100;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// The text both fields start with; whether the search field starts with
  /// it selected (else the caret after it); the check boxes.
  void SetParams(std::u16string_view initialText, bool selectInitialText,
                 const SearchOptions& options);
  /// The help file that Help and F1 open (at its start page: the dialog has
  /// no topic of its own).
  void SetHelpFile(std::u16string_view file) { helpFile_.assign(file); }

  /// 1 after OK, 0 after Cancel or the close box (and before the run).
  [[nodiscard]] std::int64_t Result() const { return result_; }
  /// The initial text; after OK the search field's text.
  [[nodiscard]] const std::u16string& SearchText() const { return searchText_; }
  /// After OK: the replacement field's runs and its text without the
  /// deletions (what the replacement stands for).
  [[nodiscard]] const TextRuns& ReplacementRuns() const { return replacementRuns_; }
  [[nodiscard]] std::u16string ReplacementText() const {
    return RunsToTextWithoutDeletions(replacementRuns_);
  }
  /// The check boxes: as given, after OK as chosen.
  [[nodiscard]] const SearchOptions& Options() const { return options_; }

  /// The runs the replacement field shows now: one per stretch of equal
  /// revision attribute (bold = inserted, else struck through = deleted).
  [[nodiscard]] TextRuns ReadRuns();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  bool OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) override;
  void OnNotify(int id, int code) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  platform::RichEditControl& Field(int id);
  void RenderRuns(const TextRuns& runs);
  void CopySearchText();
  /// Delete (forward) or Backspace on the runs before the key.
  void MarkDeletion(bool backspace);
  void MarkTypedText();
  void PutCaret(std::size_t at);

  std::u16string searchText_;
  bool selectInitialText_ = false;
  SearchOptions options_;
  std::int64_t result_ = 0;
  std::u16string helpFile_;
  TextRuns replacementRuns_;

  // The replacement field at the last key press.
  std::size_t selBeforeKeyStart_ = 0;
  std::size_t selBeforeKeyEnd_ = 0;
  TextRuns runsBeforeKey_;
  bool typingPending_ = false;
  bool busy_ = false;
};

// services/revisions/RevDelStopDialog.h - dialog 248: deleted revisions are shown inline.
//
// Explains why an operation was stopped and offers what the Word side can do
// about it: show deletions in balloons (choice 1), format them as hidden text
// (choice 2) or nothing (choice 3). The caller reads Choice() and Accepted()
// after the run and fires the matching event itself.
//
//   CRevDelStop dlg;
//   dlg.SetParams(u"符号表の作成処理が中止", u"符号表を作成", u"操作");
//   dlg.SetChoice(1);
//   dlg.SetHelp(helpFile, CRevDelStop::kHelpTopic);
//   dlg.DoModal();
//   if (dlg.Accepted() == 1 && dlg.Choice() != 3) ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

class CRevDelStop : public CHelpDialogImpl<CRevDelStop> {
 public:
  enum { IDD = 248 };
  static constexpr int kExplanation = 325;
  static constexpr int kRadioBalloons = 326;   // choice 1
  static constexpr int kRadioHidden = 327;     // choice 2
  static constexpr int kRadioNothing = 324;    // choice 3
  static constexpr int kNoteBalloons = 328;
  static constexpr int kNoteHidden = 329;
  static constexpr std::int64_t kHelpTopic = 10701;
  /// The notification of a double click on a radio button.
  static constexpr int kDoubleClicked = 5;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// The texts that fill "@1" (what was stopped), "@2" (what becomes
  /// possible again) and "@3" (what the user is asked to do once more).
  void SetParams(std::u16string_view stoppedText, std::u16string_view possibleText,
                 std::u16string_view operationText);
  /// The Word 2000 form: the balloon choice and its note are greyed.
  void SetOldWordMode() { oldWordMode_ = true; }
  /// The preselected choice, 1 to 3 (3 at construction).
  void SetChoice(std::int64_t choice) { choice_ = choice; }
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    helpFile_.assign(helpFile);
    helpTopic_ = topic;
  }

  /// 1, 2 or 3: the checked radio when the dialog was accepted, else the preselection.
  [[nodiscard]] std::int64_t Choice() const { return choice_; }
  /// 1 when closed by OK or by a double click on a choice, else 0.
  [[nodiscard]] std::int64_t Accepted() const { return accepted_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void Accept();
  void CheckOnly(int id);

  std::u16string stoppedText_;
  std::u16string possibleText_;
  std::u16string operationText_;
  bool oldWordMode_ = false;
  std::int64_t choice_ = 3;
  std::int64_t accepted_ = 0;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = kHelpTopic;
};

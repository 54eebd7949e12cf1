// recognition/commands/EdeManage.h - dialog 229, the choice of the EDE parameter to edit.
//
//   CEdeManage dlg;
//   dlg.SetValues(guard, notElm, notElmAfter, notFugouButElm);
//   dlg.SetHelp(helpFile, 10403);
//   dlg.DoModal();
//   if (dlg.GetModified()) store(dlg.Guard, ...);
//
// Each of the buttons 288 to 291 runs the editor (dialog 208) for one
// parameter, placed below this dialog; an accepted edit replaces that value,
// sets the modified flag (it stays set) and moves the focus to 閉じる.
// 閉じる, Escape and closing end the dialog; what the caller reads is the
// values and the flag as they are then.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ui/DialogHelp.h"
#include "recognition/commands/EdeParameterTexts.h"

class CEdeManage : public CHelpDialogImpl<CEdeManage> {
 public:
  enum { IDD = 229 };
  static constexpr int kGuardButton = 288;
  static constexpr int kNotElmButton = 289;
  static constexpr int kNotElmAfterButton = 290;
  static constexpr int kNotFugouButElmButton = 291;
  static constexpr int kCloseButton = 8;
  static constexpr int kHelpButton = 9;

  static const platform::DialogTemplate& GetDialogTemplate();

  CEdeManage() = default;

  void SetValues(std::u16string_view guard, std::u16string_view notElm,
                 std::u16string_view notElmAfter, std::u16string_view notFugouButElm);
  void SetHelp(std::u16string_view helpFile, std::int64_t topicId);
  /// True once an edit was accepted.
  [[nodiscard]] bool GetModified() const { return modified_; }

  /// The handlers of the buttons 288 to 291.
  void EditGuard();
  void EditNotElm();
  void EditNotElmAfter();
  void EditNotFugouButElm();

  std::u16string Guard;
  std::u16string NotElm;
  std::u16string NotElmAfter;
  std::u16string NotFugouButElm;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnHelp() override;

 private:
  void Edit(const EdeParameterInfo& info, std::u16string& value);

  std::int64_t placementOffset_ = 0;
  bool modified_ = false;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
};

// foundation/log/InternalLogView.h - the window that shows one log message (dialog 274).
//
// A read-only text (Ctrl+A selects all of it), the check box "これ以上ログ
// メッセージを表示しない" and OK. OK and closing the window both keep the box's
// state; there is no Cancel and Esc does not close it.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/DialogWindow.h"
#include "resources/dialogs/Dialog274.h"

class CInternalLogView : public CDialogImpl<CInternalLogView> {
 public:
  enum { IDD = 274 };
  static const platform::DialogTemplate& GetDialogTemplate() { return DialogTemplate274(); }

  /// The message shown in the window (before it opens).
  void SetText(std::u16string_view text) { text_ = text; }
  /// The check box's state at the start (before it opens) and when it closed.
  void SetSuppress(bool suppress) { suppress_ = suppress; }
  [[nodiscard]] bool GetSuppress() const { return suppress_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override {}  // Esc does not close the window
  void OnClose() override;
  bool OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) override;

 private:
  void StoreAndEnd();

  std::u16string text_;
  bool suppress_ = false;
};

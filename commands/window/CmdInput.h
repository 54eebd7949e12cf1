// commands/window/CmdInput.h - dialog 205, the command window: a captionless box for one short command.
//
//   CCmdInput dlg;
//   dlg.SetPosAndFont(x, y, 13);
//   dlg.SetHelp(k.GetHelpFilePath(), 10211);
//   if (dlg.DoModal() == -1) ...;          // no window could be made
//   std::u16string typed = dlg.TypedText(); // "" after Esc, F1 or an empty box
//
// The box opens topmost at (x, y), its height the text height of its font
// ("Yu Gothic UI" of the given points) and its width scaled with it; the edit
// fills it, lowers every letter typed, takes typing directly (no input-method
// composition) and holds at most 10 characters. As the text grows the box
// widens to the right; it never shrinks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"
#include "resources/dialogs/Dialog205.h"

class CCmdInput : public CHelpDialogImpl<CCmdInput> {
 public:
  enum { IDD = 205 };
  static constexpr int kEditId = 211;
  static constexpr int kTextLimit = 10;
  static const platform::DialogTemplate& GetDialogTemplate() { return DialogTemplate205(); }

  /// Where the box opens (screen pixels) and its font's point size.
  void SetPosAndFont(std::int64_t x, std::int64_t y, int fontSize) {
    x_ = x;
    y_ = y;
    fontSize_ = fontSize;
  }
  /// What F1 opens.
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    helpFile_ = helpFile;
    helpTopic_ = topic;
  }
  /// The edit's whole text after Enter; "" after Esc, F1 or closing.
  [[nodiscard]] const std::u16string& TypedText() const { return typed_; }

  /// Widens the box so that the text fits: the box height times the text's
  /// width over its height, plus 40 pixels; never narrower than it is.
  void FitToText();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  std::int64_t x_ = 0, y_ = 0;
  int fontSize_ = 13;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  std::u16string typed_;
};

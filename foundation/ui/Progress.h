// foundation/ui/Progress.h - the modeless progress window (dialog 62000).
//
//   CProgress progress;
//   if (progress.Create()) { progress.ClearText(); progress.SetRange(0, 200); }
//   progress.SetText(u"符号を検出しています"); progress.SetPos(40);
//   progress.DestroyWindow();
//
// Updates that change nothing are dropped: an equal text or an equal
// position neither changes the window nor repaints it. Every call is safe on
// a window that could not be created (it only updates the stored values).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/DialogWindow.h"

class CProgress : public CDialogImpl<CProgress> {
 public:
  enum { IDD = 62000 };
  static const platform::DialogTemplate& GetDialogTemplate();

  CProgress() = default;

  /// Creates the window modeless, without owner, centred on the work area
  /// and topmost. False when it cannot be created.
  bool Create() { return platform::DialogWindow::Create(nullptr); }
  /// The bar's range (16-bit values).
  void SetRange(int low, int high);
  /// Shows `pos` unless it equals the last position shown.
  void SetPos(std::int64_t pos);
  /// Shows `text` unless it equals the text shown.
  void SetText(std::u16string_view text);
  /// Empties the text line and hides its caret.
  void ClearText();
  /// Takes the window out of the topmost band (before a message box).
  void SetNotTopmost();

 protected:
  bool OnInitDialog() override;

 private:
  std::u16string text_;
  std::int64_t lastPos_ = -1;
  int textSize_ = 17;
};

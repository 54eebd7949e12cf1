// foundation/ui/CustomMessageBox.h - the system's only message box (dialog 61000).
//
//   CCustomMessageBox box;
//   box.SetHelpFile(dotFolder + u"\\vnktHelp.chm");
//   int id = box.DoModal(u"上書きしますか？", u"確認", MB_YESNOCANCEL | MB_ICONQUESTION |
//                        MB_DEFBUTTON2, 10373);   // IDYES, IDNO or IDCANCEL
//
// The style follows the MessageBox convention: bits 0-3 choose the buttons
// (MB_OK .. MB_RETRYCANCEL, with Japanese captions and access keys; codes 6
// to 15 show the OK set), bits 4-7 the icon (MB_ICONHAND, MB_ICONQUESTION,
// MB_ICONEXCLAMATION, MB_ICONINFORMATION; other codes show none), bits 8-11
// the default button. A CR in the text breaks the line. The window fits its
// text: two lines at least, at most as many as the window width divided by
// the line pitch (then with a scroll bar); short texts narrow it, and no line
// is left beginning with one of "。、?？,.，．".
//
// Keys: Enter presses the focused button; Escape gives IDCANCEL when the set
// has Cancel, IDOK when it is OK-only, nothing otherwise; typed letters press
// the button with that access key ("H" opens Help); Tab and the arrows move
// the focus; F1 opens the help; closing the window counts as Escape would,
// and is impossible for the Abort/Retry/Ignore and Yes/No sets.
//
// The box can be run several times; it is not copyable (it is a window).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"
#include "foundation/strings/Int64List.h"
#include "platform/ui/DialogWindow.h"

class CCustomMessageBox : public CDialogImpl<CCustomMessageBox> {
 public:
  enum { IDD = 61000 };
  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty text, caption and help file, style 0, topic 0, result IDCANCEL,
  /// text size 17 points, width slack on, line-start test on.
  CCustomMessageBox();

  void SetHelpFile(std::u16string_view path) { helpFile_.assign(path); }
  [[nodiscard]] const std::u16string& HelpFile() const { return helpFile_; }

  /// Runs the box and returns the id of the pressed button. The Help button
  /// is shown only when `topic` > 0 and a help file is set. When the window
  /// cannot be created nothing is shown and the previous result is returned
  /// (IDCANCEL for a new box).
  int DoModal(std::u16string_view text, std::u16string_view caption, unsigned style,
              std::int64_t topic);
  int Show(std::u16string_view text, std::u16string_view caption, unsigned style) {
    return DoModal(text, caption, style, 0);
  }
  int ShowInfo(std::u16string_view text, std::u16string_view caption) {
    return DoModal(text, caption, MB_ICONINFORMATION, 0);
  }
  /// The information box with an empty window title.
  int ShowInfoText(std::u16string_view text) { return DoModal(text, u"", MB_ICONINFORMATION, 0); }
  [[nodiscard]] int GetPressedId() const { return result_; }

  /// The id of the button at position 1 to 3 of the current run (0 outside).
  [[nodiscard]] int ButtonIdOf(int position) const;

  /// Width slack: narrowing may give back up to 50 pixels before the
  /// line-start test (on by default).
  void SetWidthSlack(bool on) { widthSlack_ = on; }
  /// The form linked into the template installer skips the line-start test
  /// (on by default).
  void SetLineStartCheck(bool on) { lineStartCheck_ = on; }

  // Transcript lines: "msgbox: CAPTION | TEXT | BUTTONS -> PRESSED (ID)".
  const char* TranscriptKind() const override { return "msgbox"; }
  std::u16string TranscriptText() const override;
  std::u16string TranscriptResult(std::intptr_t code) const override;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnClose() override;
  void OnHelp() override;
  bool OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) override;
  bool OnChar(int ctrlId, char16_t ch, bool alt) override;
  void OnPaint(platform::DeviceContext& dc) override;

 private:
  void EndWith(int id);
  void OpenHelp();
  void EscapePressed();
  void MoveFocus(bool forward);
  /// Presses the button whose caption holds "&" + ch; true when one did.
  bool AccessKeyButton(char16_t ch);
  [[nodiscard]] int ButtonCount() const { return static_cast<int>(ids_.Count()); }
  [[nodiscard]] bool HelpShown() const { return topic_ >= 1; }
  [[nodiscard]] bool OkOnly() const;
  [[nodiscard]] bool HasCancel() const { return ids_.Contains(IDCANCEL); }
  void Layout();

  std::u16string text_;
  std::u16string caption_;
  unsigned style_ = 0;
  int textSize_ = 17;
  bool widthSlack_ = true;
  bool lineStartCheck_ = true;
  BstrList captions_;
  Int64List ids_;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
  int result_ = IDCANCEL;
};

/// Constructs a box in `storage` with `helpFile` as its help file and returns
/// it; the box lives as long as the storage.
CCustomMessageBox& MakeDialogMessageBox(std::u16string_view helpFile,
                                        std::optional<CCustomMessageBox>& storage);

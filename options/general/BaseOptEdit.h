// options/general/BaseOptEdit.h - dialog 228, the basic options.
//
//   CBaseOptEdit dlg;
//   dlg.SetValues(o.SBarOut, o.Accesskey, o.BeginGroup, o.CmdWindowFontSize);
//   dlg.SetHelp(helpFile, 10402);
//   dlg.DoModal();
//   if (dlg.Result == 1) save(dlg.Mode, dlg.AccessKeys, dlg.GroupPositions, dlg.GetFontSize());
//
// A thin editor: it checks only the font size (9 to 30). Leaving the font
// size field with a number outside the range puts the nearest bound in and
// says so; OK with a font size that is no number or out of range warns and
// keeps the dialog open. A double-click on a message-mode button confirms
// like OK. Cancel, Escape and closing set Result 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

class CBaseOptEdit : public CHelpDialogImpl<CBaseOptEdit> {
 public:
  enum { IDD = 228 };
  static constexpr int kModeAll = 285;       ///< mode 1
  static constexpr int kModeWarnings = 286;  ///< mode 2
  static constexpr int kModeNone = 287;      ///< mode 3
  static constexpr int kAccessKeys = 208;
  static constexpr int kGroupPositions = 209;
  static constexpr int kFontSize = 401;
  static constexpr int kFontSizeUpDown = 402;
  /// The notification a radio button with the notify style sends on a double-click.
  static constexpr int kDoubleClicked = 5;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty texts, mode and font size 0, topic 0, Result 0.
  CBaseOptEdit() = default;

  /// Stores the values shown when the dialog starts.
  void SetValues(std::int64_t mode, std::u16string_view accessKeys, std::u16string_view groupPositions,
                 std::int64_t fontSize);
  void SetHelp(std::u16string_view helpFile, std::int64_t topicId) {
    HelpFile = helpFile;
    HelpTopic = topicId;
  }
  [[nodiscard]] std::int64_t GetFontSize() const { return FontSize; }

  /// 1, 2 or 3 as chosen; a loaded value with no button of its own stays
  /// unless a button is chosen.
  std::int64_t Mode = 0;
  std::u16string AccessKeys;      ///< as typed (at most 35 characters)
  std::u16string GroupPositions;  ///< as typed (at most 35 characters)
  std::int64_t FontSize = 0;
  std::u16string HelpFile;
  std::int64_t HelpTopic = 0;
  std::int64_t Result = 0;  ///< 1 after an accepted OK, else 0

  /// Edit 401 has lost the focus: an integer text below 9 or above 30 is
  /// replaced by that bound, with an information message; anything else
  /// (another text, a number in range) is left alone.
  void ClampFontSize();
  /// Takes the mode and both texts, then checks the font size: true when it
  /// is an integer from 9 to 30 (it is then taken); otherwise a warning, the
  /// field selected and focused, false.
  bool TakeValues();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;
};

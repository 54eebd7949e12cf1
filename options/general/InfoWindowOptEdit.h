// options/general/InfoWindowOptEdit.h - dialog 218, the information window's width, height and font size.
//
//   CInfoWindowOptEdit dlg;
//   dlg.SetValues(width, height, fontSize, helpFile, 10251);
//   dlg.DoModal();
//   if (dlg.Result == 1) save(dlg.Width, dlg.Height, dlg.FontSize);   // texts as typed
//
// OK checks the width, the height and the font size in this order with
// CheckInfoWindowValue; the first failure is shown (warning icon, the help
// file and topic attached), its field gets the focus with all its text
// selected and the dialog stays open. A field that passed is taken over as
// typed before the next is checked. Cancel, Escape and closing set Result 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

struct InfoWindowField;

class CInfoWindowOptEdit : public CHelpDialogImpl<CInfoWindowOptEdit> {
 public:
  enum { IDD = 218 };
  static constexpr int kWidth = 208;
  static constexpr int kHeight = 209;
  static constexpr int kFontSize = 210;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty texts, topic 0, Result 0.
  CInfoWindowOptEdit() = default;

  void SetValues(std::u16string_view width, std::u16string_view height, std::u16string_view fontSize,
                 std::u16string_view helpFile, std::int64_t helpTopic);

  std::u16string Width;
  std::u16string Height;
  std::u16string FontSize;
  std::u16string HelpFile;
  std::int64_t HelpTopic = 0;
  std::int64_t Result = 0;  ///< 1 after an accepted OK, else 0

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  /// Checks the text of control `id`; when it passes, copies it into `out`.
  /// Otherwise shows the field's message and focuses the field.
  bool TakeField(int id, const InfoWindowField& field, std::u16string& out);
};

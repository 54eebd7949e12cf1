// figures/dialogs/FigPasteDialog.h - dialog 263, how one image is pasted (or which header a text box gets).
//
//   CFigPaste dlg;
//   dlg.SetValues(headerCode, pageChange, dpiCode, shrink);   // the stored settings
//   dlg.SetNumber(list.GetAt(0));
//   dlg.SetHelp(helpFile, 10361);
//   dlg.DoModal();
//   if (dlg.IsOK() == 1) store(dlg.GetSettings());
//
// A thin dialog: it reads and writes no settings and shows no message. In
// header-text-box mode (SetTextBoxMode before it runs) it offers only the
// numbered headers and the empty text, hides the resolution and shrinking,
// and its check box asks whether the box is for a landscape image.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "figures/records/ImageFileEntry.h"
#include "figures/records/ImagePasteSettings.h"
#include "foundation/ui/DialogHelp.h"

class CFigPaste : public CHelpDialogImpl<CFigPaste> {
 public:
  enum { IDD = 263 };
  static constexpr int kHeaderList = 347;
  static constexpr int kNumberLabel = 366;
  static constexpr int kNumberEdit = 336;
  static constexpr int kDpiLabel = 363;
  static constexpr int kDpiList = 358;
  static constexpr int kShrinkCheck = 334;
  static constexpr int kPageChangeCheck = 360;
  static constexpr std::size_t kNumberLimit = 7;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Switches to header-text-box mode (before the dialog runs).
  void SetTextBoxMode() { textBoxMode_ = true; }
  /// The values to show: a header code, the page-change (landscape) flag, a
  /// resolution code and the shrink flag. Normal mode never opens on header
  /// codes 3 and 8 (they show "【図○】"); text-box mode shows code 3 as
  /// "(空文字列)" and codes from 8 as "【表○】". A code with no item opens
  /// with nothing selected, which OK reads as code 1.
  void SetValues(std::int64_t headerCode, bool pageChange, std::int64_t dpiCode, bool shrink);
  /// The number field shows the entry's Number.
  void SetNumber(const ImageFileEntry& entry) { number_ = entry.Number; }
  void SetNumberText(std::u16string_view text) { number_.assign(text); }
  /// The help file and topic of the Help button and F1.
  void SetHelp(std::u16string_view file, std::int64_t topic) {
    helpFile_.assign(file);
    helpTopic_ = topic;
  }

  /// 1 after OK, 0 after Cancel or the close box.
  [[nodiscard]] std::int64_t IsOK() const { return result_; }
  /// Series false; HeaderCode, Number, PageChange, DpiCode and DpiPctReduce
  /// from the dialog; the four kinds true; the other fields at their defaults.
  [[nodiscard]] ImagePasteSettings GetSettings() const;
  [[nodiscard]] std::int64_t GetHeaderCode() const { return headerCode_; }
  [[nodiscard]] const std::u16string& GetNumber() const { return number_; }
  [[nodiscard]] bool GetPageChange() const { return pageChange_; }

  /// The header code of the selected item of list 347 (1 without a
  /// selection), stored as the header code.
  std::int64_t GetHeaderCodeFromCombo();

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void EnableNumber(bool enable);

  std::int64_t headerCode_ = 1;
  std::u16string number_;
  bool pageChange_ = false;
  std::int64_t dpiCode_ = 1;
  bool shrink_ = false;
  bool textBoxMode_ = false;
  std::int64_t result_ = 0;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
};

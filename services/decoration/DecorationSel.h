// services/decoration/DecorationSel.h - dialog 249: which decoration marks the changed passages.
//
// Offers underline (1), thick underline (2), highlighter (3) and italic (4),
// and whether blanks, line breaks and 【】 get the decoration too. The
// revision conversion runs it with its own texts; printing by decoration runs
// it in search-only mode, where the blanks choice is hidden and reads false.
//
//   CDecorationSel dlg;
//   dlg.SetParams(ReadRevConvertDecoration(ini), crSpace);
//   dlg.SetHighlighterText(u"黄色の蛍光ペン");
//   dlg.SetGroupText(u"変更部分に適用する書式を選択します;");
//   dlg.SetHelp(k.GetHelpFilePath(), 10333);
//   SelectDecoration(dlg, nullptr);
//   if (dlg.Result() == 1) use(dlg.Decoration(), dlg.ApplyToBlanks());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

class CIniFile;

class CDecorationSel : public CHelpDialogImpl<CDecorationSel> {
 public:
  enum { IDD = 249 };
  static constexpr int kRadioUnderline = 330;
  static constexpr int kRadioThick = 331;
  static constexpr int kRadioHighlighter = 332;
  static constexpr int kRadioItalic = 335;
  static constexpr int kGroup = 334;
  static constexpr int kBlanksLabel = 372;
  static constexpr int kBlanksCombo = 371;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// The decoration to preselect (none is checked outside 1 to 4) and the
  /// blanks choice.
  void SetParams(std::int64_t decoration, bool applyToBlanks) {
    decoration_ = decoration;
    applyToBlanks_ = applyToBlanks;
  }
  /// Hides the blanks choice; ApplyToBlanks() then reads false after OK.
  void SetSearchOnly() { searchOnly_ = true; }
  void SetGroupText(std::u16string_view text) { groupText_.assign(text); }
  void SetHighlighterText(std::u16string_view text) { highlighterText_.assign(text); }
  void SetHelp(std::u16string_view helpFile, std::int64_t helpId) {
    helpFile_.assign(helpFile);
    helpId_ = helpId;
  }

  /// 1 to 4 as checked when accepted; the preselection when none was checked.
  [[nodiscard]] std::int64_t Decoration() const { return decoration_; }
  [[nodiscard]] bool ApplyToBlanks() const { return applyToBlanks_; }
  /// 1 after 実行 or a double click on a decoration, 0 after Cancel or closing.
  [[nodiscard]] std::int64_t Result() const { return result_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void Accept();

  std::int64_t decoration_ = 1;
  bool searchOnly_ = false;
  bool applyToBlanks_ = false;
  std::u16string groupText_;
  std::u16string highlighterText_;
  std::u16string helpFile_;
  std::int64_t helpId_ = 0;
  std::int64_t result_ = 0;
};

/// Runs `dialog` modally over `parent` (the active window for nullptr).
/// Callers read dialog.Result() afterwards; a dialog that cannot be shown
/// leaves it 0.
void SelectDecoration(CDecorationSel& dialog, HWND parent);

/// [Option] RevConvertDecoration (default "1") as StrToInt reads it; a value
/// outside 1 to 4 (hand-edited) is taken as 1, so that no dialog opens with
/// nothing checked and no macro is asked for a decoration it does not know.
[[nodiscard]] std::int64_t ReadRevConvertDecoration(const CIniFile& ini);

// commands/search/QuickJumpSet.h - dialog 245, the quick-jump settings.
//
//   CQuickJumpSet dlg;
//   dlg.SetBuiltins(settings.builtins);
//   dlg.SetUserRow(1, true, u"実施例", false, u"");
//   dlg.SetHelp(helpFile, 10601);
//   dlg.DoModal();
//   if (dlg.GetResult() == 1) … dlg.Builtins(), dlg.GetUserRow(n, …)
//
// Opening sets the six built-in boxes (330 to 335) and the five user rows;
// a row's search field, regular-expression box and menu-text field are
// enabled exactly while its on box is checked. 更新して閉じる takes every
// control and checks rows 1 to 5 in order; the first row that fails shows
// its message (warning icon, the help file attached), puts the focus on the
// field at fault with its text selected, and keeps the dialog open:
//   on, no search text, a menu text: 検索文字列を指定せずに、…
//     (caption クイックジャンプのユーザー設定チェック), focus on the menu text;
//   on, regular expression, a search text that does not compile: the
//     library's message (caption 書式エラー), focus on the search text.
// Rows that are off pass whatever they hold. Cancel and closing give result 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "commands/search/QuickJumpSettings.h"
#include "foundation/ui/DialogHelp.h"

class CQuickJumpSet : public CHelpDialogImpl<CQuickJumpSet> {
 public:
  enum { IDD = 245 };
  static constexpr int kFirstBuiltin = 330;  ///< 330 + QuickJumpBuiltin
  static constexpr int OnId(int row) { return 319 + row; }
  static constexpr int FindId(int row) { return 335 + row; }
  static constexpr int RegexId(int row) { return 324 + row; }
  static constexpr int MenuId(int row) { return 340 + row; }

  static const platform::DialogTemplate& GetDialogTemplate();

  /// All six built-in targets on, the rows off and empty, result 0.
  CQuickJumpSet() = default;

  void SetBuiltins(const std::array<bool, kQuickJumpBuiltinCount>& flags) { builtins_ = flags; }
  [[nodiscard]] const std::array<bool, kQuickJumpBuiltinCount>& Builtins() const { return builtins_; }
  /// Row 1 to 5; another row number is ignored.
  void SetUserRow(int row, bool on, std::u16string_view find, bool regex, std::u16string_view menu);
  /// Row 1 to 5; another row number leaves the outputs unchanged.
  void GetUserRow(int row, bool& on, std::u16string& find, bool& regex, std::u16string& menu) const;
  void SetHelp(std::u16string_view helpFile, std::int64_t contextId) {
    helpFile_.assign(helpFile);
    helpContext_ = contextId;
  }
  /// 1 after an accepted 更新して閉じる, else 0.
  [[nodiscard]] int GetResult() const { return result_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void EnableUserRows();
  /// True when row `row` passes; otherwise shows why, sets the focus and
  /// returns false.
  bool CheckUserRow(int row);
  void Warn(std::u16string_view text, std::u16string_view caption);
  void FocusAndSelect(int id);

  std::array<bool, kQuickJumpBuiltinCount> builtins_{true, true, true, true, true, true};
  std::array<QuickJumpUserRow, kQuickJumpUserRows> rows_;
  std::u16string helpFile_;
  std::int64_t helpContext_ = 0;
  int result_ = 0;
};

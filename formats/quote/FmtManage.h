// formats/quote/FmtManage.h - dialog 227 as the manager of the claim or the figure formats.
//
//   CFmtManage dlg;
//   dlg.Init(u"c", 99, helpFile, 10201);
//   for (const HeldFormat& f : loaded) dlg.AddFormat(f.Text, f.DriveString);
//   dlg.DoModal();
//   if (dlg.GetResult() == 1) store(dlg.Entries().Entries());
//
// The list (278) shows one row per format, "請03; " or "図12; " and its
// text, and, while there is room, a last row （請求項フォーマットの新規追加...）
// that adds one. 編集/追加 (279, or a double click) opens the editor
// (FmtEdit.h) half the manager's height below it; 削除 asks first; ↑ and ↓
// move the selected format; 複製 puts a copy after it. Every change stays in
// the dialog until 変更を確定して閉じる (result 1); 変更をキャンセル, Escape
// and the close box ask before they drop changes (result 0). The dialog
// opens 150 pixels above its centred place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/expand/ExpFmtEntries.h"
#include "platform/ui/DialogWindow.h"

class CFmtManage : public CDialogImpl<CFmtManage> {
 public:
  enum { IDD = 227 };
  static constexpr int kList = 278;
  static constexpr int kAddEdit = 279;
  static constexpr int kDelete = 280;
  static constexpr int kUp = 281;
  static constexpr int kDown = 282;
  static constexpr int kGroup = 283;
  static constexpr int kConfirm = 284;
  static constexpr int kDuplicate = 287;
  static constexpr int kHelpButton = 204;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// No formats, the largest count 99, nothing changed, result 0.
  CFmtManage() = default;

  /// The kind letter ("c" claims, "f" figures; it sets the kind word), the
  /// largest count (at most 99), the help file and topic.
  void Init(std::u16string_view kindLetter, std::int64_t max, std::u16string_view helpFile, std::int64_t topic);
  /// Appends a format; ignored once the largest count is reached.
  void AddFormat(std::u16string_view formatText, std::u16string_view driveString);

  /// 1 after 変更を確定して閉じる; 0 otherwise.
  [[nodiscard]] std::int64_t GetResult() const { return result_; }
  [[nodiscard]] std::int64_t GetCount() const { return entries_.Count(); }
  /// The texts at position `i` from 1; empty for a position past the list.
  [[nodiscard]] std::u16string GetFormatText(std::int64_t i) const { return entries_.At(i - 1).Text; }
  [[nodiscard]] std::u16string GetDriveString(std::int64_t i) const { return entries_.At(i - 1).DriveString; }
  [[nodiscard]] const ExpFmtEntries& Entries() const { return entries_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void FillList();
  void SetButtons();
  /// The selected row, -1 for none.
  [[nodiscard]] int SelectedRow() const;
  /// Shows "項目を選択して下さい。" and returns false when no entry row is selected.
  bool CheckEntrySelected(int row);
  /// After a change: the list filled again, `row` selected, the buttons set.
  void Changed(int row);
  void OnAddEdit();
  void OnDelete();
  void MoveEntry(int delta);
  void DuplicateEntry();

  ExpFmtEntries entries_;
  std::u16string kindLetter_;
  std::u16string kindWord_;
  bool changed_ = false;
  std::int64_t editorOffset_ = 0;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  std::int64_t result_ = 0;
};

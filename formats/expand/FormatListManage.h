// formats/expand/FormatListManage.h - dialog 227: one format list and the buttons that edit it.
//
// The managers of the numeric-expansion formats (ExpFmtManage.h) and of the
// claim and figure formats (formats/quote/FmtManage.h) are this dialog; each
// says only what differs: its caption, how a row and the new-format row
// read, which editor opens and where, and its delete and cancel questions.
//
// The list (278) shows one row per format and, while there is room, a last
// row that adds one. 編集/追加 (279, or a double click) opens the editor; 削除
// asks first; ↑ and ↓ move the selected format; 複製 puts a copy after it.
// Every change stays in the dialog until 変更を確定して閉じる (result 1);
// 変更をキャンセル, Escape and the close box ask before they drop changes
// (result 0). The dialog opens 150 pixels above its centred place. The list
// operations check their rows themselves (ExpFmtEntries.h), so a button left
// enabled by mistake cannot write past the list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/expand/ExpFmtEntries.h"
#include "foundation/ui/DialogHelp.h"

class CFormatListManage : public CHelpDialogImpl<CFormatListManage> {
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

  /// 1 after 変更を確定して閉じる; 0 otherwise.
  [[nodiscard]] std::int64_t GetResult() const { return result_; }
  [[nodiscard]] std::int64_t GetCount() const { return entries_.Count(); }
  [[nodiscard]] const ExpFmtEntries& Entries() const { return entries_; }

 protected:
  /// No formats, the largest count 99, nothing changed, result 0.
  CFormatListManage() = default;

  /// The largest count (at most 99; the formats already added are kept up
  /// to it), the help file and topic.
  void SetMaxAndHelp(std::int64_t max, std::u16string_view helpFile, std::int64_t topic);
  /// Appends a format; ignored once the largest count is reached.
  void Append(FormatEntry entry) { entries_.Add(std::move(entry)); }
  [[nodiscard]] const std::u16string& HelpFile() const { return helpFile_; }
  [[nodiscard]] std::int64_t HelpTopic() const { return helpTopic_; }

  // ---- What differs between the lists ----------------------------------------
  [[nodiscard]] virtual std::u16string Caption() const = 0;
  /// The row of the entry at `row` (from 0).
  [[nodiscard]] virtual std::u16string RowText(std::int64_t row) const = 0;
  /// The last row, shown while there is room for one more format.
  [[nodiscard]] virtual std::u16string NewRowText() const = 0;
  /// How far below its centred place the editor opens, given the manager's height.
  [[nodiscard]] virtual std::int64_t EditorOffset(std::int64_t managerHeight) const = 0;
  /// Runs the editor on the entry at `row` (a new one when `isNew`), opened
  /// `offset` pixels below its centred place; the entry as confirmed, or
  /// nullopt when the editor was cancelled.
  [[nodiscard]] virtual std::optional<FormatEntry> EditEntry(std::int64_t row, bool isNew, std::int64_t offset) = 0;
  /// The question asked before the entry at `row` is deleted.
  [[nodiscard]] virtual std::u16string DeleteQuestion(std::int64_t row) const = 0;
  /// The question asked before changes are dropped.
  [[nodiscard]] virtual std::u16string_view CancelQuestion() const = 0;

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
  bool changed_ = false;
  std::int64_t editorOffset_ = 0;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  std::int64_t result_ = 0;
};

// formats/expand/ExpFmtManage.cpp - what the numeric-expansion manager shows and asks.
#include "formats/expand/ExpFmtManage.h"

#include "formats/expand/ExpFmtEdit.h"

std::u16string CExpFmtManage::Caption() const { return u"数値展開入力用フォーマットの管理"; }

std::u16string CExpFmtManage::RowText(std::int64_t row) const { return Entries().At(row).Name; }

std::u16string CExpFmtManage::NewRowText() const { return u"（数値展開入力用フォーマットの新規追加...）"; }

// Whole pixels, rounded toward zero: a height of 455 gives 273. Multiplying first keeps the
// precision that 6 / 10 in integers would lose.
std::int64_t CExpFmtManage::EditorOffset(std::int64_t managerHeight) const { return managerHeight * 6 / 10; }

std::optional<FormatEntry> CExpFmtManage::EditEntry(std::int64_t row, bool isNew, std::int64_t offset) {
  CExpFmtEdit editor;
  if (isNew) editor.SetEntry(u"<n>\r", Entries().ProposeNewName(), true);
  else editor.SetEntry(Entries().At(row).Text, Entries().At(row).Name, false);
  // The edited row's own Name is left out, so that OK with an unchanged Name is not refused as a
  // duplicate.
  for (std::int64_t i = 0; i < GetCount(); ++i)
    if (i != row) editor.AddExistingName(Entries().At(i).Name);
  editor.SetHelp(HelpFile(), HelpTopic());
  editor.SetOffset(offset);
  editor.DoModal();
  // The editor's texts count only with result 1; after Cancel they are still those passed to
  // SetEntry, with CR LF line ends.
  if (editor.GetResult() != 1) return std::nullopt;
  return FormatEntry{editor.GetBody(), u"", editor.GetName()};
}

std::u16string CExpFmtManage::DeleteQuestion(std::int64_t row) const {
  const FormatEntry e = Entries().At(row);
  return u"本当にこのフォーマット（名前; " + e.Name + u"）を削除しますか？\r\r" + u"内容 ; \r" + e.Text;
}

std::u16string_view CExpFmtManage::CancelQuestion() const {
  return u"変更内容は失われ、変更前の状態に戻ります。本当に変更をキャンセルしますか？";
}

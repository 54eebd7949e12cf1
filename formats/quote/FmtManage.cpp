// formats/quote/FmtManage.cpp - what the claim and figure format manager shows and asks.
#include "formats/quote/FmtManage.h"

#include "formats/quote/FmtEdit.h"
#include "foundation/strings/Numbers.h"

void CFmtManage::Init(std::u16string_view kindLetter, std::int64_t max, std::u16string_view helpFile,
                      std::int64_t topic) {
  kindLetter_.assign(kindLetter);
  if (kindLetter == u"c") kindWord_ = u"請求項";
  else if (kindLetter == u"f") kindWord_ = u"図面の簡単な説明";
  SetMaxAndHelp(max, helpFile, topic);
}

std::u16string CFmtManage::Caption() const { return u"自動引用入力フォーマットの管理 - " + kindWord_; }

std::u16string CFmtManage::RowText(std::int64_t row) const {
  return kindWord_.substr(0, 1) + IntToStr2(row + 1) + u"; " + Entries().At(row).Text;
}

std::u16string CFmtManage::NewRowText() const { return u"（" + kindWord_ + u"フォーマットの新規追加...）"; }

std::int64_t CFmtManage::EditorOffset(std::int64_t managerHeight) const { return managerHeight / 2; }

std::optional<FormatEntry> CFmtManage::EditEntry(std::int64_t row, bool isNew, std::int64_t offset) {
  const FormatEntry current = Entries().At(row);
  CFmtEdit editor;
  editor.SetFormatEntry(current.Text, current.DriveString, kindLetter_ + IntToStr2(row + 1), isNew);
  editor.SetHelp(HelpFile(), HelpTopic());
  editor.SetOffset(offset);
  for (const QuotePlaceholder& p : QuotePlaceholders(kindLetter_))
    editor.AddPlaceholder(p.Placeholder, p.Caption, p.FormatOnly);
  editor.DoModal();
  if (editor.GetResult() != 1) return std::nullopt;
  return FormatEntry{editor.GetFormatText(), editor.GetDriveString(), u""};
}

std::u16string CFmtManage::DeleteQuestion(std::int64_t row) const {
  // The number as the user counts, without the list's leading zero.
  return u"本当にこのフォーマット（番号; " + IntToStr(row + 1) + u"）を削除しますか？\r\r" + u"内容; " +
         Entries().At(row).Text;
}

std::u16string_view CFmtManage::CancelQuestion() const {
  return u"変更内容は失われます。本当に変更をキャンセルしますか？";
}

// formats/expand/ExpFmtManage.h - dialog 227 as the manager of the numeric-expansion formats.
//
//   CExpFmtManage dlg;
//   dlg.SetMaxAndHelp(99, helpFile, 10321);
//   for (const FormatEntry& f : stored) dlg.AddFormat(f.Text, f.Name);
//   dlg.DoModal();
//   if (dlg.GetResult() == 1) WriteFormatList(ini, FormatSection::Expand, dlg.Entries().Entries());
//
// The list shows the Names and, while there is room, a last row
// "（数値展開入力用フォーマットの新規追加...）". The editor (ExpFmtEdit.h)
// opens six tenths of the manager's height below its centred place and
// refuses a Name another format has. The buttons and their questions are
// those of every format manager (FormatListManage.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/expand/FormatListManage.h"

class CExpFmtManage : public CFormatListManage {
 public:
  /// No formats, the largest count 99, nothing changed, result 0.
  CExpFmtManage() = default;

  using CFormatListManage::SetMaxAndHelp;
  /// Appends a format; ignored once the largest count is reached.
  void AddFormat(std::u16string_view body, std::u16string_view name) {
    Append({std::u16string(body), u"", std::u16string(name)});
  }

  /// The Body and Name at position `i` from 1; empty for a position past the list.
  [[nodiscard]] std::u16string GetBody(std::int64_t i) const { return Entries().At(i - 1).Text; }
  [[nodiscard]] std::u16string GetName(std::int64_t i) const { return Entries().At(i - 1).Name; }

 protected:
  [[nodiscard]] std::u16string Caption() const override;
  [[nodiscard]] std::u16string RowText(std::int64_t row) const override;
  [[nodiscard]] std::u16string NewRowText() const override;
  [[nodiscard]] std::int64_t EditorOffset(std::int64_t managerHeight) const override;
  [[nodiscard]] std::optional<FormatEntry> EditEntry(std::int64_t row, bool isNew, std::int64_t offset) override;
  [[nodiscard]] std::u16string DeleteQuestion(std::int64_t row) const override;
  [[nodiscard]] std::u16string_view CancelQuestion() const override;
};

// formats/quote/FmtManage.h - dialog 227 as the manager of the claim or the figure formats.
//
//   CFmtManage dlg;
//   dlg.Init(u"c", 99, helpFile, 10201);
//   for (const HeldFormat& f : loaded) dlg.AddFormat(f.Text, f.DriveString);
//   dlg.DoModal();
//   if (dlg.GetResult() == 1) store(dlg.Entries().Entries());
//
// The list shows one row per format, "請03; " or "図12; " and its text, and,
// while there is room, a last row （請求項フォーマットの新規追加...）. The
// editor (FmtEdit.h) opens half the manager's height below its centred
// place. The delete question names the number as the user counts ("7", not
// "07"). The buttons and their questions are those of every format manager
// (formats/expand/FormatListManage.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/expand/FormatListManage.h"

class CFmtManage : public CFormatListManage {
 public:
  /// No formats, the largest count 99, nothing changed, result 0.
  CFmtManage() = default;

  /// The kind letter ("c" claims, "f" figures; it sets the kind word), the
  /// largest count (at most 99), the help file and topic.
  void Init(std::u16string_view kindLetter, std::int64_t max, std::u16string_view helpFile, std::int64_t topic);
  /// Appends a format; ignored once the largest count is reached.
  void AddFormat(std::u16string_view formatText, std::u16string_view driveString) {
    Append({std::u16string(formatText), std::u16string(driveString), u""});
  }

  /// The texts at position `i` from 1; empty for a position past the list.
  [[nodiscard]] std::u16string GetFormatText(std::int64_t i) const { return Entries().At(i - 1).Text; }
  [[nodiscard]] std::u16string GetDriveString(std::int64_t i) const { return Entries().At(i - 1).DriveString; }

 protected:
  [[nodiscard]] std::u16string Caption() const override;
  [[nodiscard]] std::u16string RowText(std::int64_t row) const override;
  [[nodiscard]] std::u16string NewRowText() const override;
  [[nodiscard]] std::int64_t EditorOffset(std::int64_t managerHeight) const override;
  [[nodiscard]] std::optional<FormatEntry> EditEntry(std::int64_t row, bool isNew, std::int64_t offset) override;
  [[nodiscard]] std::u16string DeleteQuestion(std::int64_t row) const override;
  [[nodiscard]] std::u16string_view CancelQuestion() const override;

 private:
  std::u16string kindLetter_;
  std::u16string kindWord_;
};

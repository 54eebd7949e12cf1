// formats/quote/FmtEdit.h - dialog 201: one claim or figure format, its text and its drive string.
//
//   CFmtEdit ed;
//   ed.SetFormatEntry(text, drive, u"c03", /*isNew=*/false);
//   ed.SetHelp(helpFile, 10201);
//   ed.SetOffset(offset);                       // moves down by `offset` pixels when it opens
//   for (const QuotePlaceholder& p : QuotePlaceholders(u"c"))
//     ed.AddPlaceholder(p.Placeholder, p.Caption, p.FormatOnly);
//   ed.DoModal();
//   if (ed.GetResult() == 1) use(ed.GetFormatText(), ed.GetDriveString());
//
// The format text (edit 201, several lines, at most 400 characters) and the
// drive string (edit 202, one line, at most 100) each have a drop-down of
// placeholders (293, 296; the drive string's offers only the number
// placeholders) and an add button (295, 294) that puts the chosen one over
// the edit's selection. OK checks the drive string: it must hold exactly one
// number placeholder of the kind and more than that placeholder alone, or
// be empty (the format drive then passes the entry over). It also refuses a
// format text the settings file could not keep whole: an empty one (it would
// end the stored list) or one whose stored form is too long. Each refusal
// keeps the dialog open with the field at fault selected. The texts come
// back with single CRs between their lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/DialogHelp.h"

/// One row of an editor's placeholder drop-downs.
struct QuotePlaceholder {
  std::u16string_view Placeholder;  ///< inserted as written
  std::u16string_view Caption;      ///< shown in the drop-down
  bool FormatOnly = true;           ///< false: offered for the drive string too
};

/// The placeholders of kind letter "c" (claims) or "f" (figures), in the
/// order the drop-downs show them; empty for any other letter.
[[nodiscard]] std::vector<QuotePlaceholder> QuotePlaceholders(std::u16string_view kindLetter);

class CFmtEdit : public CHelpDialogImpl<CFmtEdit> {
 public:
  enum { IDD = 201 };
  static constexpr int kFormatText = 201;
  static constexpr int kDriveString = 202;
  static constexpr int kFormatList = 293;
  static constexpr int kDriveList = 296;
  static constexpr int kAddToFormat = 295;
  static constexpr int kAddToDrive = 294;
  static constexpr int kFormatLimit = 400;
  static constexpr int kDriveLimit = 100;
  static constexpr std::size_t kMaxPlaceholders = 99;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty texts and table, not new, no offset, result 0.
  CFmtEdit() = default;

  /// The entry: its format text (CRs between lines), drive string, kind
  /// letter followed by its two-digit number ("c03"), and whether it is new.
  void SetFormatEntry(std::u16string_view formatText, std::u16string_view driveString,
                      std::u16string_view kindAndNumber, bool isNew);
  void SetHelp(std::u16string_view helpFile, std::int64_t topic);
  /// The window moves down by `pixels` when it opens.
  void SetOffset(std::int64_t pixels);
  /// Appends a row to the placeholder table; ignored past kMaxPlaceholders rows.
  void AddPlaceholder(std::u16string_view placeholder, std::u16string_view caption, bool formatOnly);

  /// 1 after an accepted OK; 0 after Cancel or closing, or when no window could be made.
  [[nodiscard]] std::int64_t GetResult() const { return result_; }
  /// After OK: the texts with single CRs between lines.
  [[nodiscard]] const std::u16string& GetFormatText() const { return formatText_; }
  [[nodiscard]] const std::u16string& GetDriveString() const { return driveString_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  struct Row {
    std::u16string Placeholder;
    std::u16string Caption;
    bool FormatOnly = true;
  };
  /// The placeholder whose caption the drop-down `listId` shows; "" when none.
  [[nodiscard]] std::u16string LookupPlaceholder(int listId) const;
  void InsertPlaceholder(int listId, int editId);
  /// Shows `message` as a format error and selects field `id`.
  void Refuse(std::u16string_view message, int id);
  /// The drive-string error for `drive`, or "" when it may be stored.
  [[nodiscard]] std::u16string DriveStringError(std::u16string_view drive) const;
  [[nodiscard]] bool IsClaims() const { return kindAndNumber_.starts_with(u"c"); }

  std::u16string formatText_;
  std::u16string driveString_;
  std::u16string kindAndNumber_;
  bool isNew_ = false;
  std::int64_t offset_ = 0;
  bool offsetSet_ = false;
  std::vector<Row> placeholders_;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  std::int64_t result_ = 0;
};

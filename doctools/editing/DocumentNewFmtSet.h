// doctools/editing/DocumentNewFmtSet.h - dialog 261: the layout and page numbers of a new description document.
//
//   CDocumentNewFmtSet dlg;
//   dlg.Preset = stored;  dlg.AddPageNumbers = storedFlag;
//   dlg.SetHelp(helpFile, 10367);
//   dlg.DoModal();
//   if (dlg.Confirmed == 1) create(dlg.Preset, dlg.AddPageNumbers);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

// "原稿の新規作成": the list 359 offers "40×50", "40×29", "36×29" (presets 1
// to 3) and opens on the given preset ("40×50" for any number but 2 and 3);
// the check box 333 adds page numbers. 作成 (1) takes both and sets
// Confirmed to 1; キャンセル (2) and the close box set it to 0. Help (9) and
// F1 open the help topic and leave the dialog open. The dialog's own end code
// is always 0: only Confirmed tells the caller whether to go on.
class CDocumentNewFmtSet : public CHelpDialogImpl<CDocumentNewFmtSet> {
 public:
  static constexpr int kDialogId = 261;
  static constexpr int kLayoutList = 359;
  static constexpr int kPageNumbersCheck = 333;

  static const platform::DialogTemplate& GetDialogTemplate();

  std::int64_t Preset = 1;
  bool AddPageNumbers = false;
  std::int64_t Confirmed = 0;

  void SetHelp(std::u16string_view file, std::int64_t topic) {
    helpFile_.assign(file);
    helpTopic_ = topic;
  }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
};

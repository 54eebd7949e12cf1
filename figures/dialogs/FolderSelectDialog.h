// figures/dialogs/FolderSelectDialog.h - dialog 264, the folder the image open dialog starts in.
//
//   CFolderSelect dlg;
//   dlg.SetFolders(u"D:\\figs", u"C:\\docs", helpFile, 10361);
//   dlg.DoModal();
//   if (dlg.DlgGetResultValue() != 0) start = dlg.GetChosenFolder();
//
// Nothing is preselected: OK stays disabled until one of the two folders is
// chosen, by its radio button or by a click on its path. A double-click on a
// radio or a path chooses that folder at once. The dialog reads and writes no
// settings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

/// The path as the dialog shows it: whole up to 45 characters; longer, its
/// first 10 characters, "   ...   " and its last 30, those cut to begin at
/// their first backslash when they hold one.
[[nodiscard]] std::u16string ShortenFolderText(std::u16string_view path);

class CFolderSelect : public CHelpDialogImpl<CFolderSelect> {
 public:
  enum { IDD = 264 };
  static constexpr int kImageRadio = 358;
  static constexpr int kDocumentRadio = 359;
  static constexpr int kImagePath = 361;
  static constexpr int kDocumentPath = 362;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// The folder of the image pasted last, the document's folder, and the
  /// help file and topic of the Help button and F1.
  void SetFolders(std::u16string_view imageFolder, std::u16string_view documentFolder,
                  std::u16string_view helpFile, std::int64_t helpTopic);

  /// 1 when a folder was chosen, 0 after Cancel or the close box.
  [[nodiscard]] std::int64_t DlgGetResultValue() const { return result_; }
  /// The chosen folder; empty unless a folder was chosen.
  [[nodiscard]] const std::u16string& GetChosenFolder() const { return chosen_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void Choose(int radio);
  void UpdateOkButton();

  std::u16string imageFolder_;
  std::u16string documentFolder_;
  std::u16string chosen_;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  std::int64_t result_ = 0;
};

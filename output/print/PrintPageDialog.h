// output/print/PrintPageDialog.h - dialog 241: confirming the pages of a page-limited print.
//
//   CPrintPage dlg;
//   dlg.SetTexts(heading, pageText, copyToClipboard);
//   dlg.SetHelp(k.GetHelpFilePath(), 10331);
//   dlg.DoModal(nullptr);
//   if (dlg.Result() == 1) use(dlg.ClipboardFlag());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

class CPrintPage : public CHelpDialogImpl<CPrintPage> {
 public:
  enum { IDD = 241 };
  static constexpr int kHeading = 313;
  static constexpr int kPageText = 314;
  static constexpr int kClipboardCheck = 257;

  static const platform::DialogTemplate& GetDialogTemplate();

  void SetTexts(std::u16string_view heading, std::u16string_view pageText, bool clipboardFlag) {
    heading_.assign(heading);
    pageText_.assign(pageText);
    clipboardFlag_ = clipboardFlag;
  }
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    helpFile_.assign(helpFile);
    topic_ = topic;
  }

  /// 1 when the dialog ended with OK; 0 after Cancel, closing, or when it
  /// could not be shown.
  [[nodiscard]] std::int64_t Result() const { return result_; }
  /// The check box as the user left it on OK; the initial flag otherwise.
  [[nodiscard]] bool ClipboardFlag() const { return clipboardFlag_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  std::u16string heading_;
  std::u16string pageText_;
  bool clipboardFlag_ = false;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
  std::int64_t result_ = 0;
};

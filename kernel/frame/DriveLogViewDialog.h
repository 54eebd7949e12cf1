// kernel/frame/DriveLogViewDialog.h - dialog 211, the activation log's view.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"
#include "resources/dialogs/Dialog211.h"

class CDriveLogView : public CHelpDialogImpl<CDriveLogView> {
 public:
  enum { IDD = 211 };
  static const platform::DialogTemplate& GetDialogTemplate() { return DialogTemplate211(); }

  /// The 15 texts, column by column: header, activations, saved characters,
  /// offered pairs, other characters; today, then ten days, then all days.
  using Texts = std::array<std::u16string, 15>;
  void SetTexts(const Texts& texts) { texts_ = texts; }
  /// The help file and topic of the Help button and F1.
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    helpFile_ = helpFile;
    topic_ = topic;
  }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnClose() override { EndDialog(0); }
  void OnHelp() override;

 private:
  Texts texts_;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
};

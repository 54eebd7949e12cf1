// kernel/frame/InternalLogSwitchDialog.h - dialog 273, the internal log's output setting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"
#include "resources/dialogs/Dialog273.h"

class CInternalLogSwitch : public CHelpDialogImpl<CInternalLogSwitch> {
 public:
  enum { IDD = 273 };
  static const platform::DialogTemplate& GetDialogTemplate() { return DialogTemplate273(); }

  /// In: the stored value (1 and 2 select their entries, anything else the
  /// first). Out after OK: the selected index (0 without a selection).
  std::int64_t Switch = 0;
  /// True after OK; false after Cancel or closing the window.
  bool Confirmed = false;

  /// The help file and topic of the Help button and F1 (none by default).
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    helpFile_ = helpFile;
    topic_ = topic;
  }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
};

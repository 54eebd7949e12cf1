// figures/dialogs/FigPasteSeriesDialog.h - dialog 260, how the image files of a folder are pasted.
//
//   CFigPasteSeries dlg;
//   dlg.SetHeaderCode(stored.HeaderCode);  ...            // the stored settings
//   dlg.SetKindsPresent(list.HasPng(), list.HasGif(), list.HasBmp(), list.HasJpg());
//   dlg.SetFileList(list);                                 // the dialog sorts its own copy
//   dlg.SetHelp(helpFile, 10362);
//   dlg.DoModal();
//   if (dlg.IsOK() == 1) store(dlg.GetSettings());
//
// Its centre is the live summary (edit 349, SeriesSummary.h), rebuilt on
// opening and after every change of the header, the order, the number mode,
// the kinds or the start number; OK is enabled only while it holds no error.
// A thin dialog: it reads and writes no settings. Every input problem is
// reported in the summary; the one question it asks is whether a start number
// other than 1 is meant. Codes that no control can show (a damaged settings
// value) are taken as 1, so the summary always describes what OK returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "figures/records/ImageFileList.h"
#include "figures/records/ImagePasteSettings.h"
#include "foundation/ui/DialogHelp.h"

class CFigPasteSeries : public CHelpDialogImpl<CFigPasteSeries> {
 public:
  enum { IDD = 260 };
  static constexpr int kHeaderList = 347;
  static constexpr int kLockedHeader = 369;
  static constexpr int kOrderList = 352;
  static constexpr int kPngCheck = 359;
  static constexpr int kGifCheck = 350;
  static constexpr int kBmpCheck = 351;
  static constexpr int kJpgCheck = 355;
  static constexpr int kFromNameRadio = 354;
  static constexpr int kSerialRadio = 353;
  static constexpr int kBlankRadio = 348;
  static constexpr int kStartLabel = 365;
  static constexpr int kStartEdit = 356;
  static constexpr int kStartUpDown = 357;
  static constexpr int kDpiGroup = 364;
  static constexpr int kDpiList = 358;
  static constexpr int kShrinkCheck = 334;
  static constexpr int kPageChangeCheck = 333;
  static constexpr int kSummary = 349;

  static const platform::DialogTemplate& GetDialogTemplate();

  // ---- Before the dialog runs ------------------------------------------------
  void SetHeaderCode(std::int64_t code) { headerCode_ = code; }
  /// The caller fixed the header: it is shown as text (static 369).
  void SetHeaderLocked(bool locked) { headerLocked_ = locked; }
  /// Only number modes 1 and 2 are offered, without a start number.
  void SetNumberChoiceLimited(bool limited) { numberChoiceLimited_ = limited; }
  void SetOrderCode(std::int64_t code) { orderCode_ = code; }
  void SetNumCode(std::int64_t code) { numberMode_ = code; }
  void SetPageChange(bool on) { pageChange_ = on; }
  void SetDpiCode(std::int64_t code) { dpiCode_ = code; }
  void SetDpiPctReduce(bool on) { shrink_ = on; }
  /// The images are linked into an HTML page: lines end "リンクします。" and
  /// the paste-only controls are hidden.
  void SetHtmlMode(bool on) { htmlMode_ = on; }
  /// The kinds that the folder holds; each is ticked and can be unticked, a
  /// kind the folder lacks stays unticked and disabled.
  void SetKindsPresent(bool png, bool gif, bool bmp, bool jpg);
  /// The dialog keeps a copy; the caller's list keeps its order.
  void SetFileList(const ImageFileList& list) { list_ = list; }
  void SetHelp(std::u16string_view file, std::int64_t topic) {
    helpFile_.assign(file);
    helpTopic_ = topic;
  }

  // ---- After it ----------------------------------------------------------------
  /// 1 after OK, 0 after Cancel or the close box.
  [[nodiscard]] std::int64_t IsOK() const { return result_; }
  /// Series true and every field from the dialog; Number empty. In HTML mode
  /// DpiCode is 1 and PageChange and DpiPctReduce are false.
  [[nodiscard]] ImagePasteSettings GetSettings() const;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  void UpdateSummary();
  void OnNumberModeChanged();
  void EnableNumberControls();
  [[nodiscard]] std::int64_t CheckedNumberMode() const;

  bool htmlMode_ = false;
  bool headerLocked_ = false;
  bool numberChoiceLimited_ = false;
  std::int64_t headerCode_ = 1;
  std::int64_t orderCode_ = 1;
  std::int64_t numberMode_ = 1;
  std::int64_t startNumber_ = 1;
  bool pageChange_ = false;
  bool png_ = false, gif_ = false, bmp_ = false, jpg_ = false;
  std::int64_t dpiCode_ = 1;
  bool shrink_ = false;
  ImageFileList list_;
  std::int64_t result_ = 0;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
};

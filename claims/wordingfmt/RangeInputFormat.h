// claims/wordingfmt/RangeInputFormat.h - dialog 212: the eight wording parameters and their options.
//
//   CRangeInputFormat dlg;
//   dlg.SetKind(1);                                   // 1 dependent claims, 2 figure references
//   dlg.SetParams(a, b, c, d, e, f, g, h, aFreq, gLastOnly);
//   dlg.SetDefaults(...);                             // what 初期値に戻す restores
//   dlg.SetHelp(helpFile, 10322);
//   dlg.DoModal();
//   if (dlg.WasUpdated() == 1) store(dlg.GetParam(1) ... dlg.GetParam(8), dlg.GetAFreq(), dlg.GetGLastOnly());
//
// The previews are refreshed by プレビューに反映 (the default button, so
// Enter too), the legend check, "Gは最後だけ" and the frequency radios; not
// by typing. Nothing is validated: an empty parameter is a wording without
// that piece. The figure kind disables C, G and "Gは最後だけ".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ui/DialogHelp.h"

class CRangeInputFormat : public CHelpDialogImpl<CRangeInputFormat> {
 public:
  enum { IDD = 212 };
  static constexpr int kFirstEdit = 208;  ///< A; B..H follow up to 215
  static constexpr int kFreqHigh = 287;
  static constexpr int kFreqMedium = 288;
  static constexpr int kFreqLow = 289;
  static constexpr int kGLastOnly = 286;
  static constexpr int kLegend = 257;
  static constexpr std::array<int, 4> kPreviews{228, 229, 230, 240};
  static constexpr int kRefresh = 3;
  static constexpr int kReset = 10;
  static constexpr int kParamLimit = 50;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty texts, numbers 0, flags false.
  CRangeInputFormat() = default;

  void SetKind(std::int64_t kind) { kind_ = kind; }
  void SetParams(std::u16string_view a, std::u16string_view b, std::u16string_view c, std::u16string_view d,
                 std::u16string_view e, std::u16string_view f, std::u16string_view g, std::u16string_view h,
                 std::int64_t aFreq, bool gLastOnly);
  void SetDefaults(std::u16string_view a, std::u16string_view b, std::u16string_view c, std::u16string_view d,
                   std::u16string_view e, std::u16string_view f, std::u16string_view g, std::u16string_view h,
                   std::int64_t aFreq, bool gLastOnly);
  void SetHelp(std::u16string_view helpFile, std::int64_t contextId);

  /// 1 after 更新して閉じる, 0 after cancel or close.
  [[nodiscard]] std::int64_t WasUpdated() const { return updated_; }
  /// Parameter n (1..8 = A..H); an internal-error text for any other n.
  [[nodiscard]] std::u16string GetParam(std::int64_t n) const;
  [[nodiscard]] std::int64_t GetAFreq() const { return aFreq_; }
  [[nodiscard]] bool GetGLastOnly() const { return gLastOnly_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  using Texts = std::array<std::u16string, 8>;

  [[nodiscard]] bool IsFigures() const { return kind_ == 2; }
  void LoadControls();
  void ReadControls();
  void UpdatePreview();
  void OnResetDefaults();

  std::int64_t kind_ = 0;
  Texts params_;
  std::int64_t aFreq_ = 0;
  bool gLastOnly_ = false;
  Texts defaultParams_;
  std::int64_t defaultAFreq_ = 0;
  bool defaultGLastOnly_ = false;
  std::u16string helpFile_;
  std::int64_t helpContextId_ = 0;
  std::int64_t updated_ = 0;
};

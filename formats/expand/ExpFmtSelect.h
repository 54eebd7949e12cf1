// formats/expand/ExpFmtSelect.h - dialog 232: the numeric-expansion format to type.
//
//   CExpFmtSelect sel;
//   sel.SetMax(99);
//   sel.SetHelp(helpFile, 10341);
//   for (const FormatEntry& f : formats) sel.AddFormat(f.Text, f.Name);
//   sel.SetSelectedIndex(lastChosen);          // 1-based; 0 or less: the first row
//   sel.DoModal();
//   if (sel.GetResult() == 1) use(sel.GetSelectedBody(), sel.GetSelectedIndex());
//
// The list (289) shows the Names in order. 選択 or a double click on a row
// chooses it; with no row selected (a preselected position past the list)
// the information box "項目を選択して下さい。" asks for one and the dialog
// stays open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/FormatStore.h"
#include "foundation/ui/DialogHelp.h"

class CExpFmtSelect : public CHelpDialogImpl<CExpFmtSelect> {
 public:
  enum { IDD = 232 };
  static constexpr int kList = 289;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// No formats, the largest count 99, position -1, result 0.
  CExpFmtSelect() = default;

  /// The largest count of formats, at most 99.
  void SetMax(std::int64_t max);
  void SetHelp(std::u16string_view helpFile, std::int64_t topic);
  /// Appends a format; ignored once the largest count is reached.
  void AddFormat(std::u16string_view body, std::u16string_view name);
  /// The 1-based position to preselect.
  void SetSelectedIndex(std::int64_t position) { selected_ = position; }

  /// 1 after a choice; 0 after Cancel or closing, or when no window could be made.
  [[nodiscard]] std::int64_t GetResult() const { return result_; }
  /// After a choice: the chosen format and its 1-based position.
  [[nodiscard]] std::int64_t GetSelectedIndex() const { return selected_; }
  [[nodiscard]] std::u16string GetSelectedBody() const { return Chosen().Text; }
  [[nodiscard]] std::u16string GetSelectedName() const { return Chosen().Name; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  [[nodiscard]] FormatEntry Chosen() const;

  std::int64_t max_ = kMaxFormatEntries;
  std::vector<FormatEntry> formats_;
  std::int64_t selected_ = -1;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  std::int64_t result_ = 0;
};

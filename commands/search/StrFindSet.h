// commands/search/StrFindSet.h - dialog 247, which asks for the text of a string search.
//
//   CStrFindSet dlg;
//   dlg.SetText(selection);                 // initial text of the search field
//   dlg.AddHistory(u"前記", false);          // the drop-down list, in order
//   dlg.SetHelp(helpFile, 10602);
//   dlg.DoModal();
//   if (dlg.GetResult() == 1) Search(dlg.Text(), dlg.IsRegex());
//
// Opening: the search field (combo 321, at most 200 characters) shows the
// initial text, has the focus with its text selected, and its list holds the
// history texts; the regular-expression box 322 is unchecked. Picking a
// history entry sets box 322 to that entry's flag. 検索 takes the text and the
// box; with the box checked the text must compile as a regular expression,
// else the library's message is shown ("設定エラー", warning icon, the help
// file attached), the field gets the focus with its text selected and the
// dialog stays open. An empty text is accepted. Cancel and closing give
// result 0; Help and F1 open the help topic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/search/FindHistory.h"
#include "foundation/ui/DialogHelp.h"

class CStrFindSet : public CHelpDialogImpl<CStrFindSet> {
 public:
  enum { IDD = 247 };
  static constexpr int kSearchText = 321;
  static constexpr int kRegex = 322;
  static constexpr int kTextLimit = 200;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty text, empty history, result 0.
  CStrFindSet() = default;

  void SetText(std::u16string_view text) { text_.assign(text); }
  /// Appends one entry to the drop-down list.
  void AddHistory(std::u16string_view text, bool isRegex) {
    history_.push_back({std::u16string(text), isRegex});
  }
  void SetHelp(std::u16string_view helpFile, std::int64_t contextId) {
    helpFile_.assign(helpFile);
    helpContext_ = contextId;
  }

  /// 1 after an accepted 検索, else 0.
  [[nodiscard]] int GetResult() const { return result_; }
  /// After 検索: the search text (before: the initial text).
  [[nodiscard]] const std::u16string& Text() const { return text_; }
  /// After 検索: the state of the regular-expression box.
  [[nodiscard]] bool IsRegex() const { return isRegex_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  std::u16string text_;
  bool isRegex_ = false;
  std::vector<FindHistoryEntry> history_;
  std::u16string helpFile_;
  std::int64_t helpContext_ = 0;
  int result_ = 0;
};

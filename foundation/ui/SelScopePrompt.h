// foundation/ui/SelScopePrompt.h - selection only, whole document, or not at all.
//
//   SelScopePrompt scope;
//   scope.SetTexts(u"段落番号の挿入", u"段落番号の挿入処理を行います", u"段落番号の挿入処理を中止");
//   scope.SetHelp(helpFile, 10001);
//   scope.Ask();
//   if (scope.Cancelled()) return;
//   work(scope.SelectionOnly() ? selection : wholeDocument);
//
// Run it only when the selection is not empty. Before Ask, Cancelled() is
// true and SelectionOnly() false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/ui/CustomMessageBox.h"

class SelScopePrompt {
 public:
  SelScopePrompt() = default;

  /// The window title's part after "varnoke  ", the action of the question
  /// and of the answer lines, and the action of the Cancel line.
  void SetTexts(std::u16string_view title, std::u16string_view action,
                std::u16string_view cancelAction);
  /// Replaces the action of the answer lines alone.
  void SetAnswerAction(std::u16string_view text) { answerAction_.assign(text); }
  void SetHelp(std::u16string_view helpFile, std::int64_t topicId) {
    helpFile_.assign(helpFile);
    topic_ = topicId;
  }
  /// Asks: はい gives SelectionOnly(), キャンセル and closing Cancelled(),
  /// いいえ neither (the whole document).
  void Ask();
  [[nodiscard]] bool Cancelled() const { return cancelled_; }
  [[nodiscard]] bool SelectionOnly() const { return selectionOnly_; }
  /// The question text that Ask shows.
  [[nodiscard]] std::u16string Question() const;
  /// A message box over this prompt's help file, made in `storage`.
  CCustomMessageBox& MakeBox(std::optional<CCustomMessageBox>& storage) const;

 private:
  std::u16string title_;
  std::u16string questionAction_;
  std::u16string answerAction_;
  std::u16string cancelAction_;
  std::u16string scopePhrase_ = u"選択範囲の中だけで";
  bool cancelled_ = true;
  bool selectionOnly_ = false;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
};

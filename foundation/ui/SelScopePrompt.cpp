/*
 * Builds a three-way question from texts set beforehand, shows it modally and turns the pressed
 * button into two flags, of which at most one is true.
 */
#include "foundation/ui/SelScopePrompt.h"

#include "foundation/strings/StringOps.h"

void SelScopePrompt::SetTexts(std::u16string_view title, std::u16string_view action,
                              std::u16string_view cancelAction) {
  title_.assign(title);
  questionAction_.assign(action);
  // This overwrites the answer lines' action, so SetAnswerAction has to come after SetTexts.
  answerAction_.assign(action);
  cancelAction_.assign(cancelAction);
}

std::u16string SelScopePrompt::Question() const {
  std::u16string q =
      u"選択範囲が設定されています。@1@2か？\r\r"
      u"　[はい] → 選択範囲だけから@3。\r"
      u"　[いいえ] → 文書の全体から@3。\r"
      u"　[キャンセル] → @4します。";
  // Later passes also scan text already inserted: an "@4" inside the question action would become
  // the cancel action.
  ReplaceAll(q, u"@1", scopePhrase_);
  ReplaceAll(q, u"@2", questionAction_);
  ReplaceAll(q, u"@3", answerAction_);
  ReplaceAll(q, u"@4", cancelAction_);
  return q;
}

CCustomMessageBox& SelScopePrompt::MakeBox(std::optional<CCustomMessageBox>& storage) const {
  return MakeDialogMessageBox(helpFile_, storage);
}

void SelScopePrompt::Ask() {
  std::optional<CCustomMessageBox> storage;
  CCustomMessageBox& box = MakeBox(storage);
  const int pressed = box.DoModal(Question(), u"varnoke  " + title_,
                                  MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1, topic_);
  cancelled_ = (pressed == IDCANCEL);
  selectionOnly_ = (pressed == IDYES);
}

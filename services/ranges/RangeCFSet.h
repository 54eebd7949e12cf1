// services/ranges/RangeCFSet.h - dialog 225: a range text typed or picked from a history.
//
//   CRangeCFSet dlg;
//   dlg.SetUse(kDependentClaimRangeUse, dotFolder + u"\\vnktHelp.chm");
//   dlg.SetHistory(history);             // the caller's earlier texts, in list order
//   dlg.SetText(u"1-3");                 // the initial text of the field
//   dlg.DoModal();
//   if (dlg.Result() == 1) {
//     NumberRangeList range;
//     if (!ParseNumberRanges(range, dlg.Text())) { /* complain, then run dlg again */ }
//   }
//
// Opening: the caption, the prompt (group box 312) and the OK caption are the
// ones set; the field (combo box 317) holds the initial text, whole and
// selected, takes at most 100 characters, has the focus and the input method
// off; its list holds the history. OK takes the field's text as it stands
// (an empty text too) with result 1; Cancel and closing give result 0 and
// keep the text; Help and F1 open the help topic and leave the dialog open.
//
// The dialog checks nothing: parsing the text (services/ranges/NumberRanges.h), the
// complaint about a bad one and keeping the history (its settings key is in
// the use) belong to the caller. The same object can be run again, after a
// rejected text, with that text as the new initial text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"
#include "foundation/ui/DialogHelp.h"

/// The texts one caller shows in dialog 225 and where it keeps its history.
struct RangeCFSetUse {
  std::u16string_view Caption;
  std::u16string_view Prompt;
  std::u16string_view OkText;
  std::int64_t HelpTopic;
  /// [Option] key of the caller's history.
  std::u16string_view HistoryKey;
};

/// Dependent-claim wording: the claims a claim depends on.
inline constexpr RangeCFSetUse kDependentClaimRangeUse{
    u"請求項従属表現の入力", u"従属先の請求項を指定します(例 : 1-3,5,9 ) ;", u"従属表現の入力(&G)",
    10342, u"DepClaimHistory"};
/// Figure-reference wording: the figures referred to.
inline constexpr RangeCFSetUse kFigureReferenceRangeUse{
    u"図面参照表現の入力", u"参照する図面を指定します(例 : 1-3,5,9 ) ;", u"参照表現の入力(&G)", 10343,
    u"FigReferHistory"};

class CRangeCFSet : public CHelpDialogImpl<CRangeCFSet> {
 public:
  enum { IDD = 225 };
  static constexpr int kPrompt = 312;
  static constexpr int kRangeText = 317;
  static constexpr int kTextLimit = 100;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty texts, history and help file, topic 0, result 0.
  CRangeCFSet() = default;

  /// The window caption, the prompt and the caption of the OK button.
  void SetTexts(std::u16string_view caption, std::u16string_view prompt,
                std::u16string_view okText);
  /// Replaces the drop-down list by a copy of `history`.
  void SetHistory(const BstrList& history) { history_ = history; }
  void SetHelp(std::u16string_view helpFile, std::int64_t topic);
  /// SetTexts and SetHelp with the texts and topic of `use`.
  void SetUse(const RangeCFSetUse& use, std::u16string_view helpFile);

  /// The initial text of the field (set before DoModal).
  void SetText(std::u16string_view text) { text_.assign(text); }
  /// After OK: the text of the field as typed; otherwise the initial text.
  [[nodiscard]] const std::u16string& Text() const { return text_; }
  /// 1 after OK; 0 after Cancel, closing, or when no window could be made.
  [[nodiscard]] int Result() const { return result_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  std::u16string text_;
  std::u16string caption_;
  std::u16string prompt_;
  std::u16string okText_;
  BstrList history_;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  int result_ = 0;
};

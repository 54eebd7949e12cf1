// doctools/AbstractCount.cpp - finding, selecting and counting the abstract.
#include "doctools/AbstractCount.h"

#include <algorithm>
#include <optional>

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"

namespace {

// The count starts at this heading itself, so its four characters are part of the result.
constexpr std::u16string_view kStart = u"【課題】";
constexpr std::u16string_view kEnd = u"【選択図】";

void ShowInfoText(KernelApi& k, std::u16string_view text) {
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(k.GetHelpFilePath(), storage).ShowInfoText(text);
}

}  // namespace

AbstractSpan FindAbstract(std::u16string_view text) {
  AbstractSpan span;
  const std::size_t a = text.find(kStart);
  if (a == std::u16string_view::npos) {
    span.Problem = u"文章中に【課題】の欄がないため、要約部分の文字をカウントできませんでした。";
    return span;
  }
  // This search covers the whole text only to choose the message: without it, a text lacking 【選択図】
  // altogether would be reported as having it in the wrong place. The search from `a` below is the
  // one that sets the end.
  if (text.find(kEnd) == std::u16string_view::npos) {
    span.Problem = u"文章中に【選択図】の欄がないため、要約部分の文字をカウントできませんでした。";
    return span;
  }
  const std::size_t e = text.find(kEnd, a);
  if (e == std::u16string_view::npos) {
    span.Problem = u"文章中の【課題】の後に【選択図】の欄がないため、要約部分の文字をカウントできませんでした。";
    return span;
  }
  span.Start = a;
  span.End = e;
  const std::u16string_view abstract = text.substr(a, e - a);
  // For "【課題】\rあい\r【選択図】" the stretch is 0 to 8, and its two CRs are taken off, which gives 6.
  span.Count = static_cast<std::int64_t>(abstract.size()) -
               static_cast<std::int64_t>(std::count(abstract.begin(), abstract.end(), u'\r'));
  return span;
}

std::u16string AbstractCountReport(std::int64_t count) {
  std::u16string text = u"要約の文字数は @文字です。";
  ReplaceAll(text, u"@", IntToStr(count));
  // Exactly 400 passes without the warning; 401 is the first count that gets it.
  if (count > kAbstractLimit) text += u"\r要約の文字数は、400文字以内としなければいけません。";
  return text;
}

void CountAbstractChars(KernelApi& k) {
  const std::u16string whole = k.GetWholeText();
  const AbstractSpan span = FindAbstract(whole);
  if (!span.Problem.empty()) {
    ShowInfoText(k, span.Problem);
    return;
  }
  k.Fire_StatusBarOut(u"選択範囲を設定しています...", 0);
  k.Fire_ScreenUpdate(0);
  k.Fire_SelectionHome();
  // The first argument is the length of the stretch and the second the way from the caret to its
  // end. SelectionHome must come first, because span.End is counted from the start of the text.
  k.Fire_SelectionExpand(static_cast<std::int32_t>(span.End - span.Start), static_cast<std::int32_t>(span.End));
  k.Fire_ScreenUpdate(-1);
  k.Fire_StatusBarOut(u"文字をカウントしています...", 0);
  k.Fire_ScreenUpdate(-1);
  k.Fire_StatusBarOut(u"", 0);
  ShowInfoText(k, AbstractCountReport(span.Count));
}

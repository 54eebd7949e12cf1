// doctools/numerals/SlideAndMark.cpp - classification, conflict question, marking, retyping, report.
#include "doctools/numerals/SlideAndMark.h"

#include <optional>

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLog.h"

namespace {

// Sorts numbers already found into classes, then changes the document in two walks: first the
// highlights outside the range, then the retyping or marking inside it. Classes and values are
// kept by index, so both walks and the conflict question work from one sorting. The tally filled
// on the way feeds the report, and the length changes summed during retyping put the caret or
// selection back. A cancelled conflict question ends the run before either walk starts.
constexpr std::int32_t kYellow = 7;
constexpr std::int32_t kGreen = 11;
constexpr std::int32_t kGrey = 16;
constexpr std::int32_t kRed = 6;

std::int32_t I32(std::int64_t v) { return static_cast<std::int32_t>(v); }

void ShowInfo(KernelApi& k, std::u16string_view text, std::u16string_view caption) {
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(k.GetHelpFilePath(), storage).ShowInfo(text, caption);
}

// The relative walk over the document: the first visit starts from the
// start of the searched range, each one selects its number.
class Walk {
 public:
  Walk(KernelApi& k, const SlideScope& scope) : k_(k), scope_(scope) {}

  // Moves from the end of the previous number to the end of this one and selects back over its
  // length. For "１０" at 5 and "３" at 20, the moves are 7 and then 14. The distance is measured in
  // the source text, yet it still holds after a retype, because the caret then stands behind the
  // typed text and what follows is unchanged. Numbers must therefore come in text order.
  void Select(const NumText& n) {
    if (!started_) {
      k_.SelectFromHome(scope_.SelectionOnly, I32(scope_.Caret), I32(scope_.SelectionLength));
      started_ = true;
    }
    const auto len = static_cast<std::int64_t>(n.Text.size());
    k_.Fire_SelectionExpand(I32(len), I32(n.Value + len - previousEnd_));
    previousEnd_ = n.Value + len;
  }

 private:
  KernelApi& k_;
  const SlideScope& scope_;
  bool started_ = false;
  std::int64_t previousEnd_ = 0;
};

// Asks about the conflicts with the first one selected. False when the user
// stops the run.
bool ConfirmConflicts(KernelApi& k, const std::vector<NumText>& found, const std::vector<SlideClass>& classes,
                      std::int64_t conflicts, const SlideScope& scope, const SlideKind& kind) {
  // The search has no end test, so the caller must have counted at least one conflict.
  std::size_t first = 0;
  while (classes[first] != SlideClass::Conflict) ++first;
  const NumText& n = found[first];
  k.SelectFromHome(scope.SelectionOnly, I32(scope.Caret), I32(scope.SelectionLength));
  // The screen is refreshed here so that the user sees the selected number behind the question; it
  // is switched off again only when the run goes on.
  k.Fire_ScreenUpdate(-1);
  const auto len = static_cast<std::int64_t>(n.Text.size());
  k.Fire_SelectionExpand(I32(len), I32(n.Value + len));

  std::u16string question = kind.ConflictLead +
                            u"今の時点なら、[キャンセル]を選択して置換え処理を中止することもできます。\r"
                            u"[OK]を選択すると続行します。";
  // The count goes in first, so a "#" in the named number stays as written.
  ReplaceAll(question, u"#", IntToStr(conflicts));
  // A kind without a ConflictName shows the number as written in the document.
  ReplaceAll(question, u"@", kind.ConflictName ? kind.ConflictName(n.Text) : n.Text);
  std::optional<CCustomMessageBox> storage;
  const int answer = MakeDialogMessageBox(k.GetHelpFilePath(), storage)
                         .Show(question, u"置換え前の干渉チェック", MB_OKCANCEL | MB_ICONINFORMATION);
  if (answer == IDCANCEL) {
    ShowInfo(k, u"置換え処理を中止しました。", u"");
    return false;
  }
  k.Fire_ScreenUpdate(0);
  return true;
}

}  // namespace

SlideKind NumeralSlideKind() {
  SlideKind kind;
  kind.ValueOf = [](std::u16string_view text) { return NumeralValue(text); };
  // The range is passed as "all numbers" because ClassifyNumber has already decided that this
  // number moves; a second range test here would need the limits, which Retype does not receive.
  kind.Retype = [](std::u16string_view text, std::int64_t, std::int64_t increment) {
    return SlideNumeralText(text, true, 0, 0, increment);
  };
  kind.Noun = u"符号";
  kind.FoundSubject = u"符号";
  kind.DoneSubject = u"符号";
  kind.ConflictLead =
      u"置き換えた場合に干渉する符号を見つけました(@)。赤い蛍光ペンでマークします。\r\r"
      u"※干渉する符号は、この符号をはじめとして、全部で #箇所見つかっています。\r";
  kind.StatusTexts = true;
  return kind;
}

// Tells whether a number stays clear of the places the moved range will take. For 3 to 5 moved by
// 2, the targets are 5 to 7, and 5 is itself in range, so 6 and 7 conflict. Moved by -2, the
// conflicts are 1 and 2. Moved by 10, they are 13 to 15, and 6 to 12 are merely out of range.
SlideClass ClassifyNumber(std::optional<std::int64_t> value, const SlideChoice& c) {
  if (!value) return SlideClass::None;
  const std::int64_t v = *value;
  if (c.AllNumbers || (v >= c.From && v <= c.To)) return SlideClass::InRange;
  std::int64_t lo = c.From + c.Increment;
  std::int64_t hi = c.To + c.Increment;
  if (c.Increment > 0 && lo <= c.To) lo = c.To + 1;
  if (c.Increment < 0 && c.From <= hi) hi = c.From - 1;
  return v >= lo && v <= hi ? SlideClass::Conflict : SlideClass::OutOfRange;
}

SlideReport BuildSlideReport(const SlideKind& kind, const SlideTally& t, const SlideChoice& choice,
                             bool selectionOnly) {
  const bool replacing = choice.Increment != 0;
  // The placeholders are filled in the fixed texts only, so that a user's
  // number string inside a subject reaches the report as typed.
  auto fill = [&](std::u16string text) {
    ReplaceAll(text, u"^1", replacing ? u"置換え" : u"マーク");
    ReplaceAll(text, u"^2", replacing ? u"置き換え" : u"マークし");
    ReplaceAll(text, u"&", selectionOnly ? u"選択範囲の中" : u"文書中");
    return text;
  };
  SlideReport r;
  r.Caption = kind.Noun + fill(u"の^1");
  const std::u16string& n = kind.Noun;
  if (t.InRange == 0) {
    r.Text = fill(u"&から") + kind.FoundSubject + u"が" + IntToStr(t.Found) +
             u"箇所見つかりましたが、指定された範囲を満たす" + n + fill(u"は１つも検出できず、^1は行われませんでした。");
    return r;
  }
  r.Text = kind.DoneSubject + fill(u"の^1が完了しました。\r&から") + IntToStr(t.Found) + u"箇所の" + n +
           u"が検出され、";
  r.Text += choice.AllNumbers ? std::u16string(u"すべての箇所の")
                              : u"指定された範囲を満たす" + IntToStr(t.InRange) + u"箇所の";
  // Yellow is named only if at least one number got it: marking always colours, replacing only
  // with Highlight, and numbers at zero or less turn green instead. With 5 in range and 5 at zero
  // or less, no yellow is mentioned and the sentence about all of them follows.
  const bool yellow = (!replacing || choice.Highlight) && t.ZeroOrLess < t.InRange;
  r.Text += n + fill(u"を^2ました");
  if (yellow) r.Text += t.ZeroOrLess > 0 ? u"（黄と緑でマーク）" : u"（黄でマーク）";
  r.Text += u"。";
  if (t.ZeroOrLess > 0 && t.ZeroOrLess == t.InRange) {
    r.Text += u"\r\r ※ 置き換えた箇所すべてがゼロ又はマイナスの" + n + u"となってしまいました（緑でマーク）。";
  } else if (t.ZeroOrLess > 0) {
    r.Text += u"\r\r ※ 置換えの結果、ゼロ又はマイナスとなってしまった" + n + u"（" + IntToStr(t.ZeroOrLess) +
              u"箇所）がありました（特に緑でマーク）。";
  }
  if (t.OutMarked > 0) {
    r.Text += u"\r\r ※ 指定された範囲外のため、置き換えなかった" + n + u"（" + IntToStr(t.OutMarked) +
              u"箇所）がありました（灰" + (t.Red > 0 ? u"と赤" : u"") + u"でマーク）。";
    if (t.Red > 0) {
      r.Text += u"\r また、範囲外の" + n + u"のうち、置換え後の番号に干渉する" + n + u"（" + IntToStr(t.Red) +
                u"箇所）を検出しました（特に赤でマーク）。";
    }
  }
  return r;
}

// The positions in `found` must fit the document as it stands at the call, since no step reads the
// text back to check what it selects.
SlideOutcome SlideAndMark(KernelApi& k, const std::vector<NumText>& found, const SlideScope& scope,
                          const SlideChoice& choice, const SlideKind& kind) {
  // Each number's class is recorded once, by its index.
  std::vector<SlideClass> classes(found.size(), SlideClass::None);
  std::vector<std::int64_t> values(found.size(), 0);
  SlideTally tally;
  tally.Found = static_cast<std::int64_t>(found.size());
  std::int64_t outOfRange = 0, conflicts = 0;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const std::optional<std::int64_t> v = kind.ValueOf(found[i].Text);
    classes[i] = ClassifyNumber(v, choice);
    if (v) values[i] = *v;
    switch (classes[i]) {
      case SlideClass::InRange: ++tally.InRange; break;
      // A conflict also counts as out of range, so the marking walk below runs even when conflicts
      // are the only numbers outside.
      case SlideClass::Conflict: ++conflicts; [[fallthrough]];
      case SlideClass::OutOfRange: ++outOfRange; break;
      case SlideClass::None: break;
    }
  }

  // The question belongs to the two modes that mark conflicts in red; in modes 0 and 1 the run
  // goes on without asking. Cancelling returns before AfterConflictCheck, so anything that hook
  // opens is not opened.
  if (!choice.AllNumbers && choice.Increment != 0 &&
      (choice.OutRangeMode == 2 || choice.OutRangeMode == 3) && conflicts > 0 &&
      !ConfirmConflicts(k, found, classes, conflicts, scope, kind)) {
    return SlideOutcome::CancelledAtConflict;
  }
  if (kind.AfterConflictCheck) kind.AfterConflictCheck();

  // This walk must come before the retyping. Highlighting leaves every length alone, whereas
  // retyping "９" as "１０" would shift all later numbers and the second walk, which starts again
  // from the beginning, would miss them.
  if (outOfRange > 0) {
    Walk walk(k, scope);
    for (std::size_t i = 0; i < found.size(); ++i) {
      const SlideClass c = classes[i];
      if (c != SlideClass::OutOfRange && c != SlideClass::Conflict) continue;
      walk.Select(found[i]);
      const bool red = c == SlideClass::Conflict && (choice.OutRangeMode == 2 || choice.OutRangeMode == 3);
      // Mode 1 paints conflicts grey like the rest, mode 2 separates them in red, and mode 3
      // leaves plain out-of-range numbers uncoloured.
      const bool grey = !red && (choice.OutRangeMode == 1 || choice.OutRangeMode == 2);
      if (red || grey) {
        k.Fire_HighLight(red ? kRed : kGrey);
        ++tally.OutMarked;
        if (red) ++tally.Red;
      }
      if (kind.StatusTexts)
        k.Fire_StatusBarOut(u"範囲外の符号をマークしています（「" + found[i].Text + u"」）...", 0);
    }
  }

  std::int64_t typed = 0, caretShift = 0;
  if (tally.InRange > 0) {
    Walk walk(k, scope);
    for (std::size_t i = 0; i < found.size(); ++i) {
      // Skipped numbers do not advance the walk, so the next move simply spans them.
      if (classes[i] != SlideClass::InRange) continue;
      const NumText& n = found[i];
      walk.Select(n);
      if (choice.Increment == 0) {
        k.Fire_HighLight(kYellow);
        if (kind.StatusTexts) k.Fire_StatusBarOut(u"符号をマークしています(「" + n.Text + u"」)...", 0);
        continue;
      }
      k.Fire_TypeDelete();
      const std::u16string typedText = kind.Retype(n.Text, values[i], choice.Increment);
      if (choice.Highlight) {
        // Zero counts as not positive: 3 moved by -3 is typed in green and enters ZeroOrLess,
        // which is counted only when highlighting is on.
        const bool positive = values[i] + choice.Increment > 0;
        k.Fire_TypeTextWithHighLight(typedText, positive ? kYellow : kGreen);
        if (!positive) ++tally.ZeroOrLess;
      } else {
        k.Fire_TypeText(typedText);
      }
      typed += static_cast<std::int64_t>(typedText.size());
      if (kind.StatusTexts)
        k.Fire_StatusBarOut(u"符号を置き換えています(「" + n.Text + u"」 → 「" + typedText + u"」)...", 0);
      // A number that ends at or before the caret moves it; in a selection
      // every number lies inside it and moves its end.
      const auto len = static_cast<std::int64_t>(n.Text.size());
      if (scope.SelectionOnly || n.Value + len <= scope.Caret)
        caretShift += static_cast<std::int64_t>(typedText.size()) - len;
    }
  }

  if (kind.StatusTexts) k.Fire_StatusBarOut(u"", 0);
  k.Fire_ScreenUpdate(-1);
  // Runs even when nothing was in range, so a hook that closes what AfterConflictCheck opened is
  // reached on every path past the question.
  if (kind.AfterPasses) kind.AfterPasses();

  const SlideReport report = BuildSlideReport(kind, tally, choice, scope.SelectionOnly);
  if (tally.InRange > 0) {
    k.Fire_SelectionHome();
    // In a selection, length and caret grow by the same shift, which keeps its start in place:
    // with caret 150 and length 50, two numbers each one character longer give 152 and 52, still
    // starting at 100. Otherwise the length is 0 and only the caret is set.
    k.Fire_SelectionExpand(I32(scope.SelectionOnly ? scope.SelectionLength + caretShift : 0),
                           I32(scope.Caret + caretShift));
    if (choice.Increment != 0) DriveLogCount(k, 0, 0, 0, 0, typed);
  }
  ShowInfo(k, report.Text, report.Caption);
  return tally.InRange > 0 ? SlideOutcome::Done : SlideOutcome::NothingInRange;
}

// figures/references/FigReference.cpp - building and typing the figure reference wording.
#include "figures/references/FigReference.h"

#include "claims/HeadingNumbers.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "services/ranges/NumberRanges.h"
#include "services/ranges/RangeCFSet.h"
#include "services/typing/ChoiceTyping.h"

namespace {

constexpr std::u16string_view kOption = u"Option";

/// The template of the wording (tokens <A> … <H>) for the items of a
/// normalised range text.
std::u16string WordingTemplate(const NumberRangeList& range) {
  CRegex re;
  // Each match is one item: the first submatch is its number, the second the end of its range,
  // empty for a single number. "1-3,5" gives ("1", "3") and ("5", "").
  const std::int64_t count = re.ExecuteGlobal(u"(?:,)?([1-9][0-9]*)(?:-([1-9][0-9]*))?", range.Text);
  // With one item, Min and Max are that item's own ends: "2-4" becomes <A>２<E><A_>４<F><G><B>.
  if (count == 1) {
    std::u16string t = u"<A>" + HanToZen(IntToStr(range.Min));
    if (range.HasRange) return t + u"<E><A_>" + HanToZen(IntToStr(range.Max)) + u"<F><G><B>";
    return t + u"<B>";
  }
  std::u16string t;
  for (std::int64_t i = 1; i <= count; ++i) {
    const std::u16string first = re.SubMatchValue(i - 1, 0);
    const std::u16string last = re.SubMatchValue(i - 1, 1);
    // Without a range, "1,2,3" becomes <A>１<H><A_>２<H><D><A_>３<B>, while two items are joined by
    // <D> alone.
    if (!range.HasRange) {
      t += (i == 1 ? u"<A>" : u"<A_>") + HanToZen(first);
      if (i == count) t += u"<B>";
      else if (i == count - 1) t += i == 1 ? u"<D>" : u"<H><D>";
      else t += u"<H>";
      continue;
    }
    // <A__> marks the first number of a later item and <A_> the end of a range, so that AFreq can
    // keep one and drop the other. "1-3,5" becomes <A>１<E><A_>３<F><G_><H><D><A__>５<B>.
    t += (i == 1 ? u"<A>" : u"<A__>") + HanToZen(first);
    if (!last.empty()) t += u"<E><A_>" + HanToZen(last) + u"<F>" + (i < count ? u"<G_>" : u"<G>");
    if (i == count) t += u"<B>";
    else if (i == count - 1) t += u"<H><D>";
    else t += u"<H>";
  }
  return t;
}

}  // namespace

FigReferPieces FigReferPieces::FromSettings(const CIniFile& ini) {
  using P = FigReferPieces;
  static constexpr SettingKey<P> kKeys[] = {
      Setting<&P::A>(u"FF_A"), Setting<&P::B>(u"FF_B"), Setting<&P::D>(u"FF_D"),
      Setting<&P::E>(u"FF_E"), Setting<&P::F>(u"FF_F"), Setting<&P::H>(u"FF_H"),
      Setting<&P::AFreq>(u"FF_AFreq"),
  };
  return ReadSettings<P>(ini, kOption, kKeys);
}

FigReferText BuildFigReferText(std::u16string_view numberText, const FigReferPieces& pieces) {
  FigReferText result;
  NumberRangeList range;
  const bool parsed = ParseNumberRanges(range, std::u16string(numberText));
  // Max is copied before the parse result is tested, so Largest is set on the error path too.
  result.Largest = range.Max;
  if (!parsed) {
    result.FormatError = true;
    return result;
  }
  std::u16string w = WordingTemplate(range);
  // The marked tokens must be settled while <A> is still a token, because they turn into <A> and
  // get the figure word from the replacement further down. With AFreq 2, "1-3,5" loses <A_> but
  // keeps <A__>: 図１から３まで、及び図５.
  ReplaceAll(w, u"<A_>", pieces.AFreq == 1 ? u"<A>" : u"");
  ReplaceAll(w, u"<A__>", pieces.AFreq <= 2 ? u"<A>" : u"");
  ReplaceAll(w, u"<G_>", u"");
  // Equal D and H would otherwise print the same separator twice before the last item. This has to
  // run before <D> and <H> are filled in.
  if (pieces.D == pieces.H) ReplaceAll(w, u"<H><D>", u"<H>");
  ReplaceAll(w, u"<A>", pieces.A);
  ReplaceAll(w, u"<B>", pieces.B);
  ReplaceAll(w, u"<D>", pieces.D);
  ReplaceAll(w, u"<E>", pieces.E);
  ReplaceAll(w, u"<F>", pieces.F);
  ReplaceAll(w, u"<G>", u"");
  ReplaceAll(w, u"<H>", pieces.H);
  result.Wording = std::move(w);
  return result;
}

BstrList ReadFigReferHistory(std::u16string_view stored) {
  BstrList history;
  if (stored.empty() || stored == u"@") return history;
  const BstrList parts(stored, u"@");
  for (std::int64_t i = 0; i < parts.Count(); ++i) {
    std::u16string part = parts.GetAt(i);
    if (!part.empty()) history.Add(part);
  }
  return history;
}

std::u16string NextFigReferHistory(std::u16string_view input, const BstrList& earlier) {
  BstrList next;
  next.Add(input);
  // The input already counts towards the limit, so at most 19 earlier entries follow it. Skipping
  // equal entries moves a reused input to the front: "2" used after "1@2@3" gives "2@1@3".
  for (std::int64_t i = 0; i < earlier.Count() && next.Count() < kFigReferHistoryLimit; ++i) {
    std::u16string entry = earlier.GetAt(i);
    if (entry != input) next.Add(entry);
  }
  return next.Join(u"@");
}

std::u16string FigNumberAboveHeadingsWarning(std::int64_t largestCited) {
  std::u16string warning = u"≪◆警告；【図○】の最大値よりも大きい番号の図（図@）が引用されています。≫";
  ReplaceAll(warning, u"@", IntToZenStr(largestCited));
  return warning;
}

// Loops on the dialog until the text parses or the user leaves, then saves the history and types
// the wording. Nothing is written to the settings or the document before the loop ends.
void InputFigReference(KernelApi& k, bool fromCommand) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  CIniFile ini(SettingsFilePath(k));
  const BstrList history = ReadFigReferHistory(ini.GetString(kOption, u"FigReferHistory", u""));
  const std::int64_t largestHeading = MaxFigHeadingNumber(k.GetWholeText());

  CRangeCFSet dlg;
  dlg.SetUse(kFigureReferenceRangeUse, k.GetHelpFilePath());
  dlg.SetHistory(history);
  dlg.SetText(u"");
  std::u16string input;
  FigReferText reference;
  for (;;) {
    dlg.DoModal();
    if (dlg.Result() != 1 || dlg.Text().empty()) return;
    input = dlg.Text();
    // The comma form is what goes back into the dialog and later into the history, so "1/3" is
    // kept as "1,3".
    ReplaceAll(input, u"/", u",");
    dlg.SetText(input);
    reference = BuildFigReferText(input, FigReferPieces::FromSettings(ini));
    if (!reference.FormatError) break;
    box.ShowInfoText(u"参照図面の指定の書式に誤りがあります。");
  }

  // Put first in the history the file holds when written, so that an entry
  // another window added while the dialog was open stays.
  const bool stored = ini.Update([input](CIniFile& settings) {
    // The list read before the dialog opened served only to fill it; the stored value is read
    // afresh here.
    const BstrList now = ReadFigReferHistory(settings.GetString(kOption, u"FigReferHistory", u""));
    return settings.SetString(kOption, u"FigReferHistory", NextFigReferHistory(input, now));
  });
  SaveSettingsOrTell(ini, stored, box, u"図面参照表現の入力");

  const std::u16string sbar =
      fromCommand ? MessageTemplateList(158, 170, {u"fr"}) : MessageTemplateList(177, 178, {});
  // No return lies between this call and UndoRecordEnd, so the record is closed on both paths,
  // with or without the warning.
  k.UndoRecordStart(u"vn入力[図面参照表現]");
  TypeInputString(k, reference.Wording, sbar);
  // A negative largestHeading skips the warning. With headings up to 3, citing 5 warns and citing
  // 3 does not.
  if (largestHeading >= 0 && largestHeading < reference.Largest) {
    // The selection covers the wording just typed, measured in UTF-16 units, which is why the next
    // call types the wording again in front of the warning.
    k.Fire_SelectionExpand(static_cast<std::int32_t>(reference.Wording.size()), 0);
    k.Fire_TypeText(reference.Wording + FigNumberAboveHeadingsWarning(reference.Largest));
  }
  k.UndoRecordEnd();
}

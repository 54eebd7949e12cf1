// numeraltable/NumeralOnlyLines.cpp - the numeral-only lines and the values the text uses.
#include "numeraltable/NumeralOnlyLines.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/strings/Numbers.h"
#include "numeraltable/FugouTableBuilder.h"
#include "services/ranges/RangeInputBox.h"

namespace {
constexpr char16_t kFiller = u'\u3000';
constexpr std::size_t kLeftWidth = 30;
constexpr std::size_t kRightWidth = 5;
}  // namespace

std::u16string ProposedNumeralOnlyRange(std::int64_t high) {
  if (high <= 1) return u"1";
  return u"1-" + IntToStr(std::min(high, kMaxRangeNumbers));
}

std::vector<std::int64_t> FreeNumerals(const Int64List& used, const NumberRangeList& range) {
  std::unordered_set<std::int64_t> taken;
  for (std::int64_t i = 0; i < used.Count(); ++i) taken.insert(used.At(i));
  std::vector<std::int64_t> free;
  for (std::int64_t i = 0; i < range.Numbers.Count(); ++i) {
    const std::int64_t n = range.Numbers.At(i);
    // Used numbers and numbers already accepted share one set: with 10 and 20 used, a range of 20,
    // 11, 10, 11 yields only 11.
    if (taken.insert(n).second) free.push_back(n);  // also drops repeats of the range
  }
  std::sort(free.begin(), free.end());
  return free;
}

FugouEntry NumeralOnlyEntry(std::int64_t n) {
  FugouEntry entry;
  entry.Fugou = IntToZenStr(n);
  entry.Rest = entry.Fugou;
  // Number 12 has two full-width digits and gets 28 fillers, so context and numeral together fill
  // 30 characters. The min keeps the unsigned subtraction from wrapping for a longer numeral.
  entry.EFLeft.assign(kLeftWidth - std::min(kLeftWidth, entry.Fugou.size()), kFiller);
  entry.EFRight.assign(kRightWidth, kFiller);
  entry.IsSingle = true;
  return entry;
}

Int64List FugouTableBuilder::CollectNumeralValues() const {
  Int64List values;
  std::unordered_set<std::int64_t> seen;
  for (const FugouEntry& e : entries_) {
    // A number that only disabled entries use counts as free, so the Disabled marks must be
    // settled before this runs.
    if (e.Disabled) continue;
    const BstrList singles = SplitFugou(e.Fugou);
    for (std::int64_t k = 0; k < singles.Count(); ++k) {
      bool found = false;
      const std::int64_t value = LeadingNumber(singles.ItemAt(k), found);
      if (found && seen.insert(value).second) values.Push(value);
    }
  }
  return values;
}

void FugouTableBuilder::AskNumeralOnlyRange() {
  // Cleared before the early returns, so a cancelled question does not leave the count of a
  // previous build.
  resultCount_ = 0;
  const Int64List values = CollectNumeralValues();
  // This also ensures that Max below is asked of a list with at least one value.
  if (values.Count() == 0) return;
  RangeInputBox box;
  box.SetHelp(helpFile_, helpContext_);
  const std::u16string caption = title_.empty() ? std::u16string(kNumeralTableCaption) : title_;
  if (!box.Ask(kNumeralOnlyPrompt, caption, ProposedNumeralOnlyRange(values.Max()),
               /*selectAll=*/true)) {
    return;
  }
  for (const std::int64_t n : FreeNumerals(values, box.GetRange())) {
    const FugouEntry entry = NumeralOnlyEntry(n);
    // The argument is evaluated before the call, so the entry is already in entries_ when its line
    // receives the index.
    lines_.AddEntry(entry.Fugou, AppendEntry(entry));
    ++resultCount_;
  }
}

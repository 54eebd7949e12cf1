// doctools/RevisionTrace.cpp - the revision list and the deletion-only conversion.
#include "doctools/RevisionTrace.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"

namespace {

constexpr std::int64_t kInsertion = 1;
constexpr std::int64_t kDeletion = 2;
// The largest number that fits the eight digits of a stored position.
constexpr std::int64_t kMaxPosition = 99'999'999;
// Noted in the list once a position did not fit its eight digits; no
// revision number can be this key.
constexpr std::u16string_view kUnreadableKey = u"Unreadable";
constexpr std::u16string_view kSeparator = u"@||@";

// The positions passed here were read from eight-digit fields, so they and their differences fit
// 32 bits.
std::int32_t I32(std::int64_t v) { return static_cast<std::int32_t>(v); }

// The last `width` characters of "0000000" + the decimal text.
std::u16string Padded(std::int64_t value, std::size_t width) {
  // Seven zeros and at least one digit always fill a width of 8: 25 becomes "000000025", cut to
  // "00000025". A longer number loses its leading digits, which is why RevTrace notes such
  // positions.
  const std::u16string text = u"0000000" + IntToStrSigned(value);
  return text.size() > width ? text.substr(text.size() - width) : text;
}

std::int64_t NumberOf(std::u16string_view text) {
  return IsIntegerText(text, false) ? StrToInt64Signed(text, 0) : 0;
}

// The entries 1..count of the list text, read once (a key absent reads as 0s).
std::vector<RevisionEntry> ReadEntries(const std::u16string& list, std::int64_t count) {
  std::unordered_map<std::u16string, std::u16string> values;
  // rfind from position 0 tests only the beginning. A list that does not open with the separator
  // gives no values, and each entry then reads as 0s.
  std::size_t pos = list.rfind(kSeparator, 0) == 0 ? kSeparator.size() : std::u16string::npos;
  while (pos != std::u16string::npos && pos < list.size()) {
    const std::size_t next = list.find(kSeparator, pos);
    const std::u16string entry = list.substr(pos, next == std::u16string::npos ? std::u16string::npos : next - pos);
    const std::size_t eq = entry.find(u'=');
    // try_emplace keeps the first value when a key appears twice.
    if (eq != std::u16string::npos) values.try_emplace(entry.substr(0, eq), entry.substr(eq + 1));
    pos = next == std::u16string::npos ? next : next + kSeparator.size();
  }
  std::vector<RevisionEntry> entries;
  entries.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  // Entries are fetched by key, so key n always lands at index n - 1. A missing one keeps its
  // place with Type 0, which is neither insertion nor deletion, and the neighbours do not shift
  // together.
  for (std::int64_t n = 1; n <= count; ++n) {
    const auto it = values.find(IntToStr(n));
    entries.push_back(it == values.end() ? RevisionEntry{} : ReadRevisionEntry(it->second));
  }
  return entries;
}

void ShowInfoText(KernelApi& k, std::u16string_view text) {
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(k.GetHelpFilePath(), storage).ShowInfoText(text);
}

}  // namespace

void RevTraceReset(KernelApi& k) {
  k.State().RevisionRangeCount = 0;
  // The opening separator is needed: RevTrace writes one only behind each item, and ReadEntries
  // refuses a list without it in front.
  k.State().PageRevisionList = u"@||@";
}

void RevTrace(KernelApi& k, std::int32_t revType, std::int32_t rangeStart, std::int32_t rangeEnd) {
  auto& s = k.State();
  // Raised before use, so the first entry after a reset has key 1.
  ++s.RevisionRangeCount;
  // Appended in place: the Word side reports every revision of a document.
  std::u16string& list = s.PageRevisionList;
  const auto fits = [](std::int64_t p) { return p >= 0 && p <= kMaxPosition; };
  if (!fits(rangeStart) || !fits(rangeEnd)) {
    const std::u16string note = std::u16string(kSeparator) + std::u16string(kUnreadableKey) + u"=";
    // The search includes the separator in front of the key and the "=" behind it, so it matches
    // only a whole key, and the note is added once per list. The text appended has no leading
    // separator because the list already ends with one.
    if (list.find(note) == std::u16string::npos) list += std::u16string(kUnreadableKey) + u"=1" + std::u16string(kSeparator);
  }
  // As the first entry, type 2 from 10 to 20 is stored as "1=020000001000000020@||@".
  list += IntToStr(s.RevisionRangeCount) + u"=" + IntToStr2(revType) + Padded(rangeStart, 8) + Padded(rangeEnd, 8) +
          std::u16string(kSeparator);
}

RevisionEntry ReadRevisionEntry(std::u16string_view value) {
  RevisionEntry e;
  e.Type = NumberOf(value.size() < 3 ? value : value.substr(0, 2));
  // The size tests matter because substr throws when its start lies beyond the end; a value cut
  // short leaves the remaining fields at 0.
  if (value.size() > 2) e.Start = NumberOf(value.substr(2, 8));
  if (value.size() > 10) e.End = NumberOf(value.substr(10, 8));
  return e;
}

void DeleteRevisionConvert(KernelApi& k) {
  const auto& s = k.State();
  const std::int64_t count = s.RevisionRangeCount;
  k.Fire_StatusBarOut(u"削除箇所を分析中です...", 0);
  bool unreadable = false;
  {
    CParamList list;
    list.Text = s.PageRevisionList;
    (void)list.GetValueSep(kUnreadableKey, unreadable);
  }
  // This must come before the first selection event, so that a refused list leaves the document
  // and its selection untouched.
  if (unreadable) {
    // A position cut to eight digits would lead the conversion to the wrong text.
    k.Fire_StatusBarOut(u"", 0);
    ShowInfoText(k, u"修正箇所の位置が扱える範囲（99999999文字目まで）を超えているため、"
                    u"削除だけが記録された箇所の変換は行いませんでした。");
    return;
  }
  const std::vector<RevisionEntry> e = ReadEntries(s.PageRevisionList, count);
  std::vector<bool> alone(e.size(), false);
  std::int64_t found = 0;
  for (std::size_t n = 0; n < e.size(); ++n) {
    if (e[n].Type != kDeletion) continue;
    // Touching means equal positions: an insertion 5 to 10 before a deletion 10 to 20 makes it
    // half of a replacement, while one ending at 9 does not. Looking only at direct neighbours
    // relies on the list being in document order.
    const bool insertionBefore = n > 0 && e[n - 1].Type == kInsertion && e[n - 1].End == e[n].Start;
    const bool insertionAfter = n + 1 < e.size() && e[n + 1].Type == kInsertion && e[n + 1].Start == e[n].End;
    alone[n] = !insertionBefore && !insertionAfter;
    if (alone[n]) ++found;
  }
  if (found == 0) {
    std::u16string text = u"修正箇所は@T個見つかりましたが、削除だけが記録された箇所は１つも見つかりませんでした。変換の必要はありません。";
    ReplaceAll(text, u"@T", IntToStr(count));
    ShowInfoText(k, text);
    return;
  }

  // The moves count from the end of the first listed range: the caret is put there first.
  std::int64_t u = e.front().End;
  k.Fire_SelectionHome();
  k.Fire_SelectionExpand(0, I32(u));
  // Positions are never negative here, so this start value keeps the first deletion from looking
  // like the neighbour of an earlier one.
  std::int64_t previousEnd = -100;
  std::int64_t converted = 0;
  for (std::size_t j = 0; j < e.size(); ++j) {
    if (!alone[j]) continue;
    const std::int64_t start = e[j].Start, end = e[j].End;
    // The second argument is relative to `u`, the reckoned caret position, so `u` must be kept in
    // step with each conversion.
    k.Fire_SelectionExpand(I32(end - start), I32(end - u));
    // A deletion that starts exactly one position after the previous converted one ended is
    // reported with 0 instead of -1.
    const bool normal = start - previousEnd != 1;
    k.Fire_RevDelModify(normal ? -1 : 0);
    previousEnd = end;
    // For deletions 10 to 20 and 21 to 30 the caret starts at 20. The first fires
    // SelectionExpand(10, 0) and RevDelModify(-1) and leaves u at 19; the second fires
    // SelectionExpand(9, 11) and RevDelModify(0) and leaves u at 30.
    u = normal ? end - 1 : end;
    ++converted;
    std::u16string status = u"削除箇所を変換しています(@)...";
    ReplaceAll(status, u"@", IntToStr(converted));
    k.Fire_StatusBarOut(status, 0);
  }
  k.Fire_StatusBarOut(u"", 0);
  k.Fire_SelectionHome();
  std::u16string text = u"@T個の修正箇所のうち、削除だけが記録された箇所を@K箇所検出して変換しました。";
  ReplaceAll(text, u"@T", IntToStr(count));
  ReplaceAll(text, u"@K", IntToStr(converted));
  ShowInfoText(k, text);
}

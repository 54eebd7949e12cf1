#include "kernel/frame/DriveLog.h"

#include <algorithm>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLogViewDialog.h"
#include "kernel/frame/Messages.h"
#include "foundation/store/DayNumber.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

namespace {

constexpr std::u16string_view kSection = u"DriveLog";
constexpr std::u16string_view kEmptyRow = u"0000000000000000000000000";
constexpr std::int64_t kLastRow = 99;
constexpr std::int64_t kFieldMax = 99999;
constexpr std::int64_t kHelpTopic = 10255;

std::u16string RowKey(std::int64_t n) { return IntToStr2(n); }

// Moves every row `days` rows down; rows that would pass "99" are dropped.
void ShiftRows(CIniFile& ini, std::int64_t days) {
  for (std::int64_t n = kLastRow; n >= 0; --n) {
    if (n + days > kLastRow) {
      ini.DeleteKey(kSection, RowKey(n));
      continue;
    }
    const std::u16string row = ini.GetString(kSection, RowKey(n), u"");
    if (!row.empty()) {
      ini.SetString(kSection, RowKey(n + days), row);
      ini.DeleteKey(kSection, RowKey(n));
    } else {
      ini.DeleteKey(kSection, RowKey(n + days));
    }
  }
}

void AddInto(DriveLogCounters& sum, const DriveLogCounters& add) {
  for (size_t i = 0; i < sum.size(); ++i) sum[i] += add[i];
}

// The shown values: activations, saved characters, offered pairs and other
// characters (the reserved field is not shown).
void PutColumn(CDriveLogView::Texts& texts, size_t first, std::u16string header,
               const DriveLogCounters& c) {
  texts[first] = std::move(header);
  texts[first + 1] = WithThousandsSeparators(c[0]);
  texts[first + 2] = WithThousandsSeparators(c[1]);
  texts[first + 3] = WithThousandsSeparators(c[2]);
  texts[first + 4] = WithThousandsSeparators(c[4]);
}

}  // namespace

void DriveLogCount(KernelApi& k, std::int64_t activations, std::int64_t savedChars,
                   std::int64_t offeredPairs, std::int64_t reserved, std::int64_t otherChars) {
  const std::int64_t today = TodayDayNumber();
  const DriveLogCounters amounts{activations, savedChars, offeredPairs, reserved, otherChars};
  CIniFile ini(SettingsFilePath(k));
  // An increment, not a value: written, it is added to the row the file holds
  // then (the day's rollover made there too), so that the counts of other
  // windows of the same template folder since this call read the file stay.
  ini.Update([today, amounts](CIniFile& log) {
    const std::int64_t last = StrToInt(log.GetString(kSection, u"LastDriveDay", u"0"));
    const std::int64_t days = today - last;
    DriveLogCounters counters{};
    if (days >= 1) {
      log.SetString(kSection, u"LastDriveDay", IntToStr(today));
      ShiftRows(log, days);
    } else {
      counters = DriveLogDecodeRow(log.GetString(kSection, RowKey(0), kEmptyRow));
    }
    AddInto(counters, amounts);
    log.SetString(kSection, RowKey(0), DriveLogEncodeRow(counters));
    return true;
  });
  // Saved as the store goes: inside a kernel call together with the call's
  // other settings when the call returns, so that one activation writes the
  // file once.
}

std::u16string DriveLogEncodeRow(const DriveLogCounters& values) {
  std::u16string row;
  for (const std::int64_t v : values) {
    row += Right(u"00000" + IntToStr(std::clamp<std::int64_t>(v, 0, kFieldMax)), 5);
  }
  return row;
}

DriveLogCounters DriveLogDecodeRow(std::u16string_view row) {
  DriveLogCounters c{};
  if (row.size() != kEmptyRow.size()) return c;
  for (std::int64_t i = 0; i < 5; ++i) c[static_cast<size_t>(i)] = StrToInt(Mid(row, 5 * i + 1, 5));
  return c;
}

std::u16string WithThousandsSeparators(std::int64_t value) {
  const std::u16string t = IntToStr(value);
  std::u16string out;
  const size_t len = t.size();
  for (size_t i = 0; i < len; ++i) {
    const size_t fromRight = len - i;  // position counted from the right, 1-based
    if (i > 0 && fromRight % 3 == 0) out += u',';
    out += t[i];
  }
  return out;
}

void DriveLogView(KernelApi& k) {
  CDriveLogView::Texts texts;
  texts.fill(u"-");
  DriveLogCount(k, 0, 0, 0, 0, 0);

  CIniFile ini(SettingsFilePath(k));
  const DriveLogCounters today = DriveLogDecodeRow(ini.GetString(kSection, RowKey(0), kEmptyRow));
  PutColumn(texts, 0, u"今日", today);

  std::int64_t oldest = 0;
  for (std::int64_t n = kLastRow; n >= 0; --n) {
    if (!ini.GetString(kSection, RowKey(n), u"").empty()) {
      oldest = n;
      break;
    }
  }
  DriveLogCounters totals = today;
  auto addRows = [&](std::int64_t from, std::int64_t to) {
    for (std::int64_t n = from; n <= to; ++n)
      AddInto(totals, DriveLogDecodeRow(ini.GetString(kSection, RowKey(n), u"")));
  };
  if (oldest >= 1) {
    addRows(1, 9);
    PutColumn(texts, 5, IntToStr(std::min<std::int64_t>(oldest + 1, 10)) + u"日累計", totals);
  }
  if (oldest >= 10) {
    addRows(10, kLastRow);
    PutColumn(texts, 10, IntToStr(oldest + 1) + u"日累計", totals);
  }

  CDriveLogView view;
  view.SetTexts(texts);
  view.SetHelp(k.GetHelpFilePath(), kHelpTopic);
  view.DoModal(nullptr);
}

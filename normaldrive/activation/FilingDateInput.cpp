// normaldrive/activation/FilingDateInput.cpp - the activation in the field 【提出日】.
#include "normaldrive/activation/FilingDateInput.h"

#include <algorithm>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/DayNumber.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"

namespace {

constexpr std::size_t kWindowHalf = 11;

std::u16string PickParameter(const std::u16string& text) {
  CParamList p;
  p.Clear();
  p.AddNumber(u"Code", 2002);
  p.Add(u"InputString", text);
  p.Add(u"SBar", MessageTemplateList(165, 168, {text}));
  return p.Text;
}

}  // namespace

std::u16string FilingDateText(std::int64_t dayNumber) { return HanToZen(FormatDayNumber(dayNumber)); }

void InputFilingDate(KernelApi& k) {
  const std::u16string left = k.GetSelEndLeft();
  const std::u16string right = k.GetSelEndRight();
  const std::size_t before = std::min(left.size(), kWindowHalf);
  // The number of characters taken from the left is also the caret's index in the window: with 4
  // characters in front of the caret, the caret stands at 4. The minimum keeps the subtraction
  // from wrapping on a short text.
  const std::u16string window = left.substr(left.size() - before) + right.substr(0, kWindowHalf);

  std::u16string current;
  CRegex re;
  // The digit classes take ● and ■ too, so a partial date such as 令和７年■月■日 is found and can be
  // replaced by a later pick.
  if (re.ExecuteFirst(u"(?:令和|平成)[1-9１-９●■][0-9０-９●■]?年[1-9１-９●■][0-9０-９●■]?月"
                      u"[1-9１-９●■][0-9０-９●■]?日",
                      window) > 0) {
    const std::int64_t s = re.MatchFirstIndex(0);
    const std::int64_t m = re.MatchLength(0);
    const auto caret = static_cast<std::int64_t>(before);
    if (s <= caret && caret <= s + m) {
      // The second argument is the distance from the caret to the end of the date: a date of 8
      // characters at 2 with the caret at 5 gives 8 and 5.
      k.Fire_SelectionExpand(static_cast<std::int32_t>(m), static_cast<std::int32_t>(s + m - caret));
      current = re.MatchValue(0);
    }
  }

  const std::u16string t1 = FilingDateText(TodayDayNumber());
  // The optional tens digit takes in both digits of a two-digit day or month. 令和７年３月５日 becomes
  // 令和７年３月■日 here and 令和７年■月■日 below.
  const std::u16string t2 = re.Replace(u"[１-９]?[０-９]日$", t1, u"■日");
  const std::u16string t3 = re.Replace(u"[１-９]?[０-９]月[１-９]?[０-９]日$", t1, u"■月■日");

  const std::u16string texts[3] = {t1, t2, t3};
  for (int i = 0; i < 3; ++i) {
    // The comparison is exact, so today's date typed with half-width digits leaves its item
    // enabled.
    k.MenuStringAdd(i + 1, 0, 0, texts[i] + MenuAccessKeySuffix(k, i + 1), u"HandleAfterSelect",
                    PickParameter(texts[i]), texts[i] != current ? -1 : 0, 0, 0);
  }
  k.MenuStringAdd(4, 0, 0, u"キャンセル(&A)", u"VNHdl_InputCancel", u"", -1, -1, 0);
}

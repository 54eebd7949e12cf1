/*
 * Builds the written form of a pair from a format in the settings, and chooses the demonstrative
 * that may precede it. The two steps are separate: the caller passes the chosen demonstrative into
 * the formatting. Settings are read afresh at each call.
 */
#include "normaldrive/choices/OutputForm.h"

#include <cstdint>
#include <random>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/DayNumber.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "platform/os/LocalTime.h"

namespace {

/// Seconds of the local clock since 1970-01-01, the seed of the random pick.
std::uint64_t LocalSeconds() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  const std::int64_t days = DaysFromCivil(t.wYear, t.wMonth, t.wDay);
  // One hour into 1970-01-02 gives 86400 + 3600 = 90000.
  return static_cast<std::uint64_t>(days * 86400 + t.wHour * 3600 + t.wMinute * 60 + t.wSecond);
}

}  // namespace

std::u16string FormatElementFugou(KernelApi& k, std::u16string_view element,
                                  std::u16string_view fugou, bool inFugouSetsumei,
                                  std::u16string_view demonstrative) {
  std::u16string format;
  {
    const CIniFile ini(SettingsFilePath(k));
    format = inFugouSetsumei
                 ? ini.GetString(u"Option", u"InputFormatInFugouSetsumei", u"<符号>　<要素名>")
                 : ini.GetString(u"Option", u"InputFormatDefault", u"<要素名><符号>");
  }
  // Lowering comes before the substitutions, so the element and the numeral keep their own case.
  MakeLower(format);
  std::u16string elementText(element);
  if (!inFugouSetsumei) elementText = std::u16string(demonstrative) + elementText;
  ReplaceAll(format, u"<要素名>", elementText);
  ReplaceAll(format, u"<符号>", fugou);
  return format;
}

std::u16string GetShijigoAutoAdd(KernelApi& k, std::u16string_view preceding) {
  std::u16string notWords, s;
  {
    const CIniFile ini(SettingsFilePath(k));
    if (!ini.GetBool(u"Option", u"ShijigoAutoAdd", false)) return {};
    notWords = ini.GetString(u"Option", u"ShijigoAutoAddStr_Not", u"この|これら|これらの|その|各");
    s = ini.GetString(u"Option", u"ShijigoAutoAddStr", u"前記");
  }
  std::u16string pattern =
      u"(([前上][記述](?:の|した)?)|([後下][記述](?:の|する)?)|(?:該|同|本|この|@!@))$";
  // The setting is inserted as pattern text: its "|" separates alternatives, and other regex
  // characters in it take effect too. The final "$" ties every alternative to the end of the
  // preceding text.
  ReplaceAll(pattern, u"@!@", notWords);
  CRegex re;
  if (re.Test(pattern, std::u16string(preceding))) return {};

  std::int64_t n = 0;
  for (char16_t c : s) n += (c == u'/');
  if (n > 0) {
    // The remainder keeps the seed below the modulus of minstd_rand; the standard engine replaces
    // a zero seed by 1.
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(LocalSeconds() % 2147483647u));
    // n separators mean n + 1 alternatives, so two slashes give r as 0, 1 or 2.
    const std::int64_t r = static_cast<std::int64_t>(generator() % static_cast<std::uint64_t>(n + 1));
    for (std::int64_t i = 0; i < r; ++i) {
      const std::int64_t p = InStr(s, u"/");
      if (p > 0) s = DropLeft(s, static_cast<std::uint64_t>(p + 1));
    }
  }
  return LeftOfFirst(s, u"/");
}

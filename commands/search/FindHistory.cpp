#include "commands/search/FindHistory.h"

#include <array>

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"

namespace {

constexpr std::u16string_view kSection = u"StringFind";

std::u16string TextKey(int n) { return u"FindHistory" + IntToStr2(n); }
std::u16string FlagKey(int n) { return u"FindRegExp" + IntToStr2(n); }

bool Storable(const std::u16string& text) {
  return text.find_first_of(std::u16string_view(u"\r\n\0", 3)) == std::u16string::npos;
}

}  // namespace

std::vector<FindHistoryEntry> LoadFindHistory(const CIniFile& ini) {
  std::vector<FindHistoryEntry> entries;
  for (int n = 1; n <= kFindHistorySize; ++n) {
    FindHistoryEntry e{ini.GetString(kSection, TextKey(n), u""), ini.GetBool(kSection, FlagKey(n), false)};
    if (e.text.empty()) break;
    entries.push_back(std::move(e));
  }
  return entries;
}

namespace {

// RecordFindHistory on the settings of one store.
bool MoveToFront(CIniFile& ini, const std::u16string& text, bool isRegex) {
  std::array<FindHistoryEntry, kFindHistorySize + 1> entry;  // 1-based, as the keys
  int t = kFindHistorySize;
  for (int n = kFindHistorySize; n >= 1; --n) {
    entry[n] = {ini.GetString(kSection, TextKey(n), u""), ini.GetBool(kSection, FlagKey(n), false)};
    if (entry[n].text == text) t = n;
  }
  // The store refuses a value it cannot write back (SetString); check every
  // value that moves first, so the entries are moved whole or not at all.
  for (int n = 1; n < t; ++n)
    if (!Storable(entry[n].text)) return false;
  // Searched again from the top with the same flag: nothing moves, and the
  // settings file need not be written again.
  if (t == 1 && entry[1].isRegex == isRegex) return false;
  // Every value was read before the first write, so writing in key order
  // moves the same entries and keeps the file readable.
  ini.SetString(kSection, TextKey(1), text);
  ini.SetBool(kSection, FlagKey(1), isRegex);
  for (int n = 2; n <= t; ++n) {
    ini.SetString(kSection, TextKey(n), entry[n - 1].text);
    ini.SetBool(kSection, FlagKey(n), entry[n - 1].isRegex);
  }
  return true;
}

}  // namespace

bool RecordFindHistory(CIniFile& ini, const std::u16string& text, bool isRegex) {
  if (!Storable(text)) return false;
  // Moved again on the file's entries when written: a search recorded by
  // another window since this store read the file keeps its place.
  return ini.Update([text, isRegex](CIniFile& history) { return MoveToFront(history, text, isRegex); });
}

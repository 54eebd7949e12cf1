// options/file/OptionFormatLists.cpp - writing and taking the counted format lists.
#include "options/file/OptionFormatLists.h"

#include <algorithm>

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "options/file/OptionFileReader.h"
#include "options/file/OptionImportStore.h"

namespace {

std::u16string Name(const FormatListSpec& list, std::u16string_view key) {
  return std::u16string(list.Section) + u"\\" + std::u16string(key);
}

// The key of an entry's text in the option file: entry 1 gives "c01" for claims and "ex01" for
// expansions.
std::u16string TextLineKey(const FormatListSpec& list, std::int64_t n) {
  return list.LinePrefix + IntToStr2(n);
}

std::u16string SecondLineKey(const FormatListSpec& list, std::int64_t n) {
  return TextLineKey(list, n) + list.SecondSuffix;
}

// The settings file has no prefix: the second value of claim entry 1 is "01d" there but "c01d" in
// the option file. Mixing up the two helpers would read or write keys nobody looks up.
std::u16string SecondStoreKey(const FormatListSpec& list, std::int64_t n) {
  return IntToStr2(n) + list.SecondSuffix;
}

}  // namespace

const FormatListSpec& ClaimFormatList() {
  static const FormatListSpec s{u"Format_Claim", u"ClaimFmtCount", u"c", u'd', true};
  return s;
}

const FormatListSpec& FigFormatList() {
  static const FormatListSpec s{u"Format_Fig", u"FigFmtCount", u"f", u'd', true};
  return s;
}

const FormatListSpec& ExpandFormatList() {
  static const FormatListSpec s{u"Format_Expand", u"ExpandFmtCount", u"ex", u'n', false};
  return s;
}

// None of the three replacements contains a blank, U+3000 or CR, so the order of the calls does
// not matter and no replacement is escaped again.
std::u16string EscapeFormatText(std::u16string_view text) {
  std::u16string s(text);
  ReplaceAll(s, u" ", u"<~@nsp@~>");
  ReplaceAll(s, u"\u3000", u"<~@wsp@~>");
  ReplaceAll(s, u"\r", u"<~@r@~>");
  return s;
}

std::int64_t AppendFormatListLines(const CIniFile& ini, const FormatListSpec& list, BstrList& lines) {
  // The entries are held back because the count line precedes them in the file, and the count is
  // known only after the walk.
  BstrList entries;
  std::int64_t count = 0;
  for (std::int64_t n = 1; n <= kMaxFormatEntries; ++n) {
    std::u16string text = ini.GetLongString(list.Section, IntToStr2(n), u"");
    // A gap ends the list: with texts at 01, 02 and 04 the count is 2 and entry 04 is not written.
    if (text.empty()) break;
    std::u16string second = ini.GetString(list.Section, SecondStoreKey(list, n), u"");
    if (list.Escaped) {
      text = EscapeFormatText(text);
      second = EscapeFormatText(second);
    }
    entries.Add(Name(list, TextLineKey(list, n)) + u"=" + text);
    entries.Add(Name(list, SecondLineKey(list, n)) + u"=" + second);
    ++count;
  }
  lines.Add(Name(list, list.CountKey) + u"=" + IntToStr(count));
  for (std::int64_t i = 0; i < entries.Count(); ++i) lines.Add(entries.ItemAt(i));
  return count;
}

FormatListImport ImportFormatList(CIniFile& ini, const OptionFileBody& body, const FormatListSpec& list,
                                  std::vector<std::u16string>& notes) {
  FormatListImport result;
  const std::u16string countName = Name(list, list.CountKey);
  const std::u16string* countText = body.Find(countName);
  if (!countText) return result;
  if (!IsIntegerText(*countText, false)) {
    // Taking "abc" as 0 would empty the user's list for a typing error.
    notes.push_back(RefusedValueNote(countName, u"個数が数値ではないため、この一覧は変更していません"));
    return result;
  }
  // A count beyond the list's capacity asks for all the list can hold.
  const auto first = countText->find_first_not_of(u'0');
  // The length is tested before converting, so a very long digit string never reaches StrToInt.
  // "007" has one digit after its zeros and gives 7, "100" has three and gives 99, "000" has none
  // and gives 0.
  const std::int64_t asked =
      first == std::u16string::npos ? 0
      : countText->size() - first > 2 ? kMaxFormatEntries
                                      : StrToInt(*countText);
  result.CountFound = true;
  result.Count = std::min(asked, kMaxFormatEntries);

  // All 99 places are cleared, not just the first `Count`. Going from five entries to two would
  // otherwise leave 03 to 05 behind, and a reader that stops at the first empty text would run on
  // into them.
  for (std::int64_t n = 1; n <= kMaxFormatEntries; ++n) {
    ini.DeletePieces(list.Section, IntToStr2(n));
    ini.DeleteKey(list.Section, SecondStoreKey(list, n));
  }
  for (std::int64_t n = 1; n <= result.Count; ++n) {
    const std::u16string textName = Name(list, TextLineKey(list, n));
    // The value is stored as it stands in the file; escapes are not undone. An entry whose text
    // line is absent stays empty after the clearing above, so AppendFormatListLines would end the
    // list there.
    if (const std::u16string* text = body.Find(textName))
      StoreImportedLong(ini, list.Section, IntToStr2(n), textName, *text, notes);
    const std::u16string secondName = Name(list, SecondLineKey(list, n));
    if (const std::u16string* second = body.Find(secondName))
      StoreImportedText(ini, list.Section, SecondStoreKey(list, n), secondName, *second, notes);
  }
  return result;
}

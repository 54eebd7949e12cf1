// doctools/FilingChars.cpp - membership by one bitmap over the code units, the findings, the report and the command.
#include "doctools/FilingChars.h"

#include <array>
#include <unordered_set>

#include "doctools/FilingCharTable.h"
#include "foundation/strings/Numbers.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

constexpr char16_t kUpMark = u'▲';
constexpr char16_t kDownMark = u'▼';

// One bit per code unit, made from the generated table when compiling.
constexpr std::array<std::uint64_t, 1024> MakeBitmap() {
  // 1024 words of 64 bits cover all 65536 values of a code unit, so a look-up needs no range test.
  std::array<std::uint64_t, 1024> bits{};
  // The upper ten bits choose the word and the lower six the bit: "A" is 65, which is bit 1 of
  // word 1.
  for (const char16_t c : kFilingCharTable) bits[c >> 6] |= std::uint64_t{1} << (c & 63);
  return bits;
}
constexpr std::array<std::uint64_t, 1024> kPermitted = MakeBitmap();

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

constexpr char16_t kEmptyDocument[] =
    u"文書に何も入力されていない状態では、手続書類で使用できる文字のチェックを行うことができません。";

}  // namespace

std::u16string BuildFilingCharSet() { return std::u16string(kFilingCharTable.begin(), kFilingCharTable.end()); }

bool IsFilingChar(char16_t c) { return (kPermitted[c >> 6] >> (c & 63)) & 1; }

FilingCharFindings FindUnusableFilingChars(std::u16string_view text) {
  FilingCharFindings f;
  std::unordered_set<char32_t> seen;
  bool up = false;
  bool down = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // The marks are themselves permitted characters, so they must be noted before the `continue`
    // below skips such characters.
    up = up || c == kUpMark;
    down = down || c == kDownMark;
    if (IsFilingChar(c)) continue;
    // A surrogate pair is one character; a lone surrogate stands alone.
    const std::size_t units = IsHigh(c) && i + 1 < text.size() && IsLow(text[i + 1]) ? 2 : 1;
    const std::u16string_view one = text.substr(i, units);
    // The pair D842 DFB7 gives 0x10000 + 0x10800 + 0x3B7 = 0x20BB7. Keys of pairs start at
    // 0x10000, so none can equal the key of a lone surrogate, which is its own code unit.
    const char32_t key = units == 2 ? 0x10000 + ((char32_t{c} - 0xD800) << 10) + (text[i + 1] - 0xDC00) : c;
    f.Unusable += one;
    ++f.Occurrences;
    // insert tells whether the key is new, so a repeated character adds to Unusable and
    // Occurrences but enters Distinct once, at its first place.
    if (seen.insert(key).second) f.Distinct += one;
    // This steps over the low half of a pair, which would otherwise be counted again as a lone
    // surrogate; for a single unit it adds 0.
    i += units - 1;
  }
  if (up) f.Marks += kUpMark;
  if (down) f.Marks += kDownMark;
  return f;
}

std::u16string FilingCharReport(const FilingCharFindings& f) {
  std::u16string text = u"手続書類で使用できる文字のチェックが完了しました。\r";
  if (f.Occurrences > 0) {
    text += u"現在のWord文書から、書類で使用できない以下の文字を" + IntToStr(f.Occurrences) + u"箇所検出しました；\r\r";
    text += u"　" + f.Distinct + u"\r\r";
    text += u"他の文字に置き換える必要があります。";
  } else {
    text += u"現在のWord文書で、書類で使用できない文字は検出しませんでした。";
  }
  if (!f.Marks.empty()) {
    text += u"\r\r";
    text += f.Occurrences > 0 ? u"また、" : u"なお、";
    text += u"置換え規則でしか用いることができない文字「" + f.Marks + u"」を検出しましたので、確認して下さい。";
  }
  return text;
}

void CheckFilingChars(KernelApi& k) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const std::u16string whole = k.GetWholeText();
  // The one character is what Word returns for a document without input, so it must not be
  // reported as a checked text.
  if (whole.size() == 1) {
    box.ShowInfoText(kEmptyDocument);
    return;
  }
  const FilingCharFindings f = FindUnusableFilingChars(whole);
  const std::u16string report = FilingCharReport(f);
  if (!f.Marks.empty()) {
    k.Fire_SelectionHome();
    // The brackets make a wildcard set that matches any one of the listed characters: Distinct "①"
    // with Marks "▲" gives "VBA_FindWildCard[①▲]".
    k.State().NextCommand = u"VBA_FindWildCard[" + f.Distinct + f.Marks + u"]";
  }
  box.ShowInfo(report, u"使用可能文字のチェック");
}

// options/file/OptionImportStore.cpp - storing imported values and the notes of the read log.
#include "options/file/OptionImportStore.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"

namespace {

constexpr std::u16string_view kUnstorable = u"設定ファイルに保存できない文字を含んでいます";

}  // namespace

std::u16string RefusedValueNote(std::u16string_view lineName, std::u16string_view reason) {
  return u"  ・" + std::u16string(lineName) + u" は読み込みませんでした（" + std::u16string(reason) +
         u"）。\r";
}

bool StoreImportedText(CIniFile& ini, std::u16string_view section, std::u16string_view key,
                       std::u16string_view lineName, std::u16string_view value,
                       std::vector<std::u16string>& notes) {
  // The line name serves the note only; `key` may be spelled differently, as with "c01d" in the
  // file and "01d" in the store.
  if (ini.SetString(section, key, value)) return true;
  notes.push_back(RefusedValueNote(lineName, kUnstorable));
  return false;
}

std::u16string StoredLongForm(std::u16string_view value) {
  // Running the value through a real CIniFile leaves the splitting and the limit defined in the
  // store alone. A value of 1300 characters comes back as its first 1280, that is 20 pieces of 64.
  CIniFile scratch(u"");  // no file: only the piece rule applies
  scratch.SetLongString(u"s", u"k", value);
  return scratch.GetLongString(u"s", u"k", u"");
}

bool StoreImportedLong(CIniFile& ini, std::u16string_view section, std::u16string_view key,
                       std::u16string_view lineName, std::u16string_view value,
                       std::vector<std::u16string>& notes) {
  if (!ini.SetLongString(section, key, value)) {
    notes.push_back(RefusedValueNote(lineName, kUnstorable));
    return false;
  }
  const std::u16string kept = StoredLongForm(value);
  // SetLongString's result does not tell a cut from a full store, so the kept length is compared
  // with the original: 1300 against 1280 gives a note with both numbers. A cut value still returns
  // true and counts as taken.
  if (kept.size() < value.size())
    notes.push_back(u"  ・" + std::u16string(lineName) + u" は" + IntToStr(static_cast<std::int64_t>(value.size())) +
                    u"文字あり、長すぎるため先頭の" + IntToStr(static_cast<std::int64_t>(kept.size())) +
                    u"文字だけを読み込みました。\r");
  return true;
}

#include "foundation/store/ParamList.h"

#include "foundation/strings/Numbers.h"

void CParamList::Clear() { Set(u"@||@"); }

void CParamList::Set(std::u16string_view separator) {
  Text.assign(separator);
  Separator.assign(separator);
}

void CParamList::Add(std::u16string_view key, std::u16string_view value) {
  Text.append(key).append(u"=").append(value).append(Separator);
}

void CParamList::AddNumber(std::u16string_view key, std::int64_t number) {
  Add(key, IntToStrSigned(number));
}

void CParamList::AddEntry(std::u16string_view entry) { Text.append(entry).append(Separator); }

std::u16string CParamList::GetValueSep(std::u16string_view key, bool& found) const {
  std::u16string needle = Separator;
  needle.append(key).append(u"=");
  const auto at = Text.find(needle);
  found = at != std::u16string::npos;
  if (!found) return {};
  const auto begin = at + needle.size();
  const auto end = Separator.empty() ? std::u16string::npos : Text.find(Separator, begin);
  return Text.substr(begin, end == std::u16string::npos ? std::u16string::npos : end - begin);
}

std::u16string CParamList::GetValue(std::u16string_view key) const {
  bool found = false;
  return GetValueSep(key, found);
}

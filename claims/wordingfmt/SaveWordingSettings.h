// claims/wordingfmt/SaveWordingSettings.h - the keys of the wording-format editor written all or none.
#pragma once

#include <span>
#include <string>
#include <string_view>

class CIniFile;
class KernelApi;

/// One key of section Option and the text it gets.
struct WordingKeyValue {
  std::u16string_view Key;
  std::u16string Value;
};

/// Sets every key of `values` in section Option of `ini`, then saves the
/// file. All or none: when the store refuses one value or the file cannot be
/// written, the store is reset (nothing is saved later behind the user's
/// back) and a box says that `what` (the format's name, e.g.
/// "従属請求項フォーマット") was not saved. Returns whether it was.
bool SaveWordingSettings(KernelApi& k, CIniFile& ini, std::span<const WordingKeyValue> values,
                         std::u16string_view what);

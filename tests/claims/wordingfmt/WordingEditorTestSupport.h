// tests/claims/wordingfmt/WordingEditorTestSupport.h - what the tests of the two wording editors (dialog 212) share.
//
//   using namespace wording_editor_test;
//   ui.Answer(kDialog, {SetItemText(kEditD, u"及び"), ClickId(IDOK)});
//   EXPECT_EQ(StoredOption(h, u"FF_D"), "及び");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "claims/wordingfmt/RangeInputFormat.h"
#include "foundation/store/IniFile.h"
#include "platform/ui/DialogWindow.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

namespace wording_editor_test {

using D = CRangeInputFormat;
inline constexpr int kDialog = D::IDD;
/// The edits of the pieces A, C, D and G.
inline constexpr int kEditA = D::kFirstEdit;
inline constexpr int kEditC = D::kFirstEdit + 2;
inline constexpr int kEditD = D::kFirstEdit + 3;
inline constexpr int kEditG = D::kFirstEdit + 6;

/// `key` of section Option in the harness's settings file; CIniFile::kNotFound
/// when it is missing.
inline std::string StoredOption(KernelHarness& h, std::u16string_view key) {
  CIniFile ini(h.SettingsPath());
  return testing_text::S(ini.GetString(u"Option", key, CIniFile::kNotFound));
}

/// Every key of section Option as "key=value" (the store keeps names in lower case).
inline std::vector<std::string> OptionKeys(KernelHarness& h) {
  CIniFile ini(h.SettingsPath());
  std::vector<std::string> out;
  const std::int64_t i = ini.FindSection(u"Option");
  if (i < 0) return out;
  for (const auto& [key, value] : ini.SectionAt(i).Entries)
    out.push_back(testing_text::S(key) + "=" + testing_text::S(value));
  return out;
}

/// The text of preview `n` (1 to 4).
inline std::string Preview(const platform::DialogWindow& d, std::size_t n) {
  return testing_text::S(d.GetDlgItem(D::kPreviews[n - 1])->text);
}

}  // namespace wording_editor_test

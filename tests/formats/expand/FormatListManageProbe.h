// tests/formats/expand/FormatListManageProbe.h - what the format-manager tests read back: the
// settings file's keys and the manager dialog's list and buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/expand/FormatListManage.h"
#include "foundation/store/IniFile.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

namespace format_manage_probe {

/// Every key of `section` as "key=value" (names as the store keeps them, in
/// lower case), in file order; nothing when the section is missing.
inline std::vector<std::string> SectionKeys(KernelHarness& h, std::u16string_view section) {
  CIniFile ini(h.SettingsPath());
  std::vector<std::string> out;
  const std::int64_t i = ini.FindSection(section);
  if (i < 0) return out;
  for (const auto& [key, value] : ini.SectionAt(i).Entries)
    out.push_back(testing_text::S(key) + "=" + testing_text::S(value));
  return out;
}

/// The value of Option\`key`, "-" when it is missing.
inline std::string OptionValue(KernelHarness& h, std::u16string_view key) {
  return testing_text::S(CIniFile(h.SettingsPath()).GetString(u"Option", key, u"-"));
}

/// The manager as a Look step saw it: rows, selection, caption, buttons.
struct Shown {
  std::vector<std::string> rows;
  int selected = -2;
  std::string caption, addEdit, group;
  bool addEnabled = false, del = false, up = false, down = false, duplicate = false;
};

/// A step that fills `s` from the live manager.
inline platform::DialogStep Look(Shown& s) {
  using M = CFormatListManage;
  return platform::InspectDialog([&s](platform::DialogWindow& d) {
    s.rows.clear();
    for (const auto& r : d.GetDlgItem(M::kList)->items) s.rows.push_back(testing_text::S(r));
    s.selected = d.GetDlgItem(M::kList)->curSel;
    s.caption = testing_text::S(d.text);
    s.addEdit = testing_text::S(d.GetDlgItem(M::kAddEdit)->text);
    s.addEnabled = d.GetDlgItem(M::kAddEdit)->enabled;
    s.del = d.GetDlgItem(M::kDelete)->enabled;
    s.up = d.GetDlgItem(M::kUp)->enabled;
    s.down = d.GetDlgItem(M::kDown)->enabled;
    s.duplicate = d.GetDlgItem(M::kDuplicate)->enabled;
    s.group = testing_text::S(d.GetDlgItem(M::kGroup)->text);
  });
}

}  // namespace format_manage_probe

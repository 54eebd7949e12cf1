// tests/services/typing/TypingFixture.h - what the typing tests and the menu-action tests share.
#pragma once

#include <string>

#include "foundation/store/IniFile.h"
#include "tests/support/KernelHarness.h"

namespace testing_typing {

/// The status template of a typed choice: messages 172 (success) and 173
/// (error), with `alternative` as sprm1.
inline std::u16string TemplateFor(const std::u16string& alternative) {
  const std::u16string sep = u"@^~\\#|^@";
  return sep + u"tplsuc=172" + sep + u"tplerr=173" + sep + u"sprm1=" + alternative + sep;
}

/// A harness whose MPattern object holds the default patterns, as the Word
/// side leaves it after PatternInit.
struct Harness : KernelHarness {
  Harness() { Api().MPatternObject().PatternInit(); }
};

/// The value of `key` in `section` of the harness's settings file ("" when missing).
inline std::u16string Setting(KernelHarness& h, const std::u16string& section, const std::u16string& key) {
  CIniFile ini(h.SettingsPath());
  return ini.GetString(section, key, u"");
}

}  // namespace testing_typing

/*
 * Builds the inputs of an activation run: a generated document with freshly typed text spliced in
 * near its end, and a settings file holding defaults plus stored formats.
 */
#include "bench/drives/ActivationFixture.h"

#include "bench/gen/PatentDocGenerator.h"
#include "foundation/store/IniFile.h"
#include "installers/shared/DefaultSettings.h"

namespace vnbench {

ActivationDocument MakeActivationDocument(std::size_t chars, Typed typed) {
  PatentDocOptions options;
  options.TargetChars = chars;
  const GeneratedApplication app = GeneratePatentApplication(options);
  // Searches backwards, so the break found lies at or before the 95 % mark: index 190 or lower for
  // 200 characters.
  std::size_t at = app.Text.rfind(u'\r', app.Text.size() * 95 / 100);
  if (at == std::u16string::npos) at = app.Text.size();
  const GeneratedElement& e = app.Elements[app.Elements.size() / 2];
  const std::u16string what = typed == Typed::kNamePrefix ? e.Name.substr(0, 2)
                              : typed == Typed::kNumeral  ? e.Numeral
                                                          : std::u16string(u"前記");
  ActivationDocument a;
  // The added break starts a new paragraph for the typed text, and the break found above ends it.
  a.text = app.Text.substr(0, at) + u"\r" + what + app.Text.substr(at);
  // The 1 counts the added break: at 190 with two typed characters, the caret is 193.
  a.caret = at + 1 + what.size();
  return a;
}

void WriteSettingsInUse(std::u16string_view settingsPath) {
  CIniFile ini(settingsPath);
  for (const DefaultSetting& s : DefaultSettingsEntries()) ini.SetString(s.section, s.key, s.value);
  const std::u16string piece =
      u"前記第１の部材と前記第２の部材とを連結する連結部材をさらに備えることを特徴とする請求項";
  for (int format = 20; format < 120; ++format) {
    for (int p = 1; p <= 10; ++p) {
      // Zero padding fixes the key width: format 20, piece 1 gives f020_01; format 119, piece 10
      // gives f119_10.
      const std::u16string key = std::u16string(u"f") + static_cast<char16_t>(u'0' + format / 100) +
                                 static_cast<char16_t>(u'0' + format / 10 % 10) +
                                 static_cast<char16_t>(u'0' + format % 10) + u"_" +
                                 static_cast<char16_t>(u'0' + p / 10) +
                                 static_cast<char16_t>(u'0' + p % 10);
      ini.SetString(u"Format_Stored", key, piece);
    }
  }
}

}  // namespace vnbench

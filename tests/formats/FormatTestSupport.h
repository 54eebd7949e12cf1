// tests/formats/FormatTestSupport.h - an application with claims and figures, and a kernel prepared for it.
#pragma once

#include <string>
#include <vector>

#include "formats/FormatStore.h"
#include "foundation/store/IniFile.h"
#include "installers/shared/DefaultSettings.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"

namespace testing_formats {

/// Claims 1 and 5 are independent, 2 to 4 depend on earlier ones;
/// claim 3 stands over three lines. The brief description of the drawings
/// gives figures 1 to 3 a sentence (figure 2 over two lines); the drawings
/// repeat 【図１】 without text.
inline constexpr char16_t kApplication[] =
    u"【書類名】特許請求の範囲\r"
    u"【請求項１】\r　容器と、前記容器を覆う蓋と、を備える装置。\r"
    u"【請求項２】\r　前記蓋は透明である請求項１に記載の装置。\r"
    u"【請求項３】\r　前記容器は、\r　樹脂製であり、\r　円筒形である請求項１に記載の装置。\r"
    u"【請求項４】\r　請求項２又は３に記載の装置。\r"
    u"【請求項５】\r　容器に蓋をする方法。\r"
    u"【書類名】明細書\r"
    u"【発明を実施するための形態】\r【０００５】\r　装置１は、容器１０と蓋２０とを備える。\r"
    u"【図面の簡単な説明】\r"
    u"【図１】\r　本発明の装置の斜視図である。\r"
    u"【図２】\r　蓋の断面図である。\r　拡大して示す。\r"
    u"【図３】\r　制御の流れを説明したフローチャート\r"
    u"【書類名】図面\r【図１】\r";

/// Writes the settings the add-in's installer starts with (its starting set
/// of formats) into `ini`.
inline void WriteStartingSettings(CIniFile& ini) {
  for (const DefaultSetting& e : DefaultSettingsEntries()) ini.SetString(e.section, e.key, e.value);
}

/// The starting set in the harness's settings file, with `extraClaims` after
/// the claim formats (entries 8 on) and `extraFigs` after the figure formats
/// (entries 4 on).
inline void WriteStartingFormats(KernelHarness& h, const std::vector<FormatEntry>& extraClaims = {},
                                 const std::vector<FormatEntry>& extraFigs = {}) {
  CIniFile ini(h.SettingsPath());
  WriteStartingSettings(ini);
  for (const auto& [section, extra] : {std::pair{FormatSection::Claim, &extraClaims}, std::pair{FormatSection::Fig, &extraFigs}}) {
    std::vector<FormatEntry> list = ReadFormatList(ini, section);
    list.insert(list.end(), extra->begin(), extra->end());
    ASSERT_TRUE(WriteFormatList(ini, section, list));
  }
}

/// A harness with the prepared patterns and the caret after `left`.
inline void Prepare(KernelHarness& h, std::u16string_view left, std::u16string_view right = u"") {
  testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  h.SetCaretText(left, right);
}

}  // namespace testing_formats

// tests/formats/sections/SectionTestSupport.h - a small application and commands run on it.
#pragma once

#include <string>
#include <vector>

#include "formats/FormatStore.h"
#include "foundation/store/IniFile.h"
#include "services/language/CmdAnalysisObject.h"
#include "tests/commands/search/MenuLines.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"

namespace testing_sections {

/// Claims 1 and 3 are independent, 2 and 4 depend on them; figures 1 and 2
/// are described, the drawings repeat 【図１】 without text.
inline constexpr char16_t kApplication[] =
    u"【書類名】特許請求の範囲\r"
    u"【請求項１】\r　容器と、前記容器を覆う蓋と、を備える装置。\r"
    u"【請求項２】\r　前記蓋は透明である請求項１に記載の装置。\r"
    u"【請求項３】\r　容器に蓋をする方法。\r"
    u"【請求項４】\r　前記蓋を閉じる請求項３に記載の方法。\r"
    u"【書類名】明細書\r"
    u"【０００１】\r　本発明は容器に関する。\r"
    u"【図面の簡単な説明】\r"
    u"【図１】\r　装置の斜視図である。\r"
    u"【図２】\r　蓋の断面図である。\r"
    u"【書類名】図面\r【図１】\r";

/// The kernel's patterns, the caret after `left`.
inline void Prepare(KernelHarness& h, std::u16string_view left, std::u16string_view right = u"") {
  testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  h.SetCaretText(left, right);
}

/// Only these claim and figure formats in the settings file.
inline void WriteFormats(KernelHarness& h, const std::vector<std::u16string>& claims,
                         const std::vector<std::u16string>& figs) {
  CIniFile ini(h.SettingsPath());
  std::vector<FormatEntry> c, f;
  for (const auto& t : claims) c.push_back({t, u"", u""});
  for (const auto& t : figs) f.push_back({t, u"", u""});
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Claim, c));
  ASSERT_TRUE(WriteFormatList(ini, FormatSection::Fig, f));
}

/// The command analysed on the kernel's object, as the command window leaves it.
inline CommandAnalysis Analysed(KernelHarness& h, std::u16string_view command) {
  EXPECT_TRUE(AnalyseCommandText(h.Api().CmdAnalysisObject(), command));
  return ReadCmdAnalysis(h.Api().CmdAnalysisObject());
}

inline std::vector<std::string> Outline(KernelHarness& h) { return search_test::MenuOutline(h.Api().MenuString()); }

}  // namespace testing_sections

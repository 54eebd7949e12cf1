// tests/numeraltable/commands/TableCommandFixture.h - the kernel, its prepared patterns and a scripted user for the table commands.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"
#include "tests/numeraltable/NumeralTableTestSupport.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

class TableCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Object().put_DelTextHidden(-1);
    testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  }

  void Option(std::u16string_view key, std::u16string_view value) {
    h.SetSetting(u"Option_Fugouhyou", key, value);
  }
  /// The events whose line begins with `prefix`.
  std::vector<std::string> Events(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& e : h.events)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  /// The events other than the table lines and the status bar.
  std::vector<std::string> Frame() const {
    std::vector<std::string> out;
    for (const std::string& e : h.events)
      if (e.rfind("FTTypeText(", 0) != 0 && e.rfind("StatusBarOut(", 0) != 0) out.push_back(e);
    return out;
  }
  /// The message boxes shown, as transcript lines.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const std::string& l : ui.TranscriptLines())
      if (l.rfind("msgbox:", 0) == 0) out.push_back(l);
    return out;
  }

  numeral_testing::NoPauses noPauses;
  KernelHarness h;
  platform::ScriptedUi ui;
};

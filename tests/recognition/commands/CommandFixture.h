// tests/recognition/commands/CommandFixture.h - a kernel with the patterns the Word side prepares, and a scripted user.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comserver/com/CMPatternObject.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TranscriptFilter.h"

class CommandFixture : public ::testing::Test {
 protected:
  CommandFixture() {
    // As the Word side does before its first drive: splice, then compose.
    testing_patterns::PrepareAsWordSide(
        static_cast<CMPatternObject&>(h.Api().MPatternObject()).Patterns(), u"C:\\dot");
  }

  /// The transcript lines that begin with `prefix`.
  std::vector<std::string> Lines(const std::string& prefix) const { return LinesStartingWith(ui, prefix); }

  KernelHarness h;
  platform::ScriptedUi ui;
};

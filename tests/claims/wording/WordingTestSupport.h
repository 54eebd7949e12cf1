// tests/claims/wording/WordingTestSupport.h - an engine on the default patterns, and texts with ¶ for the marker.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "foundation/strings/StringOps.h"
#include "claims/wording/ClaimWording.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"

namespace testing_wording {

/// A UTF-8 fixture with ¶ standing for the line-break marker.
inline std::u16string M(const std::string& utf8) {
  std::u16string text = testing_text::U(utf8);
  ReplaceAll(text, u"¶", kWordingLineMarker);
  return text;
}

/// The text as UTF-8 with the marker shown as ¶.
inline std::string Shown(const std::u16string& text) {
  std::u16string shown = text;
  ReplaceAll(shown, kWordingLineMarker, u"¶");
  return testing_text::S(shown);
}

/// An engine holding the default patterns.
inline void UseDefaultPatterns(ClaimWording& engine) { engine.Ede = testing_patterns::DefaultPatterns(); }

/// A fixture with an engine on the default patterns.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { UseDefaultPatterns(engine); }
  ClaimWording engine;
};

}  // namespace testing_wording

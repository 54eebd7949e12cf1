// tests/normaldrive/drives/DriveHarness.h - a kernel harness whose MPattern object holds the patterns as the Word side prepares them.
#pragma once

#include <string>
#include <vector>

#include "kernel/api/KernelApi.h"
#include "normaldrive/choices/DriveChoices.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

namespace drive_test {

/// The built-in patterns, the EDE parameters of the harness's settings file
/// spliced in, then composed (PatternInit_EDE, PatternModifyByReg,
/// PatternInit), stored into the kernel's MPattern object.
class DriveHarness : public KernelHarness {
 public:
  DriveHarness() { PreparePatterns(); }

  void PreparePatterns() {
    testing_patterns::StorePreparedPatterns(Api().MPatternObject(), u"C:\\dot");
  }

  /// The candidates now in the drive-choice list, in order.
  std::vector<DriveChoice> Choices() {
    std::vector<DriveChoice> out;
    for (std::int64_t i = 1; i <= kMaxDriveChoices; ++i) {
      const std::u16string packed = DriveChoiceAt(Api(), i);
      if (packed.empty()) break;
      out.push_back(DriveChoice::Unpack(packed));
    }
    return out;
  }

  /// The menu captions of the candidates, as UTF-8.
  std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (const DriveChoice& c : Choices()) out.push_back(testing_text::S(c.MenuCaption));
    return out;
  }
};

}  // namespace drive_test

// tests/normaldrive/drives/differential/FugouDriveDifferentialTest.cpp - the numeral drive's anchored search against the drive as it stood before.
//
// Generated applications (several seeds and sizes, full- and half-width
// numerals), the caret at several paragraph breaks behind a numeral the
// user has just typed (alone, in the other width, behind its own name, one
// the document does not hold), with the built-in patterns and with leading
// patterns of other lengths: both drives run on their own kernel object
// with the same texts, and everything they leave behind must be the same.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/gen/PatentDocGenerator.h"
#include "foundation/strings/Width.h"
#include "normaldrive/drives/FugouDrive.h"
#include "platform/com/Bstr.h"
#include "tests/normaldrive/drives/DriveHarness.h"
#include "tests/normaldrive/drives/differential/GeneratedDocument.h"
#include "tests/normaldrive/drives/differential/ReferenceFugouDrive.h"

using drive_test::DriveHarness;
using testing_text::S;

namespace {

using Drive = std::int64_t (*)(KernelApi&, std::u16string&);

// Leading patterns in place of the prepared ones ("" keeps the prepared one).
struct Leading {
  const char* name;
  std::u16string notFugouButElm;
  std::u16string notElm2;
};

struct Outcome {
  std::int64_t result = 0;
  std::string numeral, recognized, status;
  std::int64_t driveType = 0;
  std::vector<std::string> events, choices;
  bool operator==(const Outcome&) const = default;
};

Outcome RunDrive(Drive drive, const std::u16string& left, const std::u16string& right,
                 const Leading& leading) {
  DriveHarness h;
  IMPattern& mp = h.Api().MPatternObject();
  if (!leading.notFugouButElm.empty()) mp.put_NotFugouButElm_mod(platform::Bstr(leading.notFugouButElm).Get());
  if (!leading.notElm2.empty()) mp.put_NotElm2(platform::Bstr(leading.notElm2).Get());
  h.SetCaretText(left, right);
  Outcome o;
  std::u16string numeral;
  o.result = drive(h.Api(), numeral);
  o.numeral = S(numeral);
  o.recognized = S(h.Api().RecognizedStr());
  o.driveType = h.Api().DriveType();
  o.status = S(h.Status());
  o.events = h.events;
  for (std::int64_t i = 1; i <= kMaxDriveChoices; ++i) o.choices.push_back(S(DriveChoiceAt(h.Api(), i)));
  return o;
}

TEST(FugouDriveDifferential, SameResultsAsTheWholeTextSearchOnGeneratedApplications) {
  const GeneratedDocument docs[] = {{21, 20'000, true}, {22, 60'000, false}, {23, 120'000, true}};
  const Leading leadings[] = {
      {"prepared patterns", u"", u""},
      {"longer bounded parts", u"(ＣＰＵ|ＲＯＭ|[Ａ-Ｚ]{1,6}ボード)", u"(?:[のはと、]|から|において)"},
      {"unbounded abbreviations: the whole text", u"(ＣＰＵ|[Ａ-Ｚ]+)", u""},
      {"a bar at NotElm2's top: the whole text", u"", u"[のは]|から"},
  };
  std::int64_t offered = 0;
  for (const GeneratedDocument& d : docs) {
    const vnbench::GeneratedApplication app = Generate(d);
    const std::u16string& text = app.Text;
    const vnbench::GeneratedElement& a = app.Elements[app.Elements.size() / 3];
    const vnbench::GeneratedElement& b = app.Elements[app.Elements.size() * 2 / 3];
    const std::vector<std::u16string> typed = {
        a.Numeral,                                                   // the numeral alone
        d.fullWidth ? ZenToHan(b.Numeral) : HanToZen(b.Numeral),     // in the other width
        b.Name + b.Numeral,                                          // behind its own name
        u"９８７",                                                    // not in the document
    };
    for (int percent : {10, 50, 95}) {
      std::size_t caret = text.rfind(u'\r', text.size() * static_cast<std::size_t>(percent) / 100);
      if (caret == std::u16string::npos) caret = text.size();
      const std::u16string right = text.substr(caret);
      for (const std::u16string& t : typed) {
        const std::u16string left = text.substr(0, caret) + u"\rこの" + t;
        for (const Leading& l : leadings) {
          SCOPED_TRACE("seed " + std::to_string(d.seed) + ", caret at " + std::to_string(caret) + ", typed " +
                       S(t) + ", " + l.name);
          const Outcome want = RunDrive(&ReferenceFugouDrive, left, right, l);
          const Outcome got = RunDrive(&FugouDrive, left, right, l);
          EXPECT_EQ(got, want);
          offered += want.result > 0 ? want.result : 0;
        }
      }
    }
  }
  // The documents must exercise the drive, not only its early exits.
  EXPECT_GT(offered, 0);
}

}  // namespace

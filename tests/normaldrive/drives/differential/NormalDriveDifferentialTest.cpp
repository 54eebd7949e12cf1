// tests/normaldrive/drives/differential/NormalDriveDifferentialTest.cpp - the fast normal drive against the drive as it stood before.
//
// Generated applications (several seeds and sizes, full- and half-width
// numerals), the caret at many paragraph breaks, several kinds of search
// word, normal and element-name-only mode: both drives run on their own
// kernel object with the same texts, and everything they leave behind must
// be the same.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/gen/PatentDocGenerator.h"
#include "normaldrive/drives/NormalDrive.h"
#include "tests/normaldrive/drives/DriveHarness.h"
#include "tests/normaldrive/drives/differential/GeneratedDocument.h"
#include "tests/normaldrive/drives/differential/ReferenceNormalDrive.h"

using drive_test::DriveHarness;
using testing_text::S;

namespace {

using Drive = std::int64_t (*)(KernelApi&, std::u16string&, const std::u16string&, BstrList, bool);

struct Typed {
  std::u16string text;  // what the user has just typed at the caret
  std::u16string tail;  // "" or the tail handed to the drive
  std::vector<std::u16string> tailWords;
};

// Everything a run of the drive leaves behind.
struct Outcome {
  std::int64_t result = 0;
  std::string word, recognized, status;
  std::int64_t driveType = 0;
  std::vector<std::string> events, choices;

  bool operator==(const Outcome&) const = default;
};

Outcome RunDrive(Drive drive, const std::u16string& left, const std::u16string& right, const Typed& typed,
            bool elementOnly) {
  DriveHarness h;
  h.SetCaretText(left + typed.text, right);
  BstrList words;
  for (const std::u16string& w : typed.tailWords) words.Add(w);
  Outcome o;
  std::u16string word;
  o.result = drive(h.Api(), word, typed.tail, words, elementOnly);
  o.word = S(word);
  o.recognized = S(h.Api().RecognizedStr());
  o.driveType = h.Api().DriveType();
  o.status = S(h.Status());
  o.events = h.events;
  for (std::int64_t i = 1; i <= kMaxDriveChoices; ++i) o.choices.push_back(S(DriveChoiceAt(h.Api(), i)));
  return o;
}

void ExpectSame(const Outcome& want, const Outcome& got) {
  EXPECT_EQ(got.result, want.result);
  EXPECT_EQ(got.word, want.word);
  EXPECT_EQ(got.recognized, want.recognized);
  EXPECT_EQ(got.driveType, want.driveType);
  EXPECT_EQ(got.status, want.status);
  EXPECT_EQ(got.events, want.events);
  EXPECT_EQ(got.choices, want.choices);
}

TEST(NormalDriveDifferential, SameResultsAsThePlainScanOnGeneratedApplications) {
  const GeneratedDocument docs[] = {{11, 20'000, true}, {12, 60'000, false}, {13, 120'000, true}, {14, 200'000, true}};
  std::int64_t offered = 0;
  for (const GeneratedDocument& d : docs) {
    const vnbench::GeneratedApplication app = Generate(d);
    const std::u16string& text = app.Text;
    const vnbench::GeneratedElement& a = app.Elements[app.Elements.size() / 3];
    const vnbench::GeneratedElement& b = app.Elements[app.Elements.size() * 2 / 3];
    const std::vector<Typed> typed = {
        {a.Name.substr(0, 2), u"", {}},                // the beginning of a name
        {b.Name, u"", {}},                             // a whole name
        {b.Name.substr(b.Name.size() - 2), u"", {}},   // the end of a name: hits inside longer ones
        {u"ＣＰ", u"ＣＰ", {u"ＣＰＵ", u"ＣＰＵボード"}},  // a tail of an abbreviation
        {u"ｾﾝｻ", u"", {}},                              // half-width letters of a full-width name
        {u"部材", u"", {}},                             // ends many names, begins none
        {u"前記固定", u"", {}},                         // after a demonstrative; inside 第２の固定板
        {u"受信", u"", {}},
    };
    for (int percent : {5, 35, 65, 95, 100}) {
      std::size_t caret = text.rfind(u'\r', text.size() * static_cast<std::size_t>(percent) / 100);
      if (percent == 100 || caret == std::u16string::npos) caret = text.size();
      const std::u16string left = text.substr(0, caret) + u"\r";
      const std::u16string right = text.substr(caret);
      for (const Typed& t : typed) {
        for (bool elementOnly : {false, true}) {
          SCOPED_TRACE("seed " + std::to_string(d.seed) + ", caret at " + std::to_string(caret) +
                       ", typed " + S(t.text) + (elementOnly ? ", element only" : ""));
          const Outcome want = RunDrive(&ReferenceNormalDrive, left, right, t, elementOnly);
          const Outcome got = RunDrive(&NormalDrive, left, right, t, elementOnly);
          ExpectSame(want, got);
          offered += want.result > 0 ? want.result : 0;
        }
      }
    }
  }
  // The documents must exercise the drive, not only its early exits.
  EXPECT_GT(offered, 0);
}

}  // namespace

// The sample wordings of the wording-format editor, at the frequencies, options and legend.
#include "claims/wordingfmt/WordingPreviews.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestText.h"

using testing_text::S;

namespace {

// Sets just the pieces in which figures differ from claims. E, F, H, the frequency and the G
// option keep the defaults of the struct, which supply から, まで and 、 in the samples.
DependencyWordingSettings Figures() {
  DependencyWordingSettings s;
  s.A = u"図";
  s.B = u"に示すように、";
  s.C = u"";
  s.D = u"及び";
  s.G = u"";
  return s;
}

}  // namespace

TEST(WordingPreviews, ClaimsAndFiguresAtTheirDefaults) {
  const struct {
    const char* name;
    WordingKind kind;
    // An empty initializer means the struct's defaults, which are the claim wording.
    DependencyWordingSettings s;
    std::array<const char*, 4> shown;
  } cases[] = {
      {"claims", WordingKind::Claims, {},
       {"請求項１に記載の●●であって、", "請求項１又は請求項２に記載の●●であって、",
        "請求項１から請求項３までの何れか一項に記載の●●であって、",
        "請求項１から請求項３までの何れか一項、請求項５、又は請求項７から請求項９までの何れか一項に記載の●●であって、"}},
      {"figures", WordingKind::Figures, Figures(),
       {"図１に示すように、", "図１及び図２に示すように、", "図１から図３までに示すように、",
        "図１から図３まで、図５、及び図７から図９までに示すように、"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto shown = WordingPreviews(c.kind, c.s, false);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(S(shown[i]), c.shown[i]) << i + 1;
  }
}

// The frequency decides how often A is repeated. 1 puts it before every number, 2 once per item,
// so a range's end loses it, and 3 only before the first number of the whole phrase. The G option
// moves G from each range to the last one.
TEST(WordingPreviews, FrequencyAndGLastOnlyShapeTheLongestSample) {
  const struct {
    std::int64_t freq;
    bool gLastOnly;
    const char* preview2;
    const char* preview4;
  } cases[] = {
      {1, false, "請求項１又は請求項２に記載の●●であって、",
       "請求項１から請求項３までの何れか一項、請求項５、又は請求項７から請求項９までの何れか一項に記載の●●であって、"},
      {2, false, "請求項１又は２に記載の●●であって、",
       "請求項１から３までの何れか一項、請求項５、又は請求項７から９までの何れか一項に記載の●●であって、"},
      {3, false, "請求項１又は２に記載の●●であって、",
       "請求項１から３までの何れか一項、５、又は７から９までの何れか一項に記載の●●であって、"},
      {1, true, "請求項１又は請求項２に記載の●●であって、",
       "請求項１から請求項３まで、請求項５、又は請求項７から請求項９までの何れか一項に記載の●●であって、"},
      // Outside 1..3 a stored value behaves as 2 below and as 3 above.
      {0, false, "請求項１又は２に記載の●●であって、",
       "請求項１から３までの何れか一項、請求項５、又は請求項７から９までの何れか一項に記載の●●であって、"},
      {7, false, "請求項１又は２に記載の●●であって、",
       "請求項１から３までの何れか一項、５、又は７から９までの何れか一項に記載の●●であって、"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frequency " << c.freq << (c.gLastOnly ? ", G last only" : ""));
    DependencyWordingSettings s;
    s.AFreq = c.freq;
    s.GLastOnly = c.gLastOnly;
    const auto shown = WordingPreviews(WordingKind::Claims, s, false);
    // The first sample has a single number, so neither setting can change it.
    EXPECT_EQ(S(shown[0]), "請求項１に記載の●●であって、");
    EXPECT_EQ(S(shown[1]), c.preview2);
    EXPECT_EQ(S(shown[3]), c.preview4);
  }
}

// The kind decides which pieces appear, so C, G and the G option are filled in here to show that
// they have no effect on figures.
TEST(WordingPreviews, FiguresNeverShowCOrGAndCollapseEqualSeparators) {
  DependencyWordingSettings s = Figures();
  s.C = u"であって、";  // whatever the fields hold, the figure wording has no C or G
  s.G = u"の何れか一項";
  s.GLastOnly = true;
  // D is made equal to the default H. In the longest sample the last item is normally joined by
  // both, as in 、及び, and equal texts must shrink to a single 、.
  s.D = u"、";
  const auto shown = WordingPreviews(WordingKind::Figures, s, false);
  EXPECT_EQ(S(shown[1]), "図１、図２に示すように、");
  EXPECT_EQ(S(shown[2]), "図１から図３までに示すように、");
  EXPECT_EQ(S(shown[3]), "図１から図３まで、図５、図７から図９までに示すように、");
  const auto legend = WordingPreviews(WordingKind::Figures, s, true);
  EXPECT_EQ(S(legend[0]), " 《A:図》 １ 《B:に示すように、》 ");
  // The legend must not name a piece that the figure wording leaves out, even when its field holds
  // text.
  EXPECT_EQ(S(legend[2]).find("《G:"), std::string::npos);
}

// Numbers and ●● stay bare while each piece is wrapped with its letter. Neighbours share one
// blank, and one more stands at either end of the line, so the expected texts begin and end with a
// space.
TEST(WordingPreviews, LegendWrapsEachPieceWithOneBlankBetween) {
  const auto shown = WordingPreviews(WordingKind::Claims, {}, true);
  EXPECT_EQ(S(shown[0]), " 《A:請求項》 １ 《B:に記載の》 ●● 《C:であって、》 ");
  // A is wrapped again at its second appearance because the default frequency repeats it before ２.
  EXPECT_EQ(S(shown[1]), " 《A:請求項》 １ 《D:又は》 《A:請求項》 ２ 《B:に記載の》 ●● 《C:であって、》 ");
}

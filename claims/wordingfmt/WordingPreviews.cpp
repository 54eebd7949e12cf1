// claims/wordingfmt/WordingPreviews.cpp - sample wordings through the dependency template.
#include "claims/wordingfmt/WordingPreviews.h"

#include <string_view>

#include "foundation/strings/StringOps.h"

namespace {

// Builds four sample wordings by running fixed number ranges through the dependency template and
// filling in the given settings. The settings are copied first, so the legend marks and the figure
// kind's changes stay out of the caller's values.
constexpr std::array<std::u16string_view, 4> kSamples{u"1", u"1,2", u"1-3", u"1-3,5,7-9"};

std::u16string Legend(char16_t letter, const std::u16string& text) {
  // The letter and text are wrapped with a space on both sides: A with "x" gives " 《A:x》 ".
  return std::u16string(u" 《") + letter + u":" + text + u"》 ";
}

}  // namespace

std::array<std::u16string, 4> WordingPreviews(WordingKind kind, const DependencyWordingSettings& s, bool legend) {
  const bool figures = kind == WordingKind::Figures;
  DependencyWordingSettings words = s;
  if (figures) {
    words.C.clear();
    words.G.clear();
  }
  if (legend) {
    words.A = Legend(u'A', words.A);
    words.B = Legend(u'B', words.B);
    words.C = Legend(u'C', words.C);
    words.D = Legend(u'D', words.D);
    words.E = Legend(u'E', words.E);
    words.F = Legend(u'F', words.F);
    words.G = Legend(u'G', words.G);
    words.H = Legend(u'H', words.H);
  }
  std::array<std::u16string, 4> out;
  for (std::size_t i = 0; i < kSamples.size(); ++i) {
    std::u16string text = DependencyTemplate(std::u16string(kSamples[i]));
    if (figures) {
      // The figure wording has no G at all, so neither G marker may show a legend piece.
      ReplaceAll(text, u"<G_>", u"");
      ReplaceAll(text, u"<G>", u"");
      // Compares s, not words, because with the legend on the letters alone make D and H differ.
      // It runs after the G markers are gone, so an <H> and <D> parted only by one count as
      // adjacent.
      if (s.D == s.H) ReplaceAll(text, u"<H><D>", u"<H>");
    }
    text = ResolveDependencyTemplate(std::move(text), words);
    if (!figures) text += u"●●" + words.C;
    // Two neighbouring legend pieces each bring a space; one is enough.
    if (legend) ReplaceAll(text, u"》  《", u"》 《");
    out[i] = std::move(text);
  }
  return out;
}

// fuzz/FigPhrasesFuzz.cpp - filling the figure placeholders of a figure format.
//
// Fields: 0 the figure's description (document text), 1 its heading, 2 the
// format (a stored format after decoding). Fills the format and checks that
// a format without placeholders comes back unchanged and that the phrases
// keep their promises.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/content/FigPhrases.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string description = in.Text(0);
  const std::u16string heading = in.Text(1);
  const std::u16string format = in.Text(2);

  const std::u16string filled = FillFigPhrases(description, heading, format);
  if (format.find(u'<') == std::u16string::npos)
    fuzzing::Check(filled == format, "a format without placeholders comes back unchanged");

  const std::u16string noun = FigPhraseCopulaVariants(description);
  fuzzing::Check(description.starts_with(noun), "the noun phrase is a start of the description");
  const std::u16string shown = FigPhraseVerbVariants(description);
  fuzzing::Check(shown.ends_with(u"が示され"), "the shown phrase ends が示され");
  fuzzing::Check(description.starts_with(shown.substr(0, shown.size() - 4)),
                 "the shown phrase begins with a start of the description");
  return 0;
}

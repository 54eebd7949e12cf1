// fuzz/FigReferenceFuzz.cpp - the figure reference wording and its stored history.
//
// Fields: 0 the number text as typed, 1 to 6 the pieces FF_A, FF_B, FF_D,
// FF_E, FF_F, FF_H (the defaults when the input has only field 0), 7 FF_AFreq
// as stored, 8 the stored FigReferHistory. Builds the wording, checks it
// against the range parser, and updates the history with the number text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "figures/references/FigReference.h"
#include "foundation/strings/Numbers.h"
#include "fuzz/FuzzInput.h"
#include "services/ranges/NumberRanges.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string numbers = in.Text(0);
  FigReferPieces pieces;
  if (in.FieldCount() > 1) {
    pieces.A = in.Text(1);
    pieces.B = in.Text(2);
    pieces.D = in.Text(3);
    pieces.E = in.Text(4);
    pieces.F = in.Text(5);
    pieces.H = in.Text(6);
    pieces.AFreq = StrToIntDef(in.Text(7), 1);
  }

  const FigReferText t = BuildFigReferText(numbers, pieces);
  NumberRangeList range;
  const bool parsed = ParseNumberRanges(range, numbers);
  fuzzing::Check(t.FormatError == !parsed, "a format error exactly when the range parser refuses");
  fuzzing::Check(t.Largest == (parsed ? range.Max : -1), "the largest number is the range's");
  if (t.FormatError) fuzzing::Check(t.Wording.empty(), "no wording on a format error");
  if (parsed && in.FieldCount() == 1) {
    fuzzing::Check(t.Wording.starts_with(u"図") && t.Wording.ends_with(u"に示すように、"),
                   "the default wording begins with the figure word and ends with the closing phrase");
  }

  const BstrList history = ReadFigReferHistory(in.Text(8));
  for (std::int64_t i = 0; i < history.Count(); ++i)
    fuzzing::Check(!history.GetAt(i).empty(), "no empty history entry");
  if (!numbers.empty() && numbers.find(u'@') == std::u16string::npos) {
    const BstrList next = ReadFigReferHistory(NextFigReferHistory(numbers, history));
    fuzzing::Check(next.Count() >= 1 && next.Count() <= kFigReferHistoryLimit, "the history stays bounded");
    fuzzing::Check(next.GetAt(0) == numbers, "the input heads the history");
  }
  return 0;
}

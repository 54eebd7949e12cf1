// fuzz/SearchRegionsFuzz.cpp - the search source and the excluded regions of a document.
//
// Fields: 0 switches (bits of its first byte), 1 the text before the caret,
// 2 the text after it, 3 the user's free-string list (the built-in list when
// the field is absent). Builds the search source, finds and blanks the
// regions of the whole text, and names the region at the caret, checking
// what the drives rely on: lengths kept, regions inside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/strings/BstrList.h"
#include "foundation/strings/Int64List.h"
#include "fuzz/FuzzInput.h"
#include "recognition/regions/ExcludeRegions.h"
#include "recognition/regions/SearchSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const unsigned bits = in.Byte(0);
  const std::u16string before = in.Text(1);
  const std::u16string after = in.Text(2);

  SearchSourceSettings source;
  source.SourceSplitShosaiSetsumei = bits & 1;
  source.SourceSplitJissiKeitai = bits & 2;
  source.SourceSplitShoruimei = bits & 4;
  source.BackSourceDetect = bits & 8;
  const std::u16string src = SplitSearchSource(source, before, after);
  const std::u16string pad(kSearchSourcePad, u' ');
  const std::size_t marker = src.find(kCaretMarker);
  fuzzing::Check(src.size() >= 2 * pad.size() && src.starts_with(pad) && src.ends_with(pad),
                 "the search source has its blanks at either end");
  fuzzing::Check(marker != std::u16string::npos && src[marker + std::u16string_view(kCaretMarker).size()] == u'\r',
                 "the caret marker is followed by a CR");
  const std::u16string beforePart = src.substr(marker + std::u16string_view(kCaretMarker).size() + 1,
                                               src.size() - pad.size() - marker - std::u16string_view(kCaretMarker).size() - 1);
  fuzzing::Check(before.ends_with(beforePart), "the before-part is the end of the text before the caret");

  ExcludeRegionSettings regions;
  regions.ExcludeGansho = bits & 16;
  regions.ExcludeBeforeClaim = bits & 32;
  regions.ExcludeFreeStr = bits & 64;
  if (in.FieldCount() > 3) regions.FreeStrCont = in.Text(3);

  std::u16string text = before + after;
  const std::size_t length = text.size();
  Int64List starts;
  Int64List lengths;
  BstrList names;
  GetExcludeRegions(regions, text, starts, lengths, names);
  fuzzing::Check(text.size() == length, "blanking keeps the text's length");
  fuzzing::Check(starts.Count() == lengths.Count() && names.Count() == starts.Count(),
                 "the three region lists stay parallel");
  for (std::int64_t i = 0; i < starts.Count(); ++i) {
    fuzzing::Check(starts.At(i) >= 0 && lengths.At(i) >= 0 &&
                       starts.At(i) + lengths.At(i) <= static_cast<std::int64_t>(length),
                   "a region lies inside the text");
  }

  std::u16string left = before;
  std::u16string right = after;
  (void)GetExcludeRegionAtCaret(regions, left, right);
  fuzzing::Check(left.size() == before.size() && right.size() == after.size(),
                 "the texts around the caret keep their lengths");
  return 0;
}

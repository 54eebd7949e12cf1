/*
 * Fills, empties and joins three public strings without checking them. Concat and Wrap use only
 * First and Second; Third matters just to SameSecondAndThird.
 */
#include "foundation/strings/BstrTriple.h"

void BstrTriple::Clear() {
  First.clear();
  Second.clear();
  Third.clear();
}

void BstrTriple::Set(std::u16string_view first, std::u16string_view second, std::u16string_view third) {
  // The parts are assigned in turn, so no argument may view a part overwritten before it is read.
  First.assign(first);
  Second.assign(second);
  Third.assign(third);
}

std::u16string BstrTriple::Concat() const { return First + Second; }

std::u16string BstrTriple::Wrap(std::u16string_view text) const {
  std::u16string result = First;
  result.append(text);
  result.append(Second);
  return result;
}

bool BstrTriple::SameSecondAndThird() const { return Second == Third; }

/*
 * Overwrites the three fields together, without comparing begin with end.
 */
#include "foundation/strings/MatchRec.h"

void MatchRec::Set(std::int64_t begin, std::int64_t end, std::u16string_view text) {
  Begin = begin;
  End = end;
  Text.assign(text);
}

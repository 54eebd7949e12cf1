// claims/ClaimRec.h - one claim block of a document: number, independence, text, title.
#pragma once

#include <cstdint>
#include <string>

// One 【請求項N】 block as the claims model parsed it. Plain value type.
struct ClaimRec {
  // An empty record: Number 0, IndependentOrdinal 0, Text and Title "",
  // HasText false. The lookups of ClaimsDoc answer a missing claim with it.
  ClaimRec() { Clear(); }

  // Back to the empty record.
  void Clear() {
    Number = 0;
    IndependentOrdinal = 0;
    Text.clear();
    HasText = false;
    Title.clear();
  }

  [[nodiscard]] bool GetHasText() const { return HasText; }
  void SetHasText(bool flag) { HasText = flag; }

  int64_t Number;              // N of the heading 【請求項N】
  int64_t IndependentOrdinal;  // rank among the independent claims from 1; 0 when dependent
                               // or when some claim number is repeated in the text
  std::u16string Text;         // what follows the heading, cleaned
  bool HasText;                // Text is not empty
  std::u16string Title;        // invention title extracted from Text
};

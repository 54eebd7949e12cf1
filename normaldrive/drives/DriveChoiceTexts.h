// normaldrive/drives/DriveChoiceTexts.h - the texts of one drive candidate: what to type, its caption, its message template.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// Message of a candidate that is already entered at the caret.
inline constexpr std::int64_t kAlreadyEnteredMessage = 102;

/// What a pair found by the normal or the numeral drive types.
struct PairChoiceTexts {
  std::u16string Plain;        ///< output form without demonstrative
  std::u16string InputText1;   ///< typed first
  std::u16string InputText2;   ///< typed over InputText1 afterwards, or ""
  std::u16string MenuCaption;  ///< InputText2 when set, else InputText1
};

/// The texts of the pair (element, fugou). With `twoTimeInput` and a
/// non-empty `demonstrative`, InputText1 is the plain form and InputText2 the
/// form with the demonstrative ("" when the two are equal, as inside
/// 【符号の説明】); otherwise InputText1 is the form with the demonstrative.
[[nodiscard]] PairChoiceTexts MakePairChoiceTexts(KernelApi& k, std::u16string_view element,
                                                  std::u16string_view fugou, bool inFugouSetsumei,
                                                  std::u16string_view demonstrative,
                                                  bool twoTimeInput);

/// The template list (separator "@^~\#|^@") tplsuc = `successId`,
/// tplerr = 102, sprm1, sprm2, in this order.
[[nodiscard]] std::u16string DriveChoiceTemplate(std::int64_t successId, std::u16string_view sprm1,
                                                 std::u16string_view sprm2);

/// Option\TwoTimeInput of the settings file (default True), read now.
[[nodiscard]] bool ReadTwoTimeInput(KernelApi& k);

// recognition/commands/EdeParameterTexts.h - what the EDE parameter dialogs tell about each parameter.
#pragma once

#include <cstdint>
#include <string>

/// One EDE parameter as its editor presents it.
struct EdeParameterInfo {
  std::u16string Name;          ///< "Guard", "NotElm", "NotElmAfter", "NotFugouButElm"
  std::u16string Explanation;   ///< the text of field 215
  std::u16string DefaultValue;  ///< the value 初期値に戻す puts back
  std::int64_t HelpTopic = 0;
};

/// The introduction that opens the explanations of Guard, NotElm and NotElmAfter.
[[nodiscard]] std::u16string EdeIntroduction();

[[nodiscard]] EdeParameterInfo GuardParameterInfo();
[[nodiscard]] EdeParameterInfo NotElmParameterInfo();
[[nodiscard]] EdeParameterInfo NotElmAfterParameterInfo();
[[nodiscard]] EdeParameterInfo NotFugouButElmParameterInfo();

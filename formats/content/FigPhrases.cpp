// formats/content/FigPhrases.cpp - figure number, noun phrase and が示され phrase.
#include "formats/content/FigPhrases.h"

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

std::u16string FillFigPhrases(std::u16string_view description, std::u16string_view heading,
                              std::u16string_view format) {
  std::u16string text(format);
  ReplaceAll(text, kFigNumberPlaceholder, LeadingDigitsAnyWidth(heading));
  text = ReplaceAllWaveDash(kFigNounPlaceholder, FigPhraseCopulaVariants(description), text);
  text = ReplaceAllWaveDash(kFigShownPlaceholder, FigPhraseVerbVariants(description), text);
  return text;
}

std::u16string FigPhraseCopulaVariants(std::u16string_view description) {
  std::u16string_view text = description;
  if (text.ends_with(u"。")) text.remove_suffix(1);
  if (text.ends_with(u"である")) text.remove_suffix(3);
  return std::u16string(text);
}

std::u16string FigPhraseVerbVariants(std::u16string_view description) {
  std::u16string text(description);
  for (std::u16string_view verb : {u"を示す", u"を示した", u"を説明する", u"を説明した"})
    text = LeftOfFirst(text, verb);
  if (text == description) text = FigPhraseCopulaVariants(description);
  return text + u"が示され";
}

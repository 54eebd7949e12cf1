// Tests of the figure placeholders and the two description phrases.
#include "formats/content/FigPhrases.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Both phrases come from one description. The noun phrase only loses a closing である or 。, so
// 装置の構成を示すブロック図である。 keeps everything up to ブロック図. The other phrase is cut before を and its verb
// and gets が示され, giving 装置の構成が示され. Without such a verb, が示され follows the whole noun phrase, and an
// empty description still yields が示され alone.
TEST(FigPhrases, NounAndShownPhrases) {
  const struct {
    const char* description;
    const char* noun;
    const char* shown;
  } cases[] = {
      {"装置の構成を示すブロック図である。", "装置の構成を示すブロック図", "装置の構成が示され"},
      {"本発明の一実施形態に係る装置の斜視図である。", "本発明の一実施形態に係る装置の斜視図",
       "本発明の一実施形態に係る装置の斜視図が示され"},
      {"制御の流れを説明したフローチャート", "制御の流れを説明したフローチャート", "制御の流れが示され"},
      {"装置の正面図。", "装置の正面図", "装置の正面図が示され"},  // only the 。 goes
      {"処理を説明する図であり、構成を示す図である。", "処理を説明する図であり、構成を示す図",
       "処理が示され"},  // cut before whichever verb comes first
      {"構成を示した図", "構成を示した図", "構成が示され"},
      {"である。", "", "が示され"},
      {"。", "", "が示され"},
      {"", "", "が示され"},
      {"正面図である", "正面図", "正面図が示され"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(S(FigPhraseCopulaVariants(U(c.description))), c.noun);
    EXPECT_EQ(S(FigPhraseVerbVariants(U(c.description))), c.shown);
  }
}

// <fn> takes the digits of the heading in their own width, or nothing if there are none. The
// phrase placeholders are recognised with either form of the wave character, and text without
// placeholders passes through unchanged.
TEST(FigPhrases, FillFigPhrases) {
  const struct {
    const char* label;
    const char* description;
    const char* heading;
    const char* format;
    const char* filled;
  } cases[] = {
      {"full-width number, wave dash", "装置の構成を示すブロック図である。", "【図１２】",
       "図<fn>は、<〜図>である。図<fn>には、<〜が示され>ている。",
       "図１２は、装置の構成を示すブロック図である。図１２には、装置の構成が示されている。"},
      {"half-width number, full-width tilde", "制御の流れを説明したフローチャート", "【図12】",
       "図<fn>：<～図>／<～が示され>る", "図12：制御の流れを説明したフローチャート／制御の流れが示される"},
      {"no placeholder", "装置の斜視図である。", "【図１】", "【図面の簡単な説明】", "【図面の簡単な説明】"},
      {"a heading without digits", "正面図", "【図】", "図<fn>に<〜図>", "図に正面図"},
      {"an empty description", "", "【図３】", "<〜図>/<〜が示され>", "/が示され"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(S(FillFigPhrases(U(c.description), U(c.heading), U(c.format))), c.filled);
  }
}

}  // namespace

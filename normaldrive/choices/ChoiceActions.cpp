/*
 * Turns the parameter list of a picked menu item into typing or events, one independent function
 * for each kind of pick, with the texts taken from the list by key.
 */
#include "normaldrive/choices/ChoiceActions.h"

#include <string>

#include "kernel/api/KernelApi.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "services/typing/ChoiceTyping.h"
#include "normaldrive/choices/ParagraphReplace.h"

void HandleDriveChoiceSelected(KernelApi& k, const CParamList& params) {
  TypeWithAutoSuperSubScript(k, params.GetValue(u"InputText1"), params.GetValue(u"InputText2"),
                             params.GetValue(u"SBar"), StrToInt(params.GetValue(u"DT")));
}

void HandleChoiceTemplateSelected(KernelApi& k, const CParamList& params) {
  const std::u16string input = params.GetValue(u"InputString");
  TypeInputString(k, input, params.GetValue(u"SBar"));
  // Without this key the pick changes only the place at the caret; the rest of the paragraph
  // follows after the typing.
  if (params.GetValue(u"GlobalReplaceTarget") == u"CurParagraph") {
    ReplaceInCurrentParagraph(k, k.GetSelText(), input, static_cast<std::int64_t>(input.size()));
  }
}

void HandleSearchListSelected(KernelApi& k, const CParamList& params) {
  const std::u16string findStr = params.GetValue(u"FindStr");
  // The flag is a VARIANT_BOOL, so true is -1.
  k.Fire_FindWindow(findStr, findStr.empty() ? 0 : -1);
  const std::u16string sbar = params.GetValue(u"SBar");
  if (!sbar.empty()) k.Fire_StatusBarOut(sbar, -1);
}

// doctools/numerals/SlideToolStart.cpp - the guard, the empty-document refusal and the scope question of the slide tools.
#include "doctools/numerals/SlideToolStart.h"

#include <string>

#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SelScopePrompt.h"
#include "kernel/api/KernelApi.h"
#include "services/revisions/DeletedRevisionGuard.h"

// Puts three gates before a slide tool, each ending the run with nullopt: the deleted-text guard,
// the empty-document test and a cancelled scope question. The document is first read after the
// guard has passed. The noun and `marking` build the wording: 番号 with `marking` gives 番号のマークが中止.
// Without a selection the answer is false and nothing is asked.
std::optional<bool> StartSlideTool(KernelApi& k, std::u16string_view noun, bool marking,
                                   std::u16string_view emptyMessage, std::int64_t topic) {
  const std::u16string n(noun);
  if (!CheckDeletedTextHidden(k, n + (marking ? u"のマークが中止" : u"のスライド置換えが中止"),
                              n + (marking ? u"のマークが" : u"の置換えが"), u"操作")) {
    return std::nullopt;
  }
  // Word keeps a final paragraph mark even in an empty document, so emptiness shows as one
  // character.
  if (k.GetWholeText().size() == 1) {
    std::u16string text(emptyMessage);
    ReplaceAll(text, u"^", marking ? u"マーク" : u"スライド置換え");
    std::optional<CCustomMessageBox> storage;
    MakeDialogMessageBox(k.GetHelpFilePath(), storage).ShowInfoText(text);
    return std::nullopt;
  }
  if (k.GetSelText().empty()) return false;
  SelScopePrompt scope;
  if (marking) {
    scope.SetTexts(n + u"のマーク", n + u"をマークします", n + u"のマークを中止");
  } else {
    scope.SetTexts(n + u"の置換え", n + u"を置き換えます", n + u"の置換えを中止");
  }
  scope.SetHelp(k.GetHelpFilePath(), topic);
  scope.Ask();
  if (scope.Cancelled()) return std::nullopt;
  return scope.SelectionOnly();
}

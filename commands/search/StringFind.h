// commands/search/StringFind.h - string search: drive code 106 and the command "sf".
//
// Asks for a plain text or a regular expression in dialog 247 (offering the
// last fifteen search texts), records it at the top of the history and
// publishes the hits in the whole document as a pop-up menu. Picking a hit
// comes back as action code 2023, which moves the caret onto it.
#pragma once

#include <cstdint>
#include <string>

class KernelApi;

/// The whole search: a selection of 1 to 49 characters is the dialog's
/// initial text; after 検索 with a non-empty text the history is updated and
/// saved and the hit menu published. Cancel leaves the Result object and the
/// settings file as they were; 検索 with an empty text only empties the menu.
void StringFind(KernelApi& k);

/// Publishes the hit menu of `text` (not empty) in the whole text, replacing
/// the Result's menu. `position` counts the top-level positions used so far
/// and grows by one (the not-found item takes its group line from it).
/// Hits 1 to 25 stand at the top level, each further 25 in a nested pop-up
/// "次の一覧(&N)"; at most 100 are listed, then "これ以上は表示できません";
/// the deepest level ends with the total "検索総数は@個です". Without a hit the
/// menu is one disabled "… は見つかりません" item. A regular expression whose
/// search the library stopped says so in that last item instead of claiming
/// a total or that nothing is there.
void ShowFindResultMenu(KernelApi& k, const std::u16string& text, bool isRegex,
                        std::int64_t& position);

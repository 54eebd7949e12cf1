// recognition/commands/NounPhraseMarking.cpp - the walk over the found phrases.
#include "recognition/commands/NounPhraseMarking.h"

#include <optional>
#include <vector>

#include "recognition/snapshot/PatternSnapshot.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/frame/CommandLog.h"
#include "recognition/ede/EdeNounPhraseFinder.h"

namespace {

// Turns the finder's phrase positions into highlights in the document. Patterns and selection come
// from the kernel, the phrases are searched in the selected text alone, and their End offsets,
// which count from the start of the selection, become relative moves. The undo record encloses the
// moves and the highlighting, not the search or the messages.
constexpr std::int32_t kYellow = 7;

void ShowInfo(KernelApi& k, std::u16string_view text) {
  // Declared ahead of the call because it is the place handed over for the box, and it has to live
  // until the text has been shown.
  std::optional<CCustomMessageBox> storage;
  MakeDialogMessageBox(k.GetHelpFilePath(), storage).ShowInfoText(text);
}

}  // namespace

void MarkNounPhrases(KernelApi& k) {
  EdePatternSet patterns;
  LoadPatternsFromMPattern(k, patterns);
  EdeNounPhraseFinder finder;
  finder.SetPatterns(patterns);
  InternalLog log = MakeCommandLog(k);
  finder.SetLog(&log);

  const auto left = static_cast<std::int32_t>(k.GetSelEndLeft().size());
  const std::u16string selected = k.GetSelText();
  const auto selectedLength = static_cast<std::int32_t>(selected.size());
  if (selected.empty()) {
    ShowInfo(k, u"選択範囲を指定して下さい。");
    return;
  }
  const std::int64_t n = finder.FindNounPhrases(selected);
  if (n == 0) {
    ShowInfo(k, u"選択範囲から、名詞的な語句を１つも検出できませんでした。");
    return;
  }
  const std::vector<EdeNounPhrase> phrases = finder.GetResultList();
  if (!phrases.empty()) {
    k.UndoRecordStart(u"vn入力[名詞的な語句のマーク]");
    k.Fire_SelectionHome();
    // With 30 units up to the selection's end and 10 selected, the walk starts 20 units into the
    // text.
    k.Fire_SelectionExpand(0, left - selectedLength);
    std::int64_t previousEnd = 0;
    for (const EdeNounPhrase& p : phrases) {
      // The second argument is the distance from the preceding phrase's end, the first the
      // phrase's length: ends 4 and 9 with lengths 2 and 3 give (2, 4) and (3, 5).
      k.Fire_SelectionExpand(static_cast<std::int32_t>(p.Phrase.size()),
                             static_cast<std::int32_t>(p.End - previousEnd));
      k.Fire_HighLight(kYellow);
      previousEnd = p.End;
    }
    k.UndoRecordEnd();
  }
  std::u16string message = u"選択範囲から@C個の名詞的な語句を検出し、黄色の蛍光ペンでマークしました。";
  ReplaceAll(message, u"@C", IntToStr(n));
  ShowInfo(k, message);
}

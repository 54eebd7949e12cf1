// doctools/paragraphs/ParagraphNumberInsertion.cpp - a placeholder number line before every paragraph that has none.
#include "doctools/paragraphs/ParagraphNumberInsertion.h"

#include <string>

#include "doctools/paragraphs/ParagraphWalk.h"
#include "doctools/paragraphs/ToolFrame.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/DriveLog.h"
#include "kernel/frame/Messages.h"

namespace {

// Hands the test HasNoNumber and the placeholder line to the shared paragraph walk, then builds
// the report from its outcome. StartParagraphTool must succeed first, since it supplies the scope
// and the paragraphs that the walk, the notes and the final selection use.
constexpr ParagraphToolTexts kTexts{
    {u"文書に何も入力されていない状態では、段落番号の挿入処理を行うことはできません。", u"段落番号の挿入",
     u"段落番号の挿入処理を行います", u"", u"段落番号の挿入処理を中止"},
    u"段落番号を付加しよう",
    u"本当に段落番号を挿入しますか？元に戻すのが困難な場合があります。",
    u"段落番号の挿入"};

bool HasNoNumber(std::u16string_view paragraph) {
  // The length includes the closing mark, so an empty paragraph has size 1. A 【 anywhere in the
  // paragraph rules it out, not just one at its start.
  return paragraph.find(u'【') == std::u16string_view::npos && paragraph.size() > 1;
}

}  // namespace

void InsertParagraphNumbers(KernelApi& k, std::u16string_view numberLine) {
  ScreenUpdatePause screen(k);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const auto run = StartParagraphTool(k, box, screen, kTexts);
  if (!run) return;

  ToolUndoRecord undo(k, u"vn入力[段落番号の挿入]");
  // The line brings its own paragraph mark, so the caret ends in front of the old paragraph text
  // and no step over is needed.
  const WalkOutcome walk = WalkParagraphs(k, run->Scope, run->Paragraphs, HasNoNumber, {numberLine});
  std::u16string report =
      walk.Typed == 0
          ? u"段落ごとに<DOB>としましたが、挿入できませんでした。\r"
            u"例えば、段落の内容に「【」の文字が含まれている場合は、段落番号を挿入しないようになっています。\r\r"
          : u"<DOA>が完了しました。\r段落番号が先頭に挿入された段落の数は、" + IntToStr(walk.Typed) +
                u"個でした。\r"
                u"※この段階では段落番号は振り直していません。この後、必要に応じて段落番号を振り直して下さい。\r";
  report += PartialParagraphNotes(run->Scope, walk, u"段落番号");
  ReplaceAll(report, u"<DOA>", u"段落番号付加");
  ReplaceAll(report, u"<DOB>", u"段落番号を付加しよう");

  // SelectGrown needs characters, not paragraphs: the Japanese line has 8, so 3 paragraphs grow
  // the selection by 24.
  const auto typed = walk.Typed * static_cast<std::int64_t>(numberLine.size());
  DriveLogCount(k, 0, 0, 0, 0, typed);
  SelectGrown(k, run->Scope, typed);
  screen.Resume();
  undo.End();
  box.ShowInfoText(report);
}

void InsertParagraphNumbersJ(KernelApi& k) { InsertParagraphNumbers(k, kJapaneseNumberLine); }
void InsertParagraphNumbersE(KernelApi& k) { InsertParagraphNumbers(k, kEnglishNumberLine); }

// doctools/paragraphs/ParagraphSpaces.cpp - one full-width space at the start of every plain paragraph.
#include "doctools/paragraphs/ParagraphSpaces.h"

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

// Uses the shared paragraph walk with a single full-width space as its text and NeedsSpace as its
// test. The walk's count feeds the report and the grown selection, while the log takes the number
// of paragraphs found, so the two can differ.
constexpr ParagraphToolTexts kTexts{
    {u"文書に何も入力されていない状態では、段落先頭のスペース挿入処理を行うことはできません。",
     u"段落先頭のスペース挿入処理", u"スペース挿入処理を行います", u"", u"スペース挿入処理を中止"},
    u"段落ごとにスペースを挿入しよう",
    u"本当にスペースを段落ごとの先頭に挿入しますか？元に戻すのが困難な場合があります。",
    u"スペースの段落ごとの挿入"};

bool NeedsSpace(std::u16string_view paragraph) {
  // The size test stands before front(), which needs a non-empty view, and also drops a paragraph
  // that is just its mark.
  return paragraph.find(u'【') == std::u16string_view::npos && paragraph.size() > 1 &&
         paragraph.front() != u' ' && paragraph.front() != u'\u3000';
}

}  // namespace

void InsertParagraphSpaces(KernelApi& k) {
  ScreenUpdatePause screen(k);
  CCustomMessageBox box;
  InitMessageBox(k, box);
  const auto run = StartParagraphTool(k, box, screen, kTexts);
  if (!run) return;

  ToolUndoRecord undo(k, u"vn入力[段落先頭にスペース]");
  // The flag true steps over the old first character after typing. With paragraphs at 0 and 12 the
  // second move is therefore 11, not 12.
  const WalkOutcome walk = WalkParagraphs(k, run->Scope, run->Paragraphs, NeedsSpace, {u"\u3000", true});
  std::u16string report =
      walk.Typed == 0
          ? u"段落ごとに<DOB>としましたが、挿入できませんでした。\r"
            u"例えば、既に先頭にスペースが挿入されていたり、段落の内容に「【」の文字が含まれている場合は、"
            u"スペースを挿入しないようになっています。\r\r"
          : u"<DOA>が完了しました。\rスペースが先頭に挿入された段落の数は、" + IntToStr(walk.Typed) +
                u"個でした。\r\r";
  report += PartialParagraphNotes(run->Scope, walk, u"スペース");
  ReplaceAll(report, u"<DOA>", u"スペース挿入");
  ReplaceAll(report, u"<DOB>", u"スペースを挿入しよう");

  DriveLogCount(k, 0, 0, 0, 0, static_cast<std::int64_t>(run->Paragraphs.size()));
  // One character is typed per paragraph, so Typed is also the growth in characters.
  SelectGrown(k, run->Scope, walk.Typed);
  screen.Resume();
  undo.End();
  box.ShowInfo(report, u"スペース挿入");
}

// numeraltable/commands/SimpleFugouhyou.h - the command "ft": the simple numeral table as a report document.
//
// The kernel cannot edit Word: it prepares the document's text, runs one
// report run per part (FugouhyouReport.h), and the Word side builds the
// report from the events. Entries: the command "ft", menu action 2004, tool
// code 81 and button 3 of the options dialog.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/api/KernelApi.h"

/// Caption of the command's message boxes and of its scope question.
inline constexpr char16_t kSimpleTableCaption[] = u"簡易符号表の作成";
/// Help topic of the command.
inline constexpr std::int64_t kSimpleTableHelpTopic = 10366;

/// What the runs of one command found, for its closing message.
struct SimpleTableTotals {
  std::int64_t Entries = 0;      ///< entries of every run, disabled and numeral-only ones included
  std::int64_t NumeralOnly = 0;  ///< numeral-only lines of an unsplit run
  bool ShijigoFound = false;     ///< a run marked a demonstrative
  std::uint32_t ElapsedMs = 0;   ///< from the start of the work to its end
};

/// The elapsed time as seconds with one decimal, cut (not rounded): 12345 ms
/// gives "12.3", 45 ms "0.0", 1000 ms "1.0".
[[nodiscard]] std::u16string ElapsedSecondsText(std::uint32_t milliseconds);

/// The closing message: "簡易符号表の作成が終了しました。", the entries
/// found, the numeral-only lines when there are any, the seconds and, when a
/// demonstrative was marked, the note on the pink marks; each line ends in CR.
[[nodiscard]] std::u16string SimpleTableSummary(const SimpleTableTotals& totals);

/// The command. In order: the deleted-revision guard ("符号表の作成処理が中止",
/// "符号表を作成", "操作"); an empty document is refused with a message; the
/// excluded regions of the whole text are blanked; with a selection, the
/// scope question (Cancel ends); ScreenUpdate(false) and the start time; the
/// text (the selection as it is, or the blanked whole text) with its cited
/// numbers masked (TableText.h); the options of the settings file. When the
/// options split the text, the headings are searched first: a pattern that
/// does not compile, or a search the regular-expression library stopped,
/// is told to the user and ends the command (screen updating back on), since
/// a split made of it would be wrong. With DetectWordFugou the kernel's
/// patterns take the word guard (WordFugouPatterns.h). Then one report run
/// over the whole text, or, with headings found, one per part, titled by its
/// first line (with BlankFugouOut the user is asked first whether each part
/// gets numeral-only lines). Every run is told whether the text is the
/// selection. When any run found entries: FTFinish with the jump records of
/// all runs joined (or "【】" when there are none), UndoRecordEnd,
/// ScreenUpdate(true) and the summary; otherwise ScreenUpdate(true) and the
/// message that no numeral was found.
void CreateSimpleFugouhyou(KernelApi& k);

// doctools/numerals/FugouReplace.h - the numeral slide replacement ("frep", Tools 33) and marking ("fm", Tools 34).
//
// When an element is inserted into a description under way, the
// reference numerals (符号) of a range often have to move by a fixed amount:
// 10 to 30 become 15 to 35. The command asks for the scope and the range
// (dialog 220), finds every numeral group the element-name engine certifies,
// splits groups into single numerals and runs the slide-and-mark pass on
// them, inside one undo record.
//
//   FugouReplace(k, 0);   // slide replacement
//   FugouReplace(k, 1);   // marking
#pragma once

#include <cstdint>

class KernelApi;

/// The command: the deleted-revision guard, the empty-document refusal, the
/// scope question when something is selected, [Option_FugouReplace]
/// HighLight (default True) and HighLightOutRange (default 3) for dialog 220,
/// both written back after a confirmed replacement only, then the run in the
/// undo record "vn入力[符号の置き換え]" (mode 0) or "vn入力[符号のマーク]"
/// (mode 1). Any other mode is taken as 1 (marking changes no text).
void FugouReplace(KernelApi& k, int mode);

/// The run: reads the whole text, the caret and (selectionOnly) the selected
/// text, searches the framed source with its excluded regions blanked, drops
/// claim, figure and paragraph numbers, keeps what the element-name engine
/// certifies, splits groups by the pattern object's FugouMatchPtn and hands
/// the numerals to the slide-and-mark pass. Status texts tell the progress
/// every fifth hit looked at. Nothing found: one message and no edit.
void FugouReplaceRun(KernelApi& k, bool selectionOnly, bool allNumbers, std::int64_t from,
                     std::int64_t to, std::int64_t increment, bool highlight, std::int64_t outRangeMode);

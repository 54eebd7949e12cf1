// doctools/numerals/NumReplace.h - the numbered-item slide replacement ("nr", Tools 31) and marking ("nm", Tools 32).
//
// Claims, figures, embodiments and the like are numbered in running text
// (請求項３, 図２, 第２実施形態). When one is inserted, the later numbers of
// that kind must move. The command asks for a number string that describes
// the items (dialog 221, 請求項○), then for the range and the increment
// (dialog 220, with Back to dialog 221), finds the items, also groups such
// as 請求項１〜３のいずれか一項, and runs the slide-and-mark pass on their
// numbers.
//
//   NumReplace(k, 0);   // slide replacement
//   NumReplace(k, 1);   // marking
#pragma once

#include <cstdint>
#include <string>

class KernelApi;
struct SlideKind;

/// The command: the deleted-revision guard, the empty-document refusal, the
/// scope question when something is selected, then dialogs 221 and 220 in a
/// loop (Back returns to 221 with the string just entered). A confirmed
/// replacement writes [Option_NumReplace] HighLight, HighLightOutRange and
/// LastRepStr; a confirmed marking writes only LastMarkStr. Any mode other
/// than 0 is taken as 1 (marking changes no text).
void NumReplace(KernelApi& k, int mode);

/// The run: finds every match of `itemPattern` in the whole text (or the
/// selection), with excluded regions blanked, takes each number inside an
/// item as a NumText and hands them to the slide-and-mark pass. The undo
/// record "vn入力[番号の置き換え]" is opened once the conflict question is
/// past and closed after the passes. Nothing found: one message and no edit.
void NumReplaceRun(KernelApi& k, const std::u16string& itemPattern, const std::u16string& numberString,
                   bool selectionOnly, bool allNumbers, std::int64_t from, std::int64_t to,
                   std::int64_t increment, bool highlight, std::int64_t outRangeMode);

/// The numbered items' kind: a number is a decimal integer of at most
/// kMaxNumeralDigits digits of either width (nothing else, so うち３ has no
/// value); it is retyped whole, in full width when any of its characters is;
/// the wording names 番号 and the number string.
[[nodiscard]] SlideKind NumberedItemSlideKind(KernelApi& k, const std::u16string& numberString);

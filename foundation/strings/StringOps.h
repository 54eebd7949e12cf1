// foundation/strings/StringOps.h - cutting, searching, replacing and trimming UTF-16 texts.
//
// The string layer of the kernel: every subsystem cuts, searches, replaces and
// trims its texts through these free functions. They hold no state.
//
// Conventions shared by every function here:
//  - Positions, lengths and counts are UTF-16 code units; a character outside
//    the Basic Multilingual Plane counts as two.
//  - `Mid` takes a 1-BASED start; a length of 0 means "up to the end".
//  - `InStr` returns a 0-BASED position, -1 when the text does not occur.
//  - The split operations (`LeftOfFirst` ...) give the WHOLE text back when the
//    separator does not occur.
//  - Replacement goes left to right, never overlaps, never rescans what it
//    inserted, and replaces nothing for an empty find text.
//  - An empty text is a valid input everywhere; no function fails on its
//    inputs (out-of-range starts and counts are clipped). Texts hold no U+0000;
//    one that does is handled as an ordinary code unit.
//  - Only std::bad_alloc can escape; the in/out string then keeps its value.
//
// Example:
//   std::u16string t = u"図1と図1";
//   ReplaceAll(t, u"図", u"【図") == 2;       // t == u"【図1と【図1"
//   Mid(u"abcde", 2, 0) == u"bcde";
//   InStr(u"abcabc", u"ca") == 2;
//   RightOfLast(u"a\\b\\c", u"\\") == u"c";
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---- Cutting (each returns a new string) -------------------------------------

/// The `length` code units from the 1-based position `start`. A length of 0, or
/// one that reaches past the end, means up to the end of the text. A start
/// above the length gives ""; a start below 1 begins the result at position 1
/// while its end stays at start + length - 1 ("" when that end is below 1).
/// Start + length never overflows: a huge length simply means "to the end".
/// Mid(u"abcde", -1, 4) == u"ab"; Mid(u"abcde", 6, 1) == u"".
[[nodiscard]] std::u16string Mid(std::u16string_view text, std::int64_t start,
                                 std::uint64_t length);

/// The first n code units: "" for n = 0, the whole text when n >= length.
[[nodiscard]] std::u16string Left(std::u16string_view text, std::uint64_t n);

/// Left for a text that is shown or typed: one code unit fewer when the cut
/// would keep the first half of a surrogate pair without its second.
/// LeftWhole(u"ab𠀋c", 3) == u"ab".
[[nodiscard]] std::u16string LeftWhole(std::u16string_view text, std::uint64_t n);

/// The last n code units: "" for n = 0, the whole text when n >= length.
[[nodiscard]] std::u16string Right(std::u16string_view text, std::uint64_t n);

/// The text without its first n code units: the whole text for n = 0, "" when
/// n >= length.
[[nodiscard]] std::u16string DropLeft(std::u16string_view text, std::uint64_t n);

/// The text without its last n code units: the whole text for n = 0, "" when
/// n >= length.
[[nodiscard]] std::u16string DropRight(std::u16string_view text, std::uint64_t n);

// ---- Searching ----------------------------------------------------------------

/// 0-based position of the first occurrence of `find` in `text`, -1 when it
/// does not occur. An empty `find` occurs at 0 of every text, "" included.
[[nodiscard]] std::int64_t InStr(std::u16string_view text, std::u16string_view find);

// ---- Splitting at a separator -----------------------------------------------
// Each returns a new string and gives the WHOLE text when `sep` does not occur.
// An empty separator occurs at the start of the text for the "First" operations
// and at its end for the "Last" operations: LeftOfFirst(t, "") and
// RightOfLast(t, "") give "", RightOfFirst(t, "") and LeftOfLast(t, "") give t.
// The last occurrence is the one that ends furthest right ("aa" in "aaa":
// LeftOfLast gives "a", RightOfLast gives "").

/// The part before the first occurrence of sep ("" when the text begins with it).
[[nodiscard]] std::u16string LeftOfFirst(std::u16string_view text, std::u16string_view sep);
/// The part after the first occurrence of sep ("" when it ends the text).
[[nodiscard]] std::u16string RightOfFirst(std::u16string_view text, std::u16string_view sep);
/// The part before the last occurrence of sep.
[[nodiscard]] std::u16string LeftOfLast(std::u16string_view text, std::u16string_view sep);
/// The part after the last occurrence of sep ("" when the text ends with it).
[[nodiscard]] std::u16string RightOfLast(std::u16string_view text, std::u16string_view sep);

/// Second names of the four operations above, with identical results.
[[nodiscard]] std::u16string LeftOfFirstEx(std::u16string_view text, std::u16string_view sep);
[[nodiscard]] std::u16string RightOfFirstEx(std::u16string_view text, std::u16string_view sep);
[[nodiscard]] std::u16string LeftOfLastEx(std::u16string_view text, std::u16string_view sep);
[[nodiscard]] std::u16string RightOfLastEx(std::u16string_view text, std::u16string_view sep);

// ---- Replacing ------------------------------------------------------------------

/// Replaces every occurrence of `find` in `text` by `replacement`, left to
/// right without overlap, and returns the number of replacements. The
/// replacement is never searched again ("a" -> "aa" in "aa" gives "aaaa", 2).
/// Returns 0 and leaves `text` unchanged when `text` or `find` is empty or
/// `find` does not occur. `find` and `replacement` may view `text` itself.
/// Cost: two passes, one allocation.
std::int64_t ReplaceAll(std::u16string& text, std::u16string_view find,
                        std::u16string_view replacement);

/// A copy of `text` with `find` replaced as by ReplaceAll; when `find` holds
/// the wave dash U+301C, the same find text with every U+301C written as the
/// full-width tilde U+FF5E is then replaced as well. Note the argument order.
[[nodiscard]] std::u16string ReplaceAllWaveDash(std::u16string_view find,
                                                std::u16string_view replacement,
                                                std::u16string_view text);

/// A copy in which each of \ $ ^ ? * + . | { } [ ] ( ) is preceded by a
/// backslash, so that the result matches the text literally as a pattern.
[[nodiscard]] std::u16string RegexEscape(std::u16string_view text);

// ---- Trimming and cleaning (each returns a new string) ---------------------

/// The text without U+0020, U+3000 and CR (U+000D) at its start and its end;
/// such characters inside the text stay. "" when the text holds nothing else.
[[nodiscard]] std::u16string TrimSpaces(std::u16string_view text);

/// The text with every U+3000 and U+0020 removed, then every CR replaced by
/// `crReplacement` (so spaces inside crReplacement survive).
[[nodiscard]] std::u16string RemoveSpacesReplaceCr(std::u16string_view text,
                                                   std::u16string_view crReplacement);

/// RemoveSpacesReplaceCr(text, u"").
[[nodiscard]] std::u16string RemoveSpacesAndCr(std::u16string_view text);

/// The first block of a text: the part before the first form feed, of that the
/// part before the first blank line ("\r\r"), trimmed by TrimSpaces, with every
/// "】\r" replaced by "】" (a heading joined to the text behind it).
[[nodiscard]] std::u16string ExtractFirstBlock(std::u16string_view text);

/// The text with ASCII A-Z made a-z, as MakeLower changes it.
[[nodiscard]] std::u16string Lowered(std::u16string_view text);

// ---- Changing a string in place ----------------------------------------------

/// ASCII A-Z become a-z; every other code unit (full-width letters too) stays.
void MakeLower(std::u16string& text);

/// Reverses the order of the code units (a surrogate pair comes out with its
/// halves swapped; reversing twice restores the text).
void ReverseInPlace(std::u16string& text);

// ---- Other ----------------------------------------------------------------------

/// `text` repeated `count` times; "" when count is 0 or negative.
[[nodiscard]] std::u16string StrRepeat(std::u16string_view text, std::int64_t count);

/// The number of bytes of the text in the ANSI code page (932, Shift_JIS as
/// Windows extends it): two for a full-width character, one for ASCII and
/// half-width katakana; a character the code page cannot hold counts as the
/// bytes of its replacement character. The text is measured up to its first NUL.
[[nodiscard]] std::int64_t AnsiLength(std::u16string_view text);

// recognition/regions/SearchSource.h - the text in which the drives look for earlier elements and numerals.
//
// The search source puts the text after the caret in front of the text
// before it, with a fixed caret marker between and 40 blanks at either end:
//
//   40 blanks | after-part CR (optional) | caret marker | CR | before-part | 40 blanks
//
//   std::u16string src = SplitSearchSource(dotFolder, left, right);
//   std::size_t caret = src.find(kCaretMarker);   // matches behind it lie before the caret
//
// What callers rely on:
//  - the before-part is in document order and ends 40 characters before the
//    end, so its last character is the one just before the caret and the
//    later a match lies, the nearer it is to the caret;
//  - the after-part, when built, begins at index 40 with the character just
//    after the caret;
//  - the marker is always followed by a CR, and preceded by one whenever an
//    after-part was built (even an empty one);
//  - every character of either part has at least 40 characters on each side;
//  - a heading at which a part was cut is not part of it.
#pragma once

#include <string>
#include <string_view>

/// The caret marker between the two parts (20 characters).
inline constexpr char16_t kCaretMarker[] = u"【【【@#/CaretPos/#@】】】";
/// Blanks (U+0020) at either end of the search source.
inline constexpr int kSearchSourcePad = 40;

/// The four switches of section Option that shape the search source.
struct SearchSourceSettings {
  /// Cut at "【発明の詳細な説明】".
  bool SourceSplitShosaiSetsumei = false;
  /// Cut at "【発明の実施の形態】", "【発明を実施するための形態】" and
  /// "【発明を実施するための最良の形態】".
  bool SourceSplitJissiKeitai = false;
  /// Cut at "【書類名】".
  bool SourceSplitShoruimei = false;
  /// Search the text after the caret too.
  bool BackSourceDetect = true;
};

/// The switches from section Option of `dotFolder` + "\vnkt_reg.ini", each
/// at its default when missing; a value other than "True" (in any letter
/// case) reads as false. A missing file gives the defaults. Never writes.
[[nodiscard]] SearchSourceSettings ReadSearchSourceSettings(const std::u16string& dotFolder);

/// The search source of the text before the caret `before` and the text
/// after it `after`. The before-part is `before` from just behind the last
/// occurrence of any chosen heading; the after-part, built only when
/// BackSourceDetect is on and `after` is not empty, is `after` up to the
/// first occurrence of any chosen heading. Cuts apply in the order of the
/// settings' fields, each on what the previous one left.
[[nodiscard]] std::u16string SplitSearchSource(const SearchSourceSettings& settings,
                                               std::u16string_view before,
                                               std::u16string_view after);

/// SplitSearchSource with the settings read from `dotFolder` + "\vnkt_reg.ini".
[[nodiscard]] std::u16string SplitSearchSource(const std::u16string& dotFolder,
                                               std::u16string_view before,
                                               std::u16string_view after);

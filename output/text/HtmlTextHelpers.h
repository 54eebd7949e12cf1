// output/text/HtmlTextHelpers.h - small text functions of the HTML export: tag-tolerant patterns, open decoration tags, relative image paths.
//
// The HTML export works on the document body as HTML text: paragraphs end
// with "<BR>" + CR, underline and italic stand as "<U>".."</U>" and
// "<I>".."</I>", and any other tag may stand between the characters of a
// heading. These functions keep no state and work on UTF-16 code units.
//
//   TagTolerantPattern(u"ab", u"-") == u"a-b"
//   HtmlOpenDecorationTags(u"<I><U>x", 7) == u"<U><I>"
//   MakeRelativeImagePath(u"C:\\patent\\case1", u"C:\\patent\\img\\1.png") == u"..\\img\\1.png"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The characters of `text` in order with `separator` between each two
/// neighbours (not before the first, not after the last); "" for "". A
/// surrogate pair stays one character. Nothing is escaped: callers pass texts
/// without pattern metacharacters. With the separator "(?:<[^>]+>)*" the
/// heading 【図面の簡単な説明】 also matches when tags stand inside it.
[[nodiscard]] std::u16string TagTolerantPattern(std::u16string_view text,
                                                std::u16string_view separator);

/// Whether `openTag` is open at `position` of the HTML text: the first
/// `position` code units (the whole text when it is shorter) hold the opening
/// tag, and its last occurrence there starts after the start of the last
/// occurrence of `closeTag` (or the closing tag does not occur). Letters A-Z
/// compare without regard to case; tags compare as whole strings, so <u> is
/// not found inside <ul>. False for a position of 0 or less and for an empty
/// opening tag.
/// Cost: one backward scan of the prefix, no copy.
[[nodiscard]] bool HtmlTagOpenAt(std::u16string_view text, std::int64_t position,
                                 std::u16string_view openTag, std::u16string_view closeTag);

/// The decoration open at `position`: "", "<U>", "<I>" or "<U><I>" (underline
/// always first), from HtmlTagOpenAt with "<U>"/"</U>" and "<I>"/"</I>".
/// For many positions of one text use DecorationTagIndex instead.
[[nodiscard]] std::u16string HtmlOpenDecorationTags(std::u16string_view text,
                                                    std::int64_t position);

/// The image path to write into an image tag of a page in `folder`: relative
/// to the folder when both share a folder ("fig\1.png", "..\img\1.png"),
/// otherwise the path unchanged (another drive, another network share, an
/// empty folder). Comparison is exact and case-sensitive; a trailing "\" of
/// the folder is ignored. The climb to a common folder never passes the
/// share of a network folder (\\server\share), so an image on another share
/// or server keeps its absolute path. An empty image path gives
/// "(error) Url UnDefined".
[[nodiscard]] std::u16string MakeRelativeImagePath(std::u16string_view folder,
                                                   std::u16string_view imagePath);

/// What an HTML file in code page 932 holds for a character the code page
/// lacks: its numeric character reference "&#N;" (N the decimal code point),
/// which a reader shows as that character; a lone surrogate, which names no
/// character, becomes "?".
[[nodiscard]] std::string AnsiCharacterReference(char32_t code);

/// The length of the part of a Windows path that ".." never leaves when the
/// path is a network path: "\\server\share" (or the whole path when it is
/// shorter); 0 for any other path.
[[nodiscard]] std::size_t NetworkShareRootLength(std::u16string_view path);

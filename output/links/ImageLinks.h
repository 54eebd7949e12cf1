// output/links/ImageLinks.h - image tags after the figure, formula, table and chemical-formula headings.
//
// For each heading kind in the order 【図○】, 【数○】, 【表○】, 【化○】 the
// step finds the heading lines of the working text (a heading may carry tags
// around and inside it, and spaces before its <BR>), takes the image-link
// fragment of the kind (from the image paste engine, or for type 2 from the
// stored answers) and inserts after each heading line its image:
//   【図１】<BR>\r<IMG SRC="image\fig1.png"><BR>\r
// with the path relative to the output folder. 【図○】 is searched only in
// the drawings document when there is one. Headings are compared with their
// tags removed and their digits folded to one width, so 【図1】 finds the
// image the engine calls 【図１】.
//
// The run stops (with its messages) when the user cancels, when a heading has
// no image, when an image has no heading, and when a search of the text is
// stopped by the regular-expression library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"
#include "output/links/ImageLinkSource.h"

struct HtmlRun;

/// The heading kinds handled and, for each, the image-link fragment used (""
/// when the user declined), in the order handled; the generator stores them.
struct ImageLinkRecord {
  BstrList kinds;
  BstrList fragments;
};

/// One heading kind of the image links.
struct HeadingKind {
  std::u16string_view text;        ///< "【図○】"
  std::int64_t engineCode;         ///< the image paste engine's heading code
  std::u16string_view storedKey;   ///< the key of its fragment in section HtmlCreate
};
inline constexpr HeadingKind kHeadingKinds[] = {
    {u"【図○】", 1, u"Mhtxu_RawHtml_Zu"},
    {u"【数○】", 5, u"Mhtxu_RawHtml_Suu"},
    {u"【表○】", 7, u"Mhtxu_RawHtml_Hyou"},
    {u"【化○】", 6, u"Mhtxu_RawHtml_Ka"},
};

/// The pattern of a kind's heading lines: group 1 is the heading with the tags
/// around and inside it, then optional spaces and "<BR>". "○" stands for a
/// number whose first digit is 1-9 or any full-width digit, followed by
/// anything but a 【 outside a tag up to the closing character. Its cost is
/// linear in the distance to the next 【, however many tags stand between.
[[nodiscard]] std::u16string HeadingLinePattern(std::u16string_view kindText);

/// Inserts the image tags into `text` and fills `record`. `outputPath` is the
/// file the export writes (its folder is the base of the relative paths and
/// the engine's start folder); `source` is asked once per kind that the user
/// wants linked (types 0 and 1). True: the run goes on; false: the run stops,
/// its messages shown (the text is then to be dropped).
/// Cost: linear in the text per kind, apart from the searches themselves.
bool InsertImageLinks(HtmlRun& run, std::u16string& text, std::u16string_view outputPath,
                      const ImageLinkSource& source, ImageLinkRecord& record);

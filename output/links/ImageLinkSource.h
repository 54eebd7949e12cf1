// output/links/ImageLinkSource.h - where the image links of one heading kind come from.
//
// The image links of the HTML export are chosen by the user with the image
// paste engine in its generator mode: a series, image-link mode, the output
// folder as the start folder, the heading kind fixed, absolute image paths,
// no page file and no closing messages. The export sees the engine only
// through this function type, so the steps can be run with a stand-in.
//
// The real source calls the engine as
//   PasteImageFiles(series true, htmlMode true, request.startFolder,
//                   fromGenerator true, request.headingCode, request.helpFile,
//                   request.helpTopic, pageText out)
// and returns pageText.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// One call of the engine for one heading kind.
struct ImageLinkRequest {
  std::u16string startFolder;    ///< the output folder (the output path before its last "\")
  std::int64_t headingCode = 0;  ///< 1 【図n】, 5 【数n】, 7 【表n】, 6 【化n】 (full-width digits)
  std::u16string helpFile;       ///< the kernel's help file
  std::int64_t helpTopic = 0;    ///< the run's help topic
};

/// Returns the engine's whole image-link page: "<HTML>\n<HEAD></HEAD>\n<BODY>\n",
/// for each image its heading + "<BR>\n" and "<IMG SRC=\"" + absolute path +
/// "\"><BR>\n" (for 【図n】 a first line "【書類名】図面<BR>\n"), then
/// "</BODY>\n</HTML>\n"; or "" when the user cancelled. It may show the
/// engine's dialogs and fire its events; it must not throw except bad_alloc.
using ImageLinkSource = std::function<std::u16string(const ImageLinkRequest&)>;

// figures/paste/ImagePasteEngine.h - pasting figure images, or linking them in an HTML page.
//
// The user picks one image file in the open dialog; the engine works on that
// file alone (single paste) or on every image of its folder (series), numbers
// the images, gives each a header such as 【図１】 and either has the Word side
// paste each picture (event FigInsert) or builds an image-link page:
//
//   PasteImageSeriesCommand(k);                 // "fps": every image of a folder
//   std::u16string page;                        // the HTML export's call:
//   PasteImageFiles(k, true, true, outputFolder, true, 1, help, topic, page);
//
// The choices are kept in the settings section ImagePaste. Everything the
// user must know is shown in message boxes and the status bar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// Help topics of the three commands.
inline constexpr std::int64_t kPasteImagesTopic = 10361;
inline constexpr std::int64_t kPasteImageSeriesTopic = 10362;
inline constexpr std::int64_t kPasteImageSeriesHtmlTopic = 10363;

/// One paste, from the question about a document that already holds text to
/// the closing messages.
///  - `series`: every image of the chosen file's folder (dialog 260), else the
///    chosen file alone (dialog 263).
///  - `htmlMode`: build the image-link page instead of pasting (with series).
///  - `startFolder`: the open dialog starts there when it exists.
///  - `fromGenerator`: the HTML export calls: absolute image paths, no page
///    file, no cancel or closing messages, no log.
///  - `headerCode`: the header fixed by the caller (1, 5, 6, 7), or -1 when
///    the user chooses it.
///  - `pageText`: the page text in image-link mode, "" after a paste and after
///    the series dialog was cancelled; left as it was when the folder choice
///    or the open dialog was cancelled.
/// A picture that the Word side reports it could not insert (its sink's
/// Invoke failed) is logged and announced as not pasted, and when the last
/// picture failed the closing deletion of what follows it is left out, so no
/// character of the user's text is deleted. A page file that cannot be
/// written is reported, and neither the log nor the view question follows.
/// Throws std::bad_alloc.
void PasteImageFiles(KernelApi& k, bool series, bool htmlMode, std::u16string_view startFolder,
                     bool fromGenerator, std::int64_t headerCode, std::u16string_view helpFile,
                     std::int64_t helpTopic, std::u16string& pageText);

/// PasteImageFiles with no start folder, the user's header, not for the
/// generator, and the page text dropped.
void PasteImageFilesWithHelp(KernelApi& k, bool series, bool htmlMode, std::u16string_view helpFile,
                             std::int64_t helpTopic);

/// "fp" (1801), Tools 107: one image.
void PasteImagesCommand(KernelApi& k);
/// "fps" (1802), Tools 108: every image of a folder.
void PasteImageSeriesCommand(KernelApi& k);
/// "fpsh", "fpshtml", "htmlf" (2402), Tools 109: the image-link page of a folder.
void PasteImageSeriesHtmlCommand(KernelApi& k);

// output/mhtml/MhtmlWriter.h - the archive HTML (MHTML) file: the document's HTML, its images and XML side texts.
//
// One writer serves one export. The HTML export fills it and calls Write once:
//
//   MhtmlWriter w;
//   w.SetVersionText(version);
//   w.SetHtmlText(html);
//   w.SetNumeralXml(numeralXml);            // "" when the export has none
//   w.SetSummaryXml(summaryXml);
//   w.SetEdePrm(guard, notElm, notElmAfter, notFugouButElm);
//   w.SetHelp(helpFile, 10372);
//   if (w.Write(path, path, withXml, withXml) != MhtmlWriteResult::Written) ...report...
//
// The file is a MIME multipart/related document, UTF-8 with a byte-order
// mark, every line ended by a lone CR:
//   header (From, Subject, Date with " +0900", the boundary from GetTickCount,
//     X-MimeOLE with the version text);
//   the HTML part: the HTML on one line behind a DOCTYPE, its IMG SRC values
//     rewritten to file:/// URLs, in code page 932 (a character outside it as
//     a numeric character reference), Base64;
//   one image part per distinct image of the IMG tags, in the order of first
//     mention (png, gif, x-ms-bmp, jpeg by extension);
//   with the numeral parts asked for and a numeral XML: the numeral XML, the
//     figure-information file found beside each image, the summary XML;
//   with the parameter part asked for: the element-name parameters as XML;
//   the closing boundary.
// Content-Location headers are RFC 2047 encoded words of the Shift_JIS path,
// at most 43 bytes each, further words on lines that begin with a tab.
//
// The archive is streamed to a temporary file and put in place whole at the
// end: memory holds the HTML and one image block (30720 bytes) at a time,
// never the archive. Inputs are only read: image and figure-information files
// are never changed.
//
// Failures: an image (or figure-information file) that cannot be read is
// reported in the writer's own message box ("Mhtml作成エラー") and the archive
// is not written; a file that cannot be created or written is not reported by
// the writer. In both cases an existing file of that name stays as it was and
// Write says so, for the caller to report.
//
// Not copyable: one writer belongs to one export.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"

class CCustomMessageBox;

/// What Write did.
enum class MhtmlWriteResult {
  Written,          ///< the archive was written whole
  ImageUnreadable,  ///< an input file could not be read; the writer told the user; no archive
  NotWritten,       ///< the file could not be created or written; nobody told the user yet
};

class MhtmlWriter {
 public:
  /// All texts empty, help topic 0.
  MhtmlWriter() { Init(); }
  MhtmlWriter(const MhtmlWriter&) = delete;
  MhtmlWriter& operator=(const MhtmlWriter&) = delete;

  // ---- Filling -------------------------------------------------------------------

  void SetVersionText(std::u16string_view text) { VersionText.assign(text); }
  void SetHtmlText(std::u16string_view text) { HtmlText.assign(text); }
  void SetNumeralXml(std::u16string_view text) { NumeralXml.assign(text); }
  void SetSummaryXml(std::u16string_view text) { SummaryXml.assign(text); }
  /// The four element-name parameters of the parameter part, in this order.
  void SetEdePrm(std::u16string_view guard, std::u16string_view notElm, std::u16string_view notElmAfter,
                 std::u16string_view notFugouButElm);
  /// The help file of the writer's message box and the topic kept with it.
  void SetHelp(std::u16string_view helpFile, std::int64_t topic) {
    HelpFile.assign(helpFile);
    HelpTopic = topic;
  }

  // ---- Writing -------------------------------------------------------------------

  /// Builds the archive and writes it to `outputPath`, created or replaced.
  /// `locationPath` (a full Windows path) names the parts: its folder is the
  /// base of relative image paths and of the XML part names.
  /// `withNumeralParts`: the numeral, figure-information and summary parts may
  /// be added (only when NumeralXml is not empty). `withEdePrmPart`: the
  /// parameter part is added. See MhtmlWriteResult for failures; on any
  /// failure the file at `outputPath` is left as it was.
  MhtmlWriteResult Write(std::u16string_view locationPath, std::u16string_view outputPath,
                         bool withNumeralParts, bool withEdePrmPart);

  // ---- The pieces of the archive (pure; public for the tests) ------------------

  /// "Www Mmm dd hh:mm:ss yyyy +0900" of the local time (GetLocalTime): English
  /// abbreviations, the day right-aligned in two places; " +0900" whatever the
  /// machine's time zone.
  [[nodiscard]] static std::u16string DateText();
  /// "----=_NextPart_varnokemhtml123X456_000_" + eight upper-case hex digits of
  /// the tick count.
  [[nodiscard]] static std::u16string BoundaryText(std::uint32_t tickCount);
  /// Every "\" turned into "/"; nothing else changes.
  [[nodiscard]] static std::u16string PathToFileUrlPath(std::u16string_view path);
  /// The absolute path of an IMG SRC value: unchanged when it starts with a
  /// drive ("X:\") or a backslash; else the folder joined with it after its
  /// leading ".\" and "..\" steps (each "..\" takes the folder's last name, but
  /// never above a drive or a network share \\server\share). An empty value
  /// gives "(error) Url UnDefined".
  [[nodiscard]] static std::u16string ResolveImgSrc(std::u16string_view folder, std::u16string_view value);
  /// folder + "\" + stem + "_fugouinfo" + suffix + ".xml" of the path.
  [[nodiscard]] static std::u16string DocXmlPath(std::u16string_view path, std::u16string_view suffix);
  /// folder + "\" + stem + "_edeprm.xml" of the path.
  [[nodiscard]] static std::u16string EdePrmXmlPath(std::u16string_view path);
  /// The image's folder + "\figinfo_" + its file name with "." as "_" + ".xml".
  [[nodiscard]] static std::u16string FigInfoXmlPath(std::u16string_view imagePath);
  /// "png", "gif", "x-ms-bmp", "jpeg" by the extension (any case), else "".
  [[nodiscard]] static std::u16string ImageSubtype(std::u16string_view imagePath);

  /// Encoded words of the text: chunks of whole characters whose code page 932
  /// form stays within 0.75 * limit bytes, each emitted as continuation (not
  /// for the first) + prefix + Base64 of the chunk + suffix + CR. "" for "".
  [[nodiscard]] static std::u16string EncodeHeaderWords(std::u16string_view text, std::int64_t limit,
                                                        std::u16string_view prefix,
                                                        std::u16string_view suffix,
                                                        std::u16string_view continuation);
  /// "Content-Location: " + the encoded words of "file:" + ("///" or "//") + path.
  [[nodiscard]] static std::u16string ContentLocationHeader(std::u16string_view path, bool threeSlashes);

  /// The HTML part's text: the IMG SRC values rewritten (each tag from
  /// "<IMG SRC=\"" to the first "\">"; a tag without "\">" is left alone),
  /// CR and LF removed, the DOCTYPE in front. Each absolute image path is
  /// appended to `images` unless already there.
  [[nodiscard]] static std::u16string HtmlPartText(std::u16string_view html, std::u16string_view folder,
                                                   BstrList& images);
  /// The text in code page 932; a character outside it becomes "&#N;" (its
  /// code point in decimal), which an HTML reader shows as that character.
  [[nodiscard]] static std::string AnsiWithCharacterReferences(std::u16string_view text);
  /// Base64 lines of 76 characters, each ended by CR, of the text's bytes in
  /// code page 932 (as AnsiWithCharacterReferences) or UTF-8.
  [[nodiscard]] static std::string Base64AnsiLines(std::u16string_view text);
  [[nodiscard]] static std::string Base64Utf8Lines(std::u16string_view text);
  /// The parameter part's XML; the values are escaped (&, <, >).
  [[nodiscard]] std::u16string EdePrmText() const;
  /// The figure-information part's text of a file's bytes: decoded (a mark
  /// gives UTF-8; without one, valid UTF-8 stays UTF-8, anything else is code
  /// page 932), cut at U+0000, its lines joined by LF with one LF after the last.
  [[nodiscard]] static std::u16string FigInfoText(std::string_view bytes);

 private:
  class Sink;

  void Init();
  bool ImagePart(std::u16string_view imagePath, std::u16string_view boundary, Sink& out);
  bool FigInfoPart(std::u16string_view imagePath, std::u16string_view boundary, Sink& out);
  void MakeMessageBox(std::u16string_view path);

  std::u16string VersionText;
  std::u16string HtmlText;
  std::u16string NumeralXml;
  std::u16string SummaryXml;
  std::u16string Guard;
  std::u16string NotElm;
  std::u16string NotElmAfter;
  std::u16string NotFugouButElm;
  std::u16string HelpFile;
  std::int64_t HelpTopic = 0;
};

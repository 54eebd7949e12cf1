// numeraltable/commands/FugouhyouXml.h - the numeral table as an XML file beside the document, or as a text.
//
// The command "ftxml"/"ftx" (and tool 114) writes <DocName>_fugouinfo.xml
// into the document's folder. The HTML export takes the same text without a
// file, for the whole document and for its abstract:
//
//   std::u16string whole, abstract;
//   CreateFugouhyouXmlFromHtml(k, kFugouXmlText, whole);
//   CreateFugouhyouXml(k, kFugouXmlText, abstract, /*abstractOnly=*/1);
//   // a refused run leaves the string as the caller set it
//
// The text is the numeral table of FugouTableBuilder::XmlText (TableFiles.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "kernel/api/KernelApi.h"

/// Mode of CreateFugouhyouXml: the text into `result`, no question of its
/// own and no file (for the HTML export).
inline constexpr std::uint8_t kFugouXmlText = 0;
/// Mode of CreateFugouhyouXml: the command (scope, file name, the file, the
/// offer to open it).
inline constexpr std::uint8_t kFugouXmlFile = 1;

/// Caption of the XML run's refusals.
inline constexpr char16_t kFugouXmlCaption[] = u"符号表XMLの作成";
/// Help topic of the XML run.
inline constexpr std::int64_t kFugouXmlHelpTopic = 10373;

/// The run (SavedTableRun.h): refuses an unsaved document
/// ("簡易符号表XML作成は、…") and an empty one, stops at the deleted-revision
/// guard and, unless only a selection is used, at a break in the paragraph
/// numbers; each shows its own message.
///  - mode kFugouXmlText: the table of the whole text (with abstractOnly not
///    0: of the abstract only, "" when the document has none) goes into
///    `result` as XmlTextJoined (LF between lines); after a refusal `result`
///    is untouched.
///  - any other mode: with a selection, the scope question; the file name
///    (DocName without .doc/.docx + "_fugouinfo.xml" offered); the file
///    (UTF-8 with byte-order mark, CR LF); "符号表XMLファイルを作成しました。
///    実際に閲覧しますか？" (Yes opens it with the shell) and
///    "符号表XML作成処理が終了しました。". A file that cannot be written is
///    reported as such instead. `result` is not touched.
void CreateFugouhyouXml(KernelApi& k, std::uint8_t mode, std::u16string& result, std::uint8_t abstractOnly);

/// CreateFugouhyouXml(k, mode, result, 0): the whole document or selection.
void CreateFugouhyouXmlFromHtml(KernelApi& k, std::uint8_t mode, std::u16string& result);

/// The command "ftxml"/"ftx" and tool 114: the file form.
void CreateFugouhyouXmlCommand(KernelApi& k);

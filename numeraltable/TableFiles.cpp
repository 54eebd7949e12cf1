// numeraltable/TableFiles.cpp - the lines of the XML file and of the sortable HTML page.
#include "foundation/store/TextFile.h"
#include "foundation/strings/MarkupText.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/Width.h"
#include "numeraltable/FugouTableBuilder.h"

namespace {

// The page loads the published files from the jQuery CDN; the browser refuses
// a file whose digest differs. jQuery UI's minified file was published in two
// builds (the CDN's and the npm packages'); the page accepts either.
constexpr char16_t kJQueryLine[] =
    u"<script type=\"text/javascript\" src=\"https://code.jquery.com/jquery-3.3.1.min.js\" "
    u"integrity=\"sha256-FgpCb/KJQlLNfOu91ta32o/NMZxltwRo8QtmkMRdAu8=\" crossorigin=\"anonymous\"></script>";
// Has to be loaded after jQuery, because jQuery UI attaches itself to the jQuery object. A change
// of version in the address needs new digests too, or the browser refuses the file.
constexpr char16_t kJQueryUiLine[] =
    u"<script type=\"text/javascript\" src=\"https://code.jquery.com/ui/1.12.1/jquery-ui.min.js\" "
    u"integrity=\"sha256-VazP97ZCwtekAsvgPBSUwPFKdrwD3unUfSGVYrahUqU= "
    u"sha256-KM512VNnjElC30ehFwehXjx1YCHPiQkOPmqnrWtpccM=\" crossorigin=\"anonymous\"></script>";
// Supplies the look of the class ui-state-default that HtmlText puts on each row.
constexpr char16_t kThemeLine[] =
    u"<link rel=\"stylesheet\" href=\"https://code.jquery.com/ui/1.12.1/themes/hot-sneaks/jquery-ui.css\" "
    u"integrity=\"sha256-ZLKD1XbP5jIo5j5lKxCko6NzjhMpgf72SR4VW/v6XZY=\" crossorigin=\"anonymous\">";

// After every completed move each row's last cell gets its 1-based position.
constexpr const char16_t* kScript[] = {
    u"<script type = \"text/javascript\">",
    u"<!--",
    u"$(function() {",
    u"$(\"table tbody\").sortable({",
    u"update: function(event, ui) {",
    u"$(this).children().each(function(index) {",
    u"$(this).find(\"td\").last().html(index + 1)",
    u"});",
    u"}",
    u"});",
    u"});",
    u"//-->",
    u"</script>",
};

// Only the value goes through MarkupText. The indent and the tag are copied as they are, so
// callers must pass text that is already valid markup.
std::u16string Element(std::u16string_view indent, std::u16string_view tag, std::u16string_view value) {
  return std::u16string(indent) + u"<" + std::u16string(tag) + u">" + MarkupText(value) + u"</" +
         std::u16string(tag) + u">";
}

}  // namespace

// Builds the document as a list of lines without line ends, which lets the callers choose the
// separator. The representative elements are set first because the loop below writes them.
BstrList FugouTableBuilder::XmlText(const std::u16string& documentName) {
  SetRepresentativeElements();
  BstrList xml;
  xml.Add(u"<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  xml.Add(u"<fugouinfo>");
  xml.Add(Element(u"  ", u"filename", documentName));
  xml.Add(u"  <fugoutable>");
  for (std::int64_t i = 0; i < lines_.Count(); ++i) {
    const FugouLine& line = lines_.ItemAt(i);
    xml.Add(u"    <info>");
    // The numeral is written twice: here converted by ZenToHan, and under expressionfugou exactly
    // as the line holds it.
    xml.Add(Element(u"      ", u"fugou", ZenToHan(line.Fugou)));
    xml.Add(Element(u"      ", u"element", line.Representative));
    xml.Add(Element(u"      ", u"expressionfugou", line.Fugou));
    xml.Add(Element(u"      ", u"firstappearance", line.FirstAppearance));
    // Neither Disabled nor repetition is tested here, unlike for the representative element. A
    // line with three entries gets three expression elements, in the order of its indexes.
    for (const std::int64_t e : line.EntryIndexes) {
      xml.Add(Element(u"      ", u"expression", entries_.at(static_cast<std::size_t>(e)).Expression));
    }
    xml.Add(u"    </info>");
  }
  xml.Add(u"  </fugoutable>");
  xml.Add(u"</fugouinfo>");
  return xml;
}

// Joins with a bare line feed, whereas WriteXml uses CR LF; neither puts a line end after the last
// line.
std::u16string FugouTableBuilder::XmlTextJoined(const std::u16string& documentName) {
  return XmlText(documentName).Join(u"\n");
}

// The file must be written as UTF-8 because the first line of the XML declares that encoding. The
// result is that of the write.
bool FugouTableBuilder::WriteXml(const std::u16string& path, const std::u16string& documentName) {
  return WriteTextFileUtf8(path, XmlText(documentName).Join(u"\r\n"));
}

// Sets the representative elements itself, so it does not depend on XmlText having run before. The
// head keeps a fixed order: jQuery, jQuery UI, the theme, then the script that uses them.
BstrList FugouTableBuilder::HtmlText(const std::u16string& /*documentName*/) {
  SetRepresentativeElements();
  BstrList html;
  for (const char16_t* l : {u"<html>", u"<head>", u"<meta charset=\"utf-8\">"}) html.Add(l);
  html.Add(kJQueryLine);
  html.Add(kJQueryUiLine);
  html.Add(kThemeLine);
  for (const char16_t* l : kScript) html.Add(l);
  html.Add(u"</head>");
  html.Add(u"<body>");
  // Counts the lines of the table, not the entries behind them.
  html.Add(u"<div>" + IntToStr(lines_.Count()) + u"個の符号が検出されています。</div>");
  html.Add(u"<table>");
  // The script's selector "table tbody" makes the children of this element sortable, so the rows
  // have to be its direct children.
  html.Add(u"<tbody>");
  for (std::int64_t i = 0; i < lines_.Count(); ++i) {
    const FugouLine& line = lines_.ItemAt(i);
    html.Add(u"<tr class=\"ui-state-default\">");
    html.Add(Element(u"", u"td", line.Representative));
    html.Add(Element(u"", u"td", ZenToHan(line.Fugou)));
    // This text stands until the first completed move, when the script overwrites the last cell of
    // every row with 1, 2, 3 and so on down the page. A cell added behind it would receive the
    // number instead.
    html.Add(u"<td>data</td>");
    html.Add(u"</tr>");
  }
  for (const char16_t* l : {u"</tbody>", u"</table>", u"</body>", u"</html>"}) html.Add(l);
  return html;
}

// Writes UTF-8, matching the charset named in the page's meta element.
bool FugouTableBuilder::WriteHtml(const std::u16string& path, const std::u16string& documentName) {
  return WriteTextFileUtf8(path, HtmlText(documentName).Join(u"\r\n"));
}

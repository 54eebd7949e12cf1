// The archive's part texts: the HTML part, the XML texts and their Base64 lines.
#include <string>
#include <unordered_set>

#include "foundation/store/TextFile.h"
#include "foundation/strings/MarkupText.h"
#include "foundation/strings/StringOps.h"
#include "output/mhtml/Base64LineStream.h"
#include "output/mhtml/MhtmlWriter.h"
#include "output/text/HtmlTextHelpers.h"
#include "platform/os/CodePage.h"
#include "platform/os/Utf8.h"

namespace {

constexpr std::u16string_view kImgTag = u"<IMG SRC=\"";
constexpr std::u16string_view kImgTagEnd = u"\">";
constexpr std::u16string_view kDoctype = u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";

// Each call has its own stream, so no bytes are carried from one body to another. Empty input
// gives an empty string without a CR, since Finish ends only a line that has characters.
std::string Base64Lines(std::string_view bytes) {
  Base64LineStream lines(76);
  std::string out;
  lines.Add(bytes, out);
  lines.Finish(out);
  return out;
}

}  // namespace

// Clears the texts only: HelpFile and HelpTopic keep their values and start from their own initial
// state.
void MhtmlWriter::Init() {
  VersionText.clear();
  HtmlText.clear();
  NumeralXml.clear();
  SummaryXml.clear();
  Guard.clear();
  NotElm.clear();
  NotElmAfter.clear();
  NotFugouButElm.clear();
}

void MhtmlWriter::SetEdePrm(std::u16string_view guard, std::u16string_view notElm,
                            std::u16string_view notElmAfter, std::u16string_view notFugouButElm) {
  Guard.assign(guard);
  NotElm.assign(notElm);
  NotElmAfter.assign(notElmAfter);
  NotFugouButElm.assign(notFugouButElm);
}

std::u16string MhtmlWriter::HtmlPartText(std::u16string_view html, std::u16string_view folder,
                                         BstrList& images) {
  std::unordered_set<std::u16string> listed;
  // Starts with the paths the caller already has, so these are not added again. The comparison is
  // exact: two spellings of a path that differ in case count as two images.
  for (std::int64_t i = 0; i < images.Count(); ++i) listed.insert(images.ItemAt(i));
  std::u16string out(kDoctype);
  out.reserve(kDoctype.size() + html.size());
  // Every piece after the DOCTYPE goes through here, the rewritten paths included, which keeps the
  // result on one line.
  const auto copy = [&out](std::u16string_view part) {
    for (const char16_t c : part) {
      if (c != u'\r' && c != u'\n') out += c;
    }
  };
  // The start of the text not yet copied. It moves past a tag only once that tag is written, so an
  // unclosed tag is still copied by the last step.
  std::size_t done = 0;
  for (std::size_t at = html.find(kImgTag); at != std::u16string_view::npos; at = html.find(kImgTag, done)) {
    const std::size_t valueStart = at + kImgTag.size();
    const std::size_t end = html.find(kImgTagEnd, valueStart);
    // A tag that is never closed is left as it stands: the rest of the text
    // is not a path (and holds no closed tag either).
    if (end == std::u16string_view::npos) break;
    const std::u16string path = ResolveImgSrc(folder, html.substr(valueStart, end - valueStart));
    copy(html.substr(done, at - done));
    copy(kImgTag);
    copy(u"file:///");
    copy(PathToFileUrlPath(path));
    copy(kImgTagEnd);
    if (listed.insert(path).second) images.Add(path);
    done = end + kImgTagEnd.size();
  }
  // Copies what follows the last closed tag, or the whole text when there was none.
  copy(html.substr(done));
  return out;
}

std::string MhtmlWriter::AnsiWithCharacterReferences(std::u16string_view text) {
  return platform::Utf16ToAnsi(text, AnsiCharacterReference);
}

std::string MhtmlWriter::Base64AnsiLines(std::u16string_view text) {
  return Base64Lines(AnsiWithCharacterReferences(text));
}

std::string MhtmlWriter::Base64Utf8Lines(std::u16string_view text) {
  return Base64Lines(platform::Utf16ToUtf8(text));
}

std::u16string MhtmlWriter::EdePrmText() const {
  // Each value goes through MarkupText, because a bare "<" or "&" in it would break the XML around
  // it.
  return u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<edeprm>\n  <guard>" + MarkupText(Guard) +
         u"</guard>\n  <notelm>" + MarkupText(NotElm) + u"</notelm>\n  <notelmafter>" +
         MarkupText(NotElmAfter) + u"</notelmafter>\n  <notfugoubutelm>" + MarkupText(NotFugouButElm) +
         u"</notfugoubutelm>\n</edeprm>";
}

std::u16string MhtmlWriter::FigInfoText(std::string_view bytes) {
  std::u16string text = DecodeTextBytes(bytes);
  // The pairs must go first: if single CRs were replaced before them, each CR LF would become two
  // LFs and add an empty line.
  ReplaceAll(text, u"\r\n", u"\n");
  ReplaceAll(text, u"\r", u"\n");
  return BstrList(text, u"\n").Join(u"\n") + u"\n";
}

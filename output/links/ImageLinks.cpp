#include "output/links/ImageLinks.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/api/KernelApi.h"
#include "output/links/HtmlRun.h"
#include "output/links/StoredFragments.h"
#include "output/text/HtmlTextHelpers.h"

namespace {

constexpr std::u16string_view kTagLazy = u"(?:<[^>]+>)*?";

// The text with every tag (a "<", at least one character that is not ">",
// then ">") removed, as the pattern "<[^>]+>" removes it.
std::u16string WithoutTags(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'<') {
      const std::size_t close = text.find(u'>', i + 1);
      if (close != std::u16string_view::npos && close > i + 1) {
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Full-width digits as half-width ones: the key under which two headings are
// the same heading.
std::u16string FoldDigits(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'０' && c <= u'９') c = static_cast<char16_t>(u'0' + (c - u'０'));
  }
  return text;
}

// The part of the text that a kind's headings are searched in.
struct Section {
  std::u16string before;
  std::u16string body;
  std::u16string after;
};

// For 【図○】: the drawings document (from its 【書類名】 line to the next
// one) when the text has one; otherwise, and for the other kinds, the whole
// text. False when the search was stopped.
bool FindSection(const std::u16string& text, bool drawingsOnly, Section& section, CRegex& re) {
  section = {{}, text, {}};
  if (!drawingsOnly) return true;
  re.ExecuteGlobal(u"【書類名】[ 　]*[^　 <>]+[ 　]*<BR>\r", text);
  if (re.SearchAborted()) return false;
  const auto count = static_cast<std::int64_t>(re.Matches().size());
  for (std::int64_t i = 0; i < count; ++i) {
    std::u16string name = re.MatchValue(i);
    ReplaceAll(name, u" ", u"");
    ReplaceAll(name, u"　", u"");
    ReplaceAll(name, u"【書類名】", u"");
    ReplaceAll(name, u"<BR>\r", u"");
    if (name != u"図面") continue;
    const auto start = static_cast<std::size_t>(re.MatchFirstIndex(i));
    const std::size_t end = i + 1 < count ? static_cast<std::size_t>(re.MatchFirstIndex(i + 1)) : text.size();
    section = {text.substr(0, start), text.substr(start, end - start), text.substr(end)};
    break;
  }
  return true;
}

// One heading line found: the whole match, where it starts, and group 1.
struct HeadingLine {
  std::size_t start = 0;
  std::u16string line;
  std::u16string heading;
};

std::vector<HeadingLine> HeadingLines(const CRegex& re) {
  std::vector<HeadingLine> lines;
  const auto count = static_cast<std::int64_t>(re.Matches().size());
  lines.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    lines.push_back({static_cast<std::size_t>(re.MatchFirstIndex(i)), re.MatchValue(i), re.SubMatchValue(i, 0)});
  }
  return lines;
}

std::u16string SurplusMessage(const std::u16string& heading) {
  std::u16string text =
      u"イメージファイルから生成したヘッダ「@」に対応する欄が、文書から見つかりませんでした。\r"
      u"余分なイメージファイルが指定フォルダに保存されていたか、文書の「@」の記載が漏れている可能性があります。";
  ReplaceAll(text, u"@", heading);
  return text;
}

enum class KindResult { Done, Stop };

// Steps for one kind whose headings were found in the section. Fills the
// section with image tags; the caller puts the text together again.
KindResult LinkKind(HtmlRun& run, const HeadingKind& kind, const std::u16string& pattern,
                    const std::vector<HeadingLine>& lines, Section& section, std::u16string_view outputFolder,
                    const ImageLinkSource& source, ImageLinkRecord& record) {
  std::u16string fragment;
  if (run.htmlType == 2) {
    if (run.stored) {
      fragment = DecodeStoredFragment(run.stored->GetLongString4(kHtmlCreateSection, kind.storedKey, u""),
                                      run.stored->GetLongString(kHtmlCreateSection, kStoredDocFolderKey, u""));
    }
  } else {
    const int answer = AskYesNoCancel(run,
                                      u"文書内容から" + std::u16string(kind.text) + u"（例；" + lines.front().heading +
                                          u"）を検出しました。イメージHTMLタグを挿入しますか？",
                                      u"Htmlの作成");
    if (answer == IDCANCEL) {
      StopCancelled(run);
      return KindResult::Stop;
    }
    if (answer != IDYES) {
      record.kinds.Add(kind.text);
      record.fragments.Add(u"");
      return KindResult::Done;
    }
    const std::u16string page =
        source ? source({std::u16string(outputFolder), kind.engineCode, run.kernel.GetHelpFilePath(), run.helpTopic})
               : std::u16string();
    if (page.empty()) {
      StopCancelled(run);
      return KindResult::Stop;
    }
    fragment = LeftOfFirst(RightOfLast(page, u"<BODY>"), u"</BODY>");
    ReplaceAll(fragment, u"\n", u"\r");
  }
  record.kinds.Add(kind.text);
  record.fragments.Add(fragment);

  // The images the fragment provides, by heading (tags removed, digits folded).
  CRegex re;
  re.ExecuteGlobal(pattern + u"\r<IMG SRC=\"([^\"]+)\"><BR>", fragment);
  if (re.SearchAborted()) {
    StopSearchAborted(run, kind.text);
    return KindResult::Stop;
  }
  std::vector<std::u16string> provided;  // headings in fragment order
  std::unordered_map<std::u16string, std::u16string> pathOf;  // folded heading -> relative path
  const auto count = static_cast<std::int64_t>(re.Matches().size());
  for (std::int64_t i = 0; i < count; ++i) {
    const std::u16string heading = re.SubMatchValue(i, 0);
    provided.push_back(heading);
    pathOf.emplace(FoldDigits(WithoutTags(heading)), MakeRelativeImagePath(outputFolder, re.SubMatchValue(i, 1)));
  }

  // Link each heading line. The first line of a heading links it; every later
  // line that ends with that first line's text (the same heading with the
  // same tags, perhaps with further tags in front) gets the image too, and a
  // line of the same heading written otherwise is left as it is.
  std::unordered_map<std::u16string, std::size_t> linkedBy;  // folded heading -> index of the linking line
  std::u16string body;
  body.reserve(section.body.size() + lines.size() * 64);
  std::size_t done = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const HeadingLine& line = lines[n];
    const std::u16string key = FoldDigits(WithoutTags(line.heading));
    const auto path = pathOf.find(key);
    if (path == pathOf.end()) {
      run.box.ShowInfoText(line.heading +
                           u"に対応するイメージが見つかりませんでした。イメージHTMLタグを挿入することができません。");
      StopWithError(run);
      return KindResult::Stop;
    }
    const std::size_t linker = linkedBy.emplace(key, n).first->second;
    const HeadingLine& first = lines[linker];
    body.append(section.body, done, line.start - done);
    const bool sameText = line.line.size() >= first.line.size() &&
                          line.line.compare(line.line.size() - first.line.size(), first.line.size(), first.line) == 0;
    if (sameText) {
      body.append(line.line, 0, line.line.size() - first.line.size());
      body += first.heading + u"<BR>\r<IMG SRC=\"" + path->second + u"\"><BR>";
    } else {
      body += line.line;
    }
    done = line.start + line.line.size();
  }
  body.append(section.body, done, std::u16string::npos);
  section.body = std::move(body);

  for (const std::u16string& heading : provided) {
    if (!linkedBy.contains(FoldDigits(WithoutTags(heading)))) {
      run.box.ShowInfoText(SurplusMessage(heading));
      StopWithError(run);
      return KindResult::Stop;
    }
  }
  return KindResult::Done;
}

}  // namespace

std::u16string HeadingLinePattern(std::u16string_view kindText) {
  std::u16string body(kTagLazy);
  for (const char16_t c : kindText) {
    if (c == u'○') {
      // The number, then anything up to the closing character that is not a
      // 【 outside a tag. Written as "tags, then characters each followed by
      // tags" the pattern is the same but ambiguous (a tag is also a run of
      // characters), and its backtracking grows as 2^n with the n tags of a
      // line that turns out not to be a heading: ten underlined words in
      // one paragraph already reach the library's retry limit. Here a tag
      // is only taken whole when it holds a 【, which no character can take.
      body += u"[1-9０-９](?:[^【]|<[^>]*【[^>]*>)*?";
    } else {
      body += c;
      body += kTagLazy;
    }
  }
  return u"(" + body + u")[ 　]*<BR>";
}

bool InsertImageLinks(HtmlRun& run, std::u16string& text, std::u16string_view outputPath,
                      const ImageLinkSource& source, ImageLinkRecord& record) {
  const std::u16string outputFolder = LeftOfLast(outputPath, u"\\");
  for (const HeadingKind& kind : kHeadingKinds) {
    CRegex re;
    Section section;
    if (!FindSection(text, kind.engineCode == 1, section, re)) {
      StopSearchAborted(run, u"【書類名】");
      return false;
    }
    const std::u16string pattern = HeadingLinePattern(kind.text);
    re.ExecuteGlobal(pattern, section.body);
    if (re.SearchAborted()) {
      StopSearchAborted(run, kind.text);
      return false;
    }
    if (re.Matches().empty()) continue;
    const std::vector<HeadingLine> lines = HeadingLines(re);
    if (LinkKind(run, kind, pattern, lines, section, outputFolder, source, record) == KindResult::Stop) {
      return false;
    }
    text = section.before + section.body + section.after;
  }
  return true;
}

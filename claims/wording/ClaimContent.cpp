// claims/wording/ClaimContent.cpp - a claim's first sentence, and its forms without the closing title or the citation.
#include "claims/wording/ClaimContent.h"

#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "claims/wording/ClaimWording.h"
#include "claims/wording/WordingText.h"

namespace {

// An optional line break between the words of the closing phrase.
const std::u16string& Break() {
  static const std::u16string pattern = u"(?:" + RegexEscape(kWordingLineMarker) + u")?";
  return pattern;
}

// The optional "、ことを特徴とする" in front of the title or the citation.
std::u16string CharacterisingPhrase() {
  const std::u16string& r = Break();
  return u"(?:[、，]?" + r + u"こと" + r + u"を" + r + u"特徴" + r + u"と" + r + u"(?:する|した)" + r + u")?";
}

// A citation of another claim: 請求項 and a number of either width, then the
// shortest run up to what follows.
constexpr char16_t kCitation[] = u"請求項(?:[1-9][0-9]*|[１-９][０-９]*).*?";

}  // namespace

ClaimSentences SplitFirstSentence(const std::u16string& body) {
  // Width folding maps one code unit to one, so the folded text counts the
  // brackets of the body at the same positions.
  const std::u16string folded = ZenToHan(body);
  std::int64_t depth = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (folded[i] == u'(') ++depth;
    if (folded[i] == u')') --depth;
    if (i >= 1 && body[i] == u'。' && depth == 0) return {body.substr(0, i + 1), body.substr(i + 1)};
  }
  return {body, u""};
}

ClaimContentForms ShapeClaimContent(const std::u16string& content, const std::u16string& title) {
  const std::u16string& r = Break();
  const std::u16string name = RegexEscape(title);
  const std::u16string closing = CharacterisingPhrase() + u"[、，]?" + r + name + u"。";
  const std::u16string withoutClosing = RegexReplaceOrKeep(closing, content, u"");

  const std::u16string preamble =
      std::u16string(kCitation) + u"(?:の" + name + u")?(?:(?:において|であって)[、，]?)" + r;
  const std::u16string citedTail = CharacterisingPhrase() + u"[、，]?" + r + kCitation + u".*の";
  ClaimContentForms forms;
  forms.citedDropped =
      RegexReplaceOrKeep(citedTail, RegexReplaceOrKeep(preamble, withoutClosing, u""), u"");

  std::u16string plain = withoutClosing;
  while (!plain.empty() && (plain.back() == u'\r' || plain.back() == u'\n' || plain.back() == u'。')) {
    plain.pop_back();
  }
  if (!plain.empty() && std::u16string_view(u"るたう").find(plain.back()) == std::u16string_view::npos) {
    plain += u"である";
  }
  forms.plain = plain;
  return forms;
}

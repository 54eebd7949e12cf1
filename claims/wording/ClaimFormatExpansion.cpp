// claims/wording/ClaimFormatExpansion.cpp - a claim format expanded for one claim.
#include "claims/TitleExtract.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "claims/wording/ClaimContent.h"
#include "claims/wording/ClaimWording.h"
#include "claims/wording/ContentTag.h"
#include "claims/wording/FormatPieces.h"
#include "claims/wording/WordingText.h"

namespace {

// Conditional elements: the text of the one that applies is kept, the other
// goes. Elements without text, or not closed, stay as written.
struct Condition {
  // Group 1 captures the text inside the element, so replacing the match with "$1" removes only
  // the brackets and the label.
  const char16_t* kept;
  const char16_t* dropped;
};
// For a dependent claim "[従:A][独:B]" becomes "A"; kIndependentOnly turns the same format into "B".
// The text ends at the first closing bracket, so it cannot contain one itself.
constexpr Condition kDependentOnly{u"\\[従:([^\\]]+)\\]", u"\\[独:[^\\]]+\\]"};
constexpr Condition kIndependentOnly{u"\\[独:([^\\]]+)\\]", u"\\[従:[^\\]]+\\]"};
constexpr Condition kMethodOnly{u"\\{方:([^}]+)\\}", u"\\{物:[^}]+\\}"};
constexpr Condition kProductOnly{u"\\{物:([^}]+)\\}", u"\\{方:[^}]+\\}"};

void Apply(FormatPieces& format, const Condition& condition) {
  format.RegexReplace(condition.kept, u"$1");
  format.RegexReplace(condition.dropped, u"");
}

// The text without one marker at its end.
std::u16string WithoutFinalMarker(const std::u16string& text) {
  const std::u16string marker = kWordingLineMarker;
  return EndsWith(text, marker) ? DropRight(text, marker.size()) : text;
}

// The text without blanks, CRs and markers.
std::u16string Squeezed(std::u16string text) {
  // The result also serves as the emptiness test for the deferred part: one made only of blanks
  // and markers counts as nothing.
  for (const char16_t* gone : {u"\u3000", u" ", u"\r", kWordingLineMarker}) ReplaceAll(text, gone, u"");
  return text;
}

constexpr char16_t kNoteOpen[] = u"■（実施形態での表現検出できず；";
constexpr char16_t kNoteClose[] = u"）■";

}  // namespace

void ClaimWording::ExpandClaimContent(FormatPieces& format, const std::u16string& body,
                                      const std::u16string& title, BstrList& missing) const {
  // The lazy match stops at the first ">", so a flag's argument cannot contain that character.
  const std::u16string tagText = format.FirstMatch(u"<claimcont.*?>");
  if (tagText.empty()) return;
  const ContentTag tag = ReadContentTag(tagText);

  const ClaimSentences sentences = SplitFirstSentence(body);
  const ClaimContentForms forms = ShapeClaimContent(sentences.content, title);
  // Only the first sentence has two forms; the deferred part keeps its citations even with jd.
  std::u16string content = tag.jd ? forms.citedDropped : forms.plain;
  std::u16string deferred = sentences.deferred;

  const std::u16string deferredTagText = format.FirstMatch(u"<s.*?>");
  const bool hasDeferredTag = !deferredTagText.empty();

  // Conversions, in this order; fo puts a non-empty deferred part through
  // them too, except the present form.
  const bool alsoDeferred = tag.fo && !deferred.empty();
  if (tag.ss) {
    content = SplitPreamble(content, title);
    if (alsoDeferred) deferred = SplitPreamble(deferred, title);
  }
  if (tag.ss2) {
    content = SplitClaimElements(content, title, tag.ss2Prefix);
    if (alsoDeferred) deferred = SplitClaimElements(deferred, title, tag.ss2Prefix);
  }
  if (tag.pp) {
    content = ReplaceNounPhrases(content, missing);
    if (alsoDeferred) deferred = ReplaceNounPhrases(deferred, missing);
  }
  if (tag.sr) content = DetectVerbType(content);

  if (hasDeferredTag && (tag.ik || tag.is)) {
    // A content of several parts moves behind the deferred tag, and a short
    // introduction takes its place.
    if (InStr(WithoutFinalMarker(content), kWordingLineMarker) >= 0) {
      // The added "。" closes the last moved sentence, which SplitClaimElements leaves without one.
      // Once the markers are gone, "X。¶Y¶" followed by "D。" reads "X。Y。D。". With both flags set,
      // ik wins and "即ち、" is left out.
      deferred = (tag.ik ? u"" : u"即ち、") + content + u"。" + deferred;
      if (tag.ik && !tag.ikText.empty()) {
        content = tag.ikText;
      } else if (tag.is && !tag.isText.empty()) {
        content = tag.isText;
      } else {
        // Reached when the flag that is set carries no text of its own; the title's last two
        // characters choose between the method and the product wording.
        content = Right(title, 2) == u"方法" ? u"以下のような" : u"以下の構成の";
      }
    }
  }
  // Without fo the deferred part goes in brackets behind the content and is cleared, so the
  // deferred tag then expands to nothing. ik keeps it for that tag. When the format has no
  // deferred tag, the deferred part is not written at all.
  if (hasDeferredTag && InStr(tag.text, u" fo") < 0) {
    const std::u16string rest = Squeezed(deferred);
    if (!rest.empty() && !tag.ik) {
      content += u"（" + rest + u"）";
      deferred.clear();
    }
  }
  // Markers must survive until here, because the splitting steps and the test for several parts
  // both read them.
  ReplaceAll(content, kWordingLineMarker, u"");
  ReplaceAll(deferred, kWordingLineMarker, u"");
  format.Replace(tag.text, content);

  if (!hasDeferredTag) return;
  const DeferredTag options = ReadDeferredTag(deferredTagText);
  std::u16string value = deferred;
  // An empty deferred part gets neither prefix nor suffix, so its tag disappears without leaving
  // stray wording.
  if (!deferred.empty()) {
    if (!options.prefix.empty()) {
      value = options.prefix + deferred;
    } else if (!options.suffix.empty()) {
      value = deferred + options.suffix;
    }
  }
  format.Replace(options.text, value);
}

std::u16string ClaimWording::ExpandClaimFormat(const std::u16string& body, const std::u16string& heading,
                                               const std::u16string& format) const {
  TitleExtractSettings titles;  // always the cut-off method, whatever the user chose
  titles.SetEde(Ede);
  std::u16string title = ExtractInventionTitle(titles, body);
  if (title.empty()) title = kTitleNotFound;

  // The short forms become ordinary content tags before the format is wrapped, so a single path in
  // ExpandClaimContent serves both spellings.
  std::u16string aliased = ReplaceAllWaveDash(u"<〜した>", u"<claimcont jd>", format);
  ReplaceAll(aliased, u"<…した>", u"<claimcont>");
  aliased = ReplaceAllWaveDash(u"<〜する>", u"<claimcont jd sr>", aliased);
  ReplaceAll(aliased, u"<…する>", u"<claimcont sr>");
  FormatPieces out(aliased);

  const bool dependent = InStr(body, u"請求項") >= 0;
  Apply(out, dependent ? kDependentOnly : kIndependentOnly);
  // The full stop matters: "…の製造方法。" makes a method claim, while "…方法で製造された装置。" counts as a
  // product.
  Apply(out, InStr(body, u"方法。") >= 0 ? kMethodOnly : kProductOnly);
  // After the conditional elements, which may hold "<dai>": the citation
  // itself is never read as a format.
  if (dependent && out.Contains(u"<dai>")) out.Replace(u"<dai>", GetCitationText(body));

  // Shared by the content and "<hms pp>", so a single closing note covers the phrases missing from
  // either.
  BstrList missing;
  ExpandClaimContent(out, body, title, missing);

  const std::u16string digits = ExtractDigits(heading);
  // "<cn>" keeps the digits in the width written; the lookup needs a number, so "１" is first
  // narrowed to "1".
  const std::int64_t number = StrToInt(ZenToHan(digits));
  if (out.Contains(u"<cn>")) out.Replace(u"<cn>", digits);
  if (out.Contains(u"<cin>")) {
    const std::int64_t rank = claims_.GetIndependentOrdinal(number);
    std::u16string text = IntToZenStr(rank);
    // Negative ranks are failure codes: -2 for a dependent claim, -1 when no rank was found. Their
    // text replaces the number.
    if (rank == -2 || rank == -1) {
      text = rank == -2 ? u"《◆請求項@は従属請求項です。独立請求項番号を取得できませんでした。》"
                        : u"《◆請求項@に対応する独立請求項番号を取得できませんでした。》";
      ReplaceAll(text, u"@", IntToZenStr(number));
    }
    out.Replace(u"<cin>", text);
  }

  out.Replace(u"<hms>", title);
  std::u16string referring;
  // The check avoids a noun-phrase search, and its progress window, for formats that do not use
  // the element.
  if (out.Contains(u"<hms pp>")) {
    referring = ReplaceNounPhrases(u"前記" + title + u"は", missing);
    out.Replace(u"<hms pp>", referring);
  }
  out.Replace(u"\\r", u"\r");
  out.Replace(u"\\t", u"\t");
  out.Replace(u"\\s", u" ");
  out.Replace(u"\\w", u"\u3000");

  std::u16string result = out.Text();
  if (!referring.empty()) {
    // The referring title written twice around a preamble ending collapses
    // into one.
    const std::u16string x = RegexEscape(referring);
    // With "前記装置は" as the referring title, "前記装置はにおいて、前記装置は" becomes "前記装置は". The title is escaped
    // in the pattern and made literal in the replacement, since claim text may hold characters
    // special to either.
    result = RegexReplaceOrKeep(u"(" + x + u"(?:において|であって|の)、?)" + x, result, LiteralReplacement(referring));
  }
  if (missing.Count() > 0) result += kNoteOpen + missing.Join(u"、") + kNoteClose;
  return result;
}

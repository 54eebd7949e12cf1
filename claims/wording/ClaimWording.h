// claims/wording/ClaimWording.h - the claim wording engine: one claim turned into description wording.
//
// A claim format is a short template ("第<cn>の発明は、<～した>、<hms>である。")
// that the engine fills from one claim: its number, its first sentence turned
// into a clause, the title of the invention, and so on. The same object also
// holds the text helpers the expansion uses (verb endings, preamble and
// element splitting, noun-phrase replacement); they are public because other
// features reuse them.
//
// Texts handled here keep the paragraph breaks of a claim as the line-break
// marker kWordingLineMarker ("<~_r~r_~>"); the callers turn real breaks into
// it before and back after.
//
//   ClaimWording w;                     // one engine per expansion, on the stack
//   w.Ede = patterns;                   // the 22 patterns of the pattern object
//   w.SetClaimsDoc(parsedClaims);       // only "<cin>" reads it
//   w.SetLog(&log);                     // optional
//   w.SetEmbodimentText(embodiment);    // searched by the pp flag and "<hms pp>"
//   std::u16string out = w.ExpandClaimFormat(body, u"【請求項１】", format);
//
// The claim tree report only assigns Ede and expands "<claimcont jd sr>" with
// an empty heading for each claim.
//
// The template language (elements are case-sensitive, brackets half-width):
//   <cn>            the digits of the heading, in the width written
//   <cin>           the claim's rank among the independent claims (full width),
//                   or a failure text naming the claim
//   <hms>           the title of the invention taken from the claim
//   <hms pp>        "前記" + title + "は" with its noun phrases replaced
//   <claimcont …>   the claim's first sentence as a clause; flags jd (drop the
//                   citation), sr (する form), ss (preamble split), ss2ARG
//                   (element split; a one-character ARG means "この"), pp
//                   (noun phrases replaced), fo (the deferred part converted
//                   too, kept for <s>), ikARG and isARG (a multi-part content
//                   moved to <s>, an introduction in its place)
//   <s …>           the part of the claim after its first sentence; options
//                   pTEXT (prefix) and nTEXT (suffix)
//   [従:…] [独:…]   text for a dependent / independent claim only
//   {物:…} {方:…}   text for a product / method claim only
//   <dai>           for a dependent claim, its citation with 第 for 請求項
//   <〜した> <～した> <…した> <〜する> <～する> <…する>
//                   <claimcont jd>, <claimcont>, <claimcont jd sr>, <claimcont sr>
//   \r \t \s \w     carriage return, tab, space, full-width space
// Anything else is copied. Only the format's own text is expanded: what comes
// from the claim (content, title, citation) is never read as a format.
//
// Every operation is pure with respect to the engine: it reads the fields
// and changes none of them. Nothing is reported and nothing throws except
// std::bad_alloc. Not thread-safe; one engine serves one call on one thread.
#pragma once

#include <string>

#include "claims/ClaimsDoc.h"
#include "foundation/strings/BstrList.h"
#include "recognition/patterns/EdePatternSet.h"

class CProgress;
class FormatPieces;
class InternalLog;

/// The paragraph break inside claim texts handled by the engine.
inline constexpr char16_t kWordingLineMarker[] = u"<~_r~r_~>";

class ClaimWording {
 public:
  /// Ede holds 22 empty patterns; the claims model is reset (no claims, title
  /// method "RUTA"); the embodiment text is empty; no log.
  ClaimWording();
  ~ClaimWording() = default;
  // The embodiment text and the log are borrowed; a copy would silently share
  // them. An engine lives for one expansion.
  ClaimWording(const ClaimWording&) = delete;
  ClaimWording& operator=(const ClaimWording&) = delete;

  // ---- Set-up ----------------------------------------------------------------

  /// The recognition patterns, assigned by the caller before the first call
  /// (the element-name engine, the title of a claim, the citation of "<dai>"
  /// and the noun-phrase search all use them). With empty patterns nothing is
  /// recognised: titles fail, no citation or noun phrase is found.
  EdePatternSet Ede;

  /// The engine keeps its own copy of the parsed claims model (used only by
  /// "<cin>").
  void SetClaimsDoc(ClaimsDoc claims);
  /// The embodiment section searched for the expressions of noun phrases. Not
  /// copied: the caller keeps `text` alive while the engine works.
  void SetEmbodimentText(const std::u16string& text);
  /// The internal log handed to the noun-phrase finder, or nullptr for none.
  /// Not owned: the caller keeps it alive while the engine works.
  void SetLog(InternalLog* log);

  [[nodiscard]] const ClaimsDoc& Claims() const { return claims_; }
  [[nodiscard]] const std::u16string& EmbodimentText() const { return *embodiment_; }
  [[nodiscard]] InternalLog* Log() const { return log_; }

  // ---- Expansion ---------------------------------------------------------------

  /// The format text `format` (settings escapes already decoded) expanded
  /// for one claim: `body` is the claim's text after its heading (breaks as
  /// markers), `heading` its heading such as "【請求項１】" ("" when there is
  /// none). Returns the expanded text; the markers of the claim content are
  /// removed. Elements that are not closed, misspelt or empty stay as
  /// written; "<dai>" stays for an independent claim, "<s>" without a
  /// content tag. When noun-phrase replacement found no expression for some
  /// phrases, "■（実施形態での表現検出できず；" + those phrases joined by "、" +
  /// "）■" is appended. A title that cannot be found is the failure text of
  /// the title extraction. With pp or "<hms pp>" the progress window (dialog
  /// 62000) is open during each replacement. Cost: a few dozen regular-
  /// expression passes over the format and the claim; with pp one noun-phrase
  /// search of the content and one paraphrase search of the embodiment text
  /// per distinct phrase.
  [[nodiscard]] std::u16string ExpandClaimFormat(const std::u16string& body, const std::u16string& heading,
                                                 const std::u16string& format) const;

  /// The claims that `body` cites, as "<dai>" writes them: the first run of
  /// claim numbers after 請求項 (the pattern set's number-group pattern),
  /// every 請求項 replaced by 第 ("請求項１又は２" -> "第１又は２"); phrases such
  /// as "のいずれか一項" are skipped. "" when there is none, or when the
  /// number-group pattern does not begin with the number pattern.
  [[nodiscard]] std::u16string GetCitationText(const std::u16string& body) const;

  /// Each noun phrase of `text` (found by the noun-phrase finder) replaced by
  /// the expression the embodiment text uses for it: element name + numeral
  /// when there is one candidate, "■《a｜b》■" (a choice the normal drive
  /// resolves later) when there are several. The candidates of a phrase come
  /// from its own search of the embodiment text. A phrase with an expression
  /// is replaced together with a demonstrative in front of it (前記ケース ->
  /// ケース１０); a phrase without one stays as written and is added to
  /// `missing` unless it is there already. Opens the progress window
  /// (dialog 62000) for the call and closes it before returning; without a
  /// window system it works the same.
  [[nodiscard]] std::u16string ReplaceNounPhrases(const std::u16string& text, BstrList& missing) const;
  /// The same, reporting in a progress window that the caller created and
  /// destroys: text "請求項から名詞的な語句を検出しています..." at 10, the
  /// finder's count, "検出完了", "対応表現検出；「phrase」..." at
  /// 10 + 70 * j / n for the j-th of n phrases, "表現を置き換えています..." at 90.
  [[nodiscard]] std::u16string ReplaceNounPhrases(const std::u16string& text, BstrList& missing,
                                                  CProgress& progress) const;

  // ---- Verb endings ------------------------------------------------------------
  // Heuristics on the written form: fixed character lists and regular
  // expressions, the element-name engine for "…し、". None fails; a text no
  // rule fits comes back unchanged.

  /// A final past "た" turned into the present form: "…した" -> "…する", a
  /// one-row stem (え/い rows: "設けられた" -> "設けられる") -> "…る". Any other
  /// text comes back unchanged ("言った", "見た", "た" alone, ""); the table
  /// also reads "書いた" as a one-row stem ("書いる").
  [[nodiscard]] std::u16string DetectVerbType(const std::u16string& text) const;

  /// One line whose continuative ending before a final "、" becomes a final
  /// form with "。" ("有し、" -> "有する。", "接続され、" -> "接続される。",
  /// "備えており、" -> "備えている。"). A line that does not end with "、", or
  /// whose "、" follows a digit, a Latin letter, a closing bracket, と, は or
  /// に, stays. Afterwards a line that is only "ように構成した"/"…する" (with an
  /// optional "、" in front and "。" behind) becomes "". Cost: up to thirteen
  /// anchored searches, and one run of the element-name engine for "…し、".
  [[nodiscard]] std::u16string ConvertVerbEndings(const std::u16string& line) const;

  /// ConvertVerbEndings on every line of a marker-separated text; each
  /// non-empty result is followed by the marker, empty lines go. "" for "".
  [[nodiscard]] std::u16string ConjugateElements(const std::u16string& text) const;

  // ---- Splitting claim language into sentences -----------------------------

  /// Turns a preamble "…を有する装置であって、¶" (also "…において、¶") into a
  /// sentence of its own ("…を有する。¶"), the claimed thing itself dropped,
  /// then every line as ConjugateElements does. `title` is searched as plain
  /// text, never as a pattern; only the first preamble phrase that a marker
  /// follows is split, the "において" form winning over the "であって" form
  /// wherever they stand. "" for "".
  [[nodiscard]] std::u16string SplitPreamble(const std::u16string& text,
                                             const std::u16string& title) const;

  /// Rewrites a claim that lists its parts as description sentences: one
  /// that names the subject and the parts, one per qualified part. With
  /// title 装置 and prefix この, "基板と、¶前記基板上に設けられた第１電極と、¶を備える"
  /// gives "この装置は、基板と、第１電極と、を備える。¶前記第１電極は、前記基板上に
  /// 設けられる¶". The subject is `prefix` + `title` + "は" unless a subject
  /// line ("前記制御部は、") names one; element names come from the
  /// element-name engine (title method "EDE"), and an element whose name is
  /// not the literal end of its text keeps the whole text as its name. A
  /// subject line that heads no sentence, and a run of element lines that no
  /// continuation line closes, are written as they stand. An element line
  /// outside a run, and a continuation line outside a run, are dropped. A preamble split as SplitPreamble's follows. Every line of the
  /// result ends with the marker, the last one without its "。". "" for "".
  /// Cost: one title extraction per element line.
  [[nodiscard]] std::u16string SplitClaimElements(const std::u16string& content,
                                                  const std::u16string& title,
                                                  const std::u16string& prefix) const;

  /// A final "な" becomes "である" ("透明な" -> "透明である"); any other text,
  /// "" included, comes back unchanged.
  [[nodiscard]] static std::u16string ConvertDearu(const std::u16string& text);

 private:
  // The claim-content tag of `format` (the first "<claimcont…>") and the
  // deferred-part tag replaced by the claim's content and the rest of the
  // claim; nothing without a content tag.
  void ExpandClaimContent(FormatPieces& format, const std::u16string& body, const std::u16string& title,
                          BstrList& missing) const;

  // Steps shared by SplitPreamble and SplitClaimElements: the first of title
  // + "において、" + marker (preferred) and title + "であって、" + marker ends a
  // lead, which loses a final "、", goes into the present form and becomes a
  // sentence of its own ("lead。" + marker) unless it is empty; the claimed
  // thing and its phrase go. The text unchanged when neither occurs.
  [[nodiscard]] std::u16string SplitAtPreamblePhrase(const std::u16string& text,
                                                     const std::u16string& title) const;

  ClaimsDoc claims_;
  const std::u16string* embodiment_;
  InternalLog* log_ = nullptr;
};

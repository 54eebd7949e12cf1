// formats/wording/ClaimWording.h - the claim wording engine: one claim turned into description wording.
//
// A claim format is a short template ("第<cn>の発明は、<～した>、<hms>である。")
// that the engine fills from one claim: its number, its first sentence turned
// into a clause, the title of the invention. The object holds what an
// expansion reads (the patterns, the parsed claims, the embodiment text, the
// log) and the text helpers it uses: verb endings, preamble and element
// splitting. They are public because other features reuse them.
//
// Texts handled here keep the paragraph breaks of a claim as the line-break
// marker kWordingLineMarker ("<~_r~r_~>"); the callers turn real breaks into
// it before and back after.
//
//   ClaimWording w;                     // one engine per call, on the stack
//   w.Ede = patterns;                   // the 22 patterns of the pattern object
//   w.SplitClaimElements(content, u"装置", u"この");
//
// Every operation is pure with respect to the engine: it reads the fields
// and changes none of them. Nothing is reported and nothing throws except
// std::bad_alloc. Not thread-safe; one engine serves one call on one thread.
#pragma once

#include <string>

#include "claims/ClaimsDoc.h"
#include "recognition/patterns/EdePatternSet.h"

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
  /// subject line that heads no sentence is written as the line it is. An
  /// element line outside a run, and a continuation line outside a run, are
  /// dropped. A preamble split as SplitPreamble's follows. Every line of the
  /// result ends with the marker, the last one without its "。". "" for "".
  /// Cost: one title extraction per element line.
  [[nodiscard]] std::u16string SplitClaimElements(const std::u16string& content,
                                                  const std::u16string& title,
                                                  const std::u16string& prefix) const;

  /// A final "な" becomes "である" ("透明な" -> "透明である"); any other text,
  /// "" included, comes back unchanged.
  [[nodiscard]] static std::u16string ConvertDearu(const std::u16string& text);

 private:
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

// recognition/ede/ClaimTermCorrespondence.h - under which numerals and names the claim terms appear in the embodiment.
//
// For every noun-like phrase of the claims the check looks for the phrase in
// the embodiment text through ParaphraseFinder and reports, grouped by
// reference numeral and ordered by numeral, the element names found, and
// first the phrases found nowhere:
//
//   ClaimTermCorrespondence c;
//   c.Patterns = patterns;                  // the composed set
//   c.SetEmbodimentText(embodiment);        // must outlive the check
//   c.AttachLog(&log);                      // or nullptr
//   BstrList report;
//   DetectClaimTermCorrespondence(c, report, u"制御手段と、…\r");
//   report.Join(u"\r");
//
// Report lines: "　■　■不明■（" phrase "）" for a phrase found nowhere (all
// of them in one block, in order of the phrases, before every numeral
// block); "　" numeral "　" name, with "（" phrase "）" behind when the name
// differs from the phrase, one block per numeral, lines in order of the
// phrases. Each distinct phrase is searched once. A progress window (without
// owner) shows the work while the check runs.
#pragma once

#include <string>

#include "foundation/strings/BstrList.h"
#include "recognition/patterns/EdePatternSet.h"

class InternalLog;

class ClaimTermCorrespondence {
 public:
  /// Empty pattern set, the empty text, no log.
  ClaimTermCorrespondence() = default;

  /// Attaches the text searched for the phrases (not owned: it must outlive
  /// the check).
  void SetEmbodimentText(const std::u16string& text) { EmbodimentText = &text; }
  /// Attaches the internal log the paraphrase search writes to, or none.
  void AttachLog(InternalLog* log) { Log = log; }

  /// The patterns of the check, set by the caller.
  EdePatternSet Patterns;
  /// The searched text (the empty text until SetEmbodimentText).
  const std::u16string* EmbodimentText = &EmptyText();
  /// The log, or nullptr.
  InternalLog* Log = nullptr;

 private:
  static const std::u16string& EmptyText();
};

/// Runs the check on `claimsText` (the claim bodies, each followed by "\r"),
/// replaces the contents of `result` with the report blocks and returns a
/// copy of it. No phrase in the claims gives an empty report.
BstrList DetectClaimTermCorrespondence(const ClaimTermCorrespondence& checker, BstrList& result,
                                       const std::u16string& claimsText);

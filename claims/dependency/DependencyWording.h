// claims/dependency/DependencyWording.h - the opening wording of a dependent claim, built from a range text.
//
// "1-3,5,9" becomes 『請求項１から請求項３までの何れか一項、請求項５、又は請求項９に記載の』
// in the user's own words (the DCF_ settings), followed by the common title
// of the cited claims when they share one. The wording is first written as a
// template of placeholders ("<A>１<E><A_>３<F><G_><H>…") and then resolved.
#pragma once

#include <cstdint>
#include <string>

class KernelApi;
class CIniFile;

/// The DCF_ settings of section Option, with their defaults.
struct DependencyWordingSettings {
  std::u16string A = u"請求項";
  std::u16string B = u"に記載の";
  std::u16string C = u"であって、";
  std::u16string D = u"又は";
  std::u16string E = u"から";
  std::u16string F = u"まで";
  std::u16string G = u"の何れか一項";
  std::u16string H = u"、";
  std::int64_t AFreq = 1;
  bool GLastOnly = false;
};

/// The settings as stored now (the defaults for missing keys).
[[nodiscard]] DependencyWordingSettings ReadDependencyWordingSettings(const CIniFile& ini);

/// The template of a normalised range text (as ParseNumberRanges writes it):
/// numbers in full width, placeholders for the words. "" for a text without
/// items.
[[nodiscard]] std::u16string DependencyTemplate(const std::u16string& normalisedRanges);

/// Resolves the placeholders: "<A_>", "<A__>" and "<G_>" by AFreq and
/// GLastOnly first, then "<A>", "<B>", "<D>" … "<H>" by their words. "<C>"
/// is left for the caller.
[[nodiscard]] std::u16string ResolveDependencyTemplate(std::u16string text, const DependencyWordingSettings& s);

/// What BuildDependencyExpression found.
struct DependencyExpression {
  std::u16string Wording;    ///< empty on error
  std::int64_t MaxCited = -1;
  bool TitleAdded = false;
  bool Error = false;        ///< the text does not parse
};

/// The wording for `rangeText` ("1-3,5,9"), with the title of the largest
/// cited claim appended when every cited claim has that same title. Reads
/// the document's claims and the settings file; changes nothing.
[[nodiscard]] DependencyExpression BuildDependencyExpression(KernelApi& k, const std::u16string& rangeText);
/// The wording for "a-b" ("" when b is not greater than a).
[[nodiscard]] std::u16string BuildDependencyExpressionForRange(KernelApi& k, std::int64_t a, std::int64_t b);
/// The wording for claim a alone.
[[nodiscard]] std::u16string BuildDependencyExpressionForClaim(KernelApi& k, std::int64_t a);

// normaldrive/drives/ShijigoDrive.cpp
#include "normaldrive/drives/ShijigoDrive.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/MPatternText.h"
#include "kernel/frame/Messages.h"
#include "recognition/snapshot/PatternSnapshot.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/BstrTriple.h"
#include "foundation/strings/StringOps.h"
#include "normaldrive/choices/DriveChoices.h"
#include "normaldrive/choices/OutputForm.h"
#include "normaldrive/drives/DriveChoiceTexts.h"
#include "normaldrive/search/MaskFoundRegions.h"
#include "recognition/ede/EdeCandidates.h"
#include "recognition/ede/EdeCaretHelpers.h"
#include "recognition/ede/EdeRecognize.h"
#include "recognition/regions/ExcludeRegions.h"
#include "recognition/regions/SearchSource.h"

namespace {

constexpr char16_t kFoundSeparator[] = u"\\^{@}";
constexpr char16_t kStopList[] =
    u"/特徴/構成/一項/記載/発明/明細書/要約書/従来/提案/課題/前述/上述/説明/効果/手段/解決/";

bool IsSentenceEnd(char16_t c) { return c == u'\r' || c == u'。'; }

// `text` without its caret markers, as ReplaceAll(text, kCaretMarker, u"")
// leaves it (the leftmost first, none overlapping), with room for one more
// unit. The marker is found by skipping (it is twenty units long), not by
// comparing at every 【 of the document.
void RemoveCaretMarkers(std::u16string& text) {
  const std::u16string_view marker = kCaretMarker;
  const std::boyer_moore_horspool_searcher searcher(marker.begin(), marker.end());
  std::u16string out;
  out.reserve(text.size() + 1);
  auto from = text.cbegin();
  for (;;) {
    const auto [begin, end] = searcher(from, text.cend());
    if (begin == text.cend()) break;
    out.append(from, begin);
    from = end;
  }
  out.append(from, text.cend());
  text.swap(out);
}

// The sentences of `source` as [start, end) ranges, each a run of characters
// ended by 。 or CR and including it, in text order; a rest without an end is
// not a sentence.
std::vector<std::pair<std::size_t, std::size_t>> Sentences(const std::u16string& source) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (IsSentenceEnd(source[i])) {
      out.emplace_back(start, i + 1);
      start = i + 1;
    }
  }
  return out;
}

bool IsHiragana(char16_t c) { return c >= u'\u3041' && c <= u'\u309F'; }

// A name found before a particle that is written in hiragana alone is a
// piece of the kana around it (こ of このとき, そ of そして, ここ of ここで),
// unless it ends in a guard word, which the search saw masked (つまみ, ばね).
bool IsKanaFragment(const std::u16string& name, bool endsMasked) {
  return !endsMasked && std::all_of(name.begin(), name.end(), IsHiragana);
}

// The endings of する among the terminators: what stands before them names an
// action (開閉し, 変更する, 接続され), not an element.
bool StartsWithVerbEnding(std::u16string_view run) {
  for (const std::u16string_view ending : {u"し", u"する", u"すれ", u"され", u"させ", u"せしめ", u"せしむ"}) {
    if (run.starts_with(ending)) return true;
  }
  return false;
}

std::int64_t SuccessMessage(bool elementOnly, std::int64_t wanted) {
  if (elementOnly) return wanted == 1 ? 163 : 162;
  return wanted == 1 ? 130 : 129;
}

}  // namespace

std::int64_t ShijigoDrive(KernelApi& k, const std::u16string& demonstrative, bool elementOnly) {
  ResetDriveChoices(k);
  std::int64_t count = 0;
  IMPattern& mp = k.MPatternObject();
  const std::u16string dot = k.State().DotFolder;

  std::u16string left = k.GetSelEndLeft();
  std::u16string noRight;
  (void)GetExcludeRegionAtCaret(dot, left, noRight);
  // The sentence searched ends before the demonstrative: its own characters
  // are no element name (この would offer このこ).
  if (!demonstrative.empty() && std::u16string_view(left).ends_with(demonstrative))
    left.resize(left.size() - demonstrative.size());
  std::u16string source = SplitSearchSource(dot, left, u"");
  RemoveCaretMarkers(source);
  source += u'\r';
  const auto sentences = Sentences(source);
  if (sentences.empty()) return 0;

  EdePatternSet set;
  LoadPatternsFromMPattern(k, set);
  std::int64_t wanted = 0;
  {
    const CIniFile ini(SettingsFilePath(k));
    wanted = EdeMatchShijigoClose(set, demonstrative).empty()
                 ? ini.GetInt(u"Option", u"ShijigoDriveChoices", 5)
                 : ini.GetInt(u"Option", u"ShijigoDriveChoicesClose", 1);
  }
  const std::int64_t success = SuccessMessage(elementOnly, wanted);

  const std::u16string charClass = MPatternText(mp, &IMPattern::get_FugouCharMatchPtn);
  std::u16string pattern = u"(請求|【)?([^" + charClass + u"])" +
                           MPatternText(mp, &IMPattern::get_FugouMatchPtn) + u"(?![" + charClass +
                           u"])";
  if (elementOnly) {
    std::u16string terminators = MPatternText(mp, &IMPattern::get_ElementTerminate);
    ReplaceAll(terminators, u"@fg@|", u"");
    pattern += u"|(【)?([^" + charClass + u"])(" + terminators + u"+)";
  }

  const std::u16string fill(40, u'\uFF5C');
  std::u16string found = kFoundSeparator;
  CRegex re;
  for (auto it = sentences.rbegin(); it != sentences.rend() && count < wanted; ++it) {
    const std::u16string window = fill.substr(0, 23) + u"。" +
                                  source.substr(it->first, it->second - it->first) +
                                  fill.substr(0, 37);
    const std::u16string searched = elementOnly ? MaskFoundRegions(mp, window) : window;
    const std::int64_t hits = re.ExecuteGlobal(pattern, searched);
    for (std::int64_t i = hits - 1; i >= 0 && count < wanted; --i) {
      const std::int64_t groups = re.SubMatchCount(i);
      const std::u16string g1 = groups > 0 ? re.SubMatchValue(i, 0) : u"";
      const std::u16string g2 = groups > 1 ? re.SubMatchValue(i, 1) : u"";
      const bool numeralHit = !g2.empty();
      if (numeralHit && (g1 + g2 == u"請求項" || g1 + g2 == u"【図" || g2 == u"【")) continue;

      const std::int64_t s = re.MatchFirstIndex(i);
      const std::u16string text = re.MatchValue(i);
      const auto at = static_cast<std::size_t>(s);
      // The search ran on the masked window; the engine reads the text itself.
      const bool endsMasked = searched[at] != window[at];
      std::vector<BstrTriple> slots;
      if (numeralHit) {
        BstrTriplePair pair;
        EdeFindCandidates(set, pair, window, text, s, re.MatchLength(i));
        slots = {pair.First, pair.Second};
      } else {
        BstrTriple r;
        EdeRecognize(set, r, window.substr(0, at + 1) + u"１", 1, u"", true, u"");
        slots = {r};
      }
      for (BstrTriple& r : slots) {
        if (r.First.empty() || r.Second.empty()) continue;
        if (elementOnly) {
          r.Second.clear();
          if (!numeralHit && std::u16string_view(kStopList).find(u"/" + r.First + u"/") != std::u16string_view::npos)
            continue;
          if (!numeralHit && (IsKanaFragment(r.First, endsMasked) ||
                              StartsWithVerbEnding(std::u16string_view(text).substr(1))))
            continue;
        }
        const std::u16string key = demonstrative + r.First + r.Second;
        if (found.find(kFoundSeparator + key + kFoundSeparator) != std::u16string::npos) continue;
        const std::u16string form =
            demonstrative + FormatElementFugou(k, r.First, r.Second, false, u"");
        AddDriveChoice(k, r.First, r.Second, form, u"", form,
                       DriveChoiceTemplate(success, demonstrative, form));
        ++count;
        found += key + kFoundSeparator;
        if (count >= wanted) break;
      }
    }
  }

  if (count > 0) {
    k.PutRecognizedStr(demonstrative);
    k.PutDriveType(3);
    k.Fire_SelectionExpand(static_cast<std::int32_t>(demonstrative.size()), 0);
  }
  return count;
}

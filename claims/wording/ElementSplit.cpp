// claims/wording/ElementSplit.cpp - a claim's list of parts rewritten as description sentences.
#include <vector>

#include "claims/TitleExtract.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/StringOps.h"
#include "claims/wording/ClaimWording.h"
#include "claims/wording/WordingText.h"

namespace {

// The kinds of line, tested in this order.
constexpr char16_t kSubjectLine[] = u"^.+[はが]、$";          // 前記制御部は、
constexpr char16_t kSubjectPhrase[] = u"^(.+[はが])、$";
constexpr char16_t kElementLine[] = u"^.+と、$";              // 前記基板上の電極と、
constexpr char16_t kElementText[] = u"^(.+)と、$";
constexpr char16_t kContinuationLine[] = u"^([をがに]|の間).+";  // を備える
// A first line that lists the parts itself, with no subject in front.
constexpr char16_t kListingFirstLine[] = u"^[^は]+を(備え|有し)、$";
// Quantifiers that belong to the element name, not to its qualifier.
constexpr char16_t kQuantifier[] = u"((?:前記の|複数の|少なくとも[１-９]つ?の|[１-９]つ?以上の){1,})$";
constexpr char16_t kStepName[] = u"(?:工程|ステップ)$";

std::u16string Joined(const std::vector<std::u16string>& parts, const std::u16string& separator) {
  std::u16string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// The sentences of one run of element lines as they are collected.
struct Run {
  std::vector<std::u16string> main;      // subject、 name と、 … closing。
  std::vector<std::u16string> elements;  // 前記 name は、 qualifier。

  // The main sentence, the marker, and the element sentences with the
  // marker between them (none after the last).
  [[nodiscard]] std::u16string Text() const {
    return Joined(main, u"") + kWordingLineMarker + Joined(elements, kWordingLineMarker);
  }
  void Clear() {
    main.clear();
    elements.clear();
  }
};

}  // namespace

std::u16string ClaimWording::ConvertDearu(const std::u16string& text) {
  if (!text.empty() && text.back() == u'な') return DropRight(text, 1) + u"である";
  return text;
}

std::u16string ClaimWording::SplitClaimElements(const std::u16string& content, const std::u16string& title,
                                                const std::u16string& prefix) const {
  const std::u16string marker = kWordingLineMarker;
  TitleExtractSettings names;
  names.Method = u"EDE";
  names.SetEde(Ede);

  const BstrList lines(content, marker);
  std::u16string subject;
  bool first = true;  // no subject line since the start or the last preamble line
  bool open = false;  // a run of element lines is open
  Run run;
  std::u16string result;
  // The subject line just met, until an element line takes it as the head of
  // its sentence. Any other line after it writes it as the line it is, so the
  // reworded claim keeps its subject.
  std::u16string heldSubjectLine;
  const auto writeHeldSubject = [&] {
    if (heldSubjectLine.empty()) return;
    result += heldSubjectLine + marker;
    heldSubjectLine.clear();
  };
  // A run that no continuation line closes (an other line follows, or the
  // content ends) is written as it stands instead of being lost.
  const auto writeOpenRun = [&] {
    if (!run.main.empty()) result += run.Text() + marker;
    run.Clear();
  };

  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    const std::u16string& line = lines.ItemAt(i);
    if (Matches(kSubjectLine, line)) {
      writeHeldSubject();
      subject = FirstGroup(kSubjectPhrase, line);
      first = false;
      open = true;
      heldSubjectLine = line;
      continue;
    }
    if (Matches(kElementLine, line)) {
      if (first) {
        subject = prefix + title + u"は";
        open = true;
      }
      if (!open) continue;  // a new run needs a subject line or the start of the claim
      heldSubjectLine.clear();
      if (run.main.empty()) run.main.push_back(subject + u"、");

      const std::u16string elementText = FirstGroup(kElementText, line);
      std::u16string name = ExtractInventionTitle(names, elementText + u"。");
      // The extraction drops blanks and bracketed parts, and fails with a
      // text of its own: a name that is not the end of the element text as
      // written would cut the wrong characters, so the whole text is the name.
      if (!EndsWith(elementText, name)) name = elementText;
      std::u16string qualifier = DropRight(elementText, name.size());
      // …するための + name, split by the engine between た and めの.
      if (Matches(u"^めの", name) && EndsWith(qualifier, u"た")) {
        name = DropLeft(name, 2);
        qualifier.pop_back();
      }
      const std::u16string quantifier = FirstGroup(kQuantifier, qualifier);
      if (!quantifier.empty()) {
        qualifier = DropRight(qualifier, quantifier.size());
        name = quantifier + name;
      }
      run.main.push_back(name + u"と、");
      if (!qualifier.empty()) {
        qualifier = ConvertDearu(DetectVerbType(qualifier));
        const std::u16string named = RegexReplaceOrKeep(u"^複数の", name, u"");
        const std::u16string particle = Matches(kStepName, named) ? u"で" : u"";
        run.elements.push_back(u"前記" + named + particle + u"は、" + qualifier + u"。");
      }
      continue;
    }
    if (Matches(kContinuationLine, line)) {
      if (!open) continue;
      writeHeldSubject();
      std::int64_t at = InStr(line, title + u"において、");
      if (at < 0) at = InStr(line, title + u"であって、");
      std::u16string closing;
      if (at < 0) {
        closing = ConvertVerbEndings(DetectVerbType(line));
      } else {
        std::u16string before = Left(line, static_cast<std::uint64_t>(at));
        if (!before.empty() && before.back() == u'、') before.pop_back();
        closing = DetectVerbType(before) + u"。" +
                  DropLeft(line, static_cast<std::uint64_t>(at) + title.size() + 5);
      }
      ReplaceAll(closing, marker, u"");
      if (!EndsWith(closing, u"。")) closing += u"。";
      run.main.push_back(closing);
      result += run.Text();
      run.Clear();
      open = false;
      continue;
    }
    // Any other line is written as it is.
    writeHeldSubject();
    writeOpenRun();
    std::u16string written = line;
    if (i == 0 && Matches(kListingFirstLine, line)) written = prefix + title + u"は、" + line;
    if (EndsWith(line, u"であって、") || EndsWith(line, u"において、")) first = true;
    result += written + marker;
    open = false;
  }
  writeHeldSubject();
  writeOpenRun();

  result = ConjugateElements(SplitAtPreamblePhrase(result, title));
  const std::u16string lastStop = u"。" + marker;
  if (EndsWith(result, lastStop)) result = DropRight(result, lastStop.size()) + marker;
  return result;
}

#include "normaldrive/choices/ChoiceTemplateDrive.h"

#include <string>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/MenuPublishing.h"
#include "kernel/frame/Messages.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

namespace {

constexpr VARIANT_BOOL kYes = -1;
constexpr VARIANT_BOOL kNo = 0;

/// Group 1 of the first match, "" when there is none.
std::u16string FirstGroup(const std::u16string& pattern, const std::u16string& text) {
  CRegex re;
  if (re.ExecuteFirst(pattern, text) < 1 || re.SubMatchCount(0) < 1) return {};
  return re.SubMatchValue(0, 0);
}

/// What the template lookups need of the text before the caret, read in one
/// pass: whether "$" holds only at its end (no line feed and no U+0000, as
/// LineEndOnlyAtTextEnd reads it) and where its last two ■ stand.
struct LeftMarks {
  bool lineEndOnly = true;
  std::size_t last = std::u16string_view::npos;    // the last ■
  std::size_t before = std::u16string_view::npos;  // the ■ in front of it
};

LeftMarks ReadLeftMarks(std::u16string_view left) {
  LeftMarks m;
  auto look = [&](std::size_t i) {
    const char16_t c = left[i];
    if (c == u'\n' || c == u'\0') {
      m.lineEndOnly = false;
    } else if (c == u'■') {
      m.before = m.last;
      m.last = i;
    }
  };
  // 64 units at a time compared into one flag (a loop the compiler turns
  // into vector compares); a block is looked at unit by unit only when it
  // holds one of the three. A line feed ends the reading: the whole text is
  // searched then, and the marks are not needed.
  constexpr std::size_t kBlock = 64;
  const char16_t* t = left.data();
  std::size_t i = 0;
  for (; i + kBlock <= left.size() && m.lineEndOnly; i += kBlock) {
    unsigned any = 0;
    for (std::size_t j = 0; j < kBlock; ++j) {
      const char16_t c = t[i + j];
      any |= static_cast<unsigned>(c == u'\n') | static_cast<unsigned>(c == u'\0') | static_cast<unsigned>(c == u'■');
    }
    if (any == 0) continue;
    for (std::size_t j = 0; j < kBlock && m.lineEndOnly; ++j) look(i + j);
  }
  for (; i < left.size() && m.lineEndOnly; ++i) look(i);
  return m;
}

/// The end of `left` in which a template pattern on the text before the
/// caret can match. The patterns end with "$" and hold no ■ between their ■s,
/// so in a text where "$" holds only at the end, a match ends the text with
/// `ending` and begins at the `marks`-th ■ from the end (1 or 2): searching
/// from there finds the same match, in work that does not grow with the
/// document. Empty when no match is possible; the whole text when it holds a
/// line feed or U+0000.
std::u16string FromLastMarks(std::u16string_view left, const LeftMarks& found, int marks,
                             std::u16string_view ending) {
  if (!found.lineEndOnly) return std::u16string(left);
  if (!left.ends_with(ending)) return {};
  const std::size_t at = marks == 1 ? found.last : found.before;
  if (at == std::u16string_view::npos) return {};
  return std::u16string(left.substr(at));
}

/// The action parameter of an alternative: code 2002 with the alternative and
/// its message template (172 on success, 173 when already entered).
std::u16string AlternativeParameter(std::u16string_view alternative, bool wholeParagraph) {
  CParamList p;
  p.Clear();
  p.AddNumber(u"Code", 2002);
  p.Add(u"InputString", alternative);
  p.Add(u"SBar", MessageTemplateList(172, 173, {alternative}));
  if (wholeParagraph) p.Add(u"GlobalReplaceTarget", u"CurParagraph");
  return p.Text;
}

}  // namespace

std::int64_t ChoiceTemplateDrive(KernelApi& k, std::u16string_view left, std::u16string_view rightView) {
  // The text before the caret is read in place (it runs to a million
  // characters), and for its line feeds and marks once.
  const LeftMarks marks = ReadLeftMarks(left);
  const std::u16string right(rightView);
  std::u16string inner;
  std::int64_t span = 0, tail = 0;
  bool behind = false;

  inner = FirstGroup(u"■《([^■]*?)》■$", FromLastMarks(left, marks, 2, u"》■"));
  if (!inner.empty()) {
    span = static_cast<std::int64_t>(inner.size()) + 4;
    behind = true;
  } else {
    const std::u16string b = FirstGroup(u"■([^■]*?)$", FromLastMarks(left, marks, 1, u""));
    const std::u16string a = FirstGroup(u"^([^■]*?)■", right);
    CRegex re;
    if (!re.Test(u"^《.+》$", b + a)) return 0;
    span = static_cast<std::int64_t>(b.size() + a.size()) + 2;
    tail = static_cast<std::int64_t>(a.size()) + 1;
    inner = Mid(b + a, 2, b.size() + a.size() - 2);
  }

  BstrList choices;
  {
    const BstrList pieces(inner, u"｜");
    for (std::int64_t i = 0; i < pieces.Count(); ++i) {
      if (!pieces.ItemAt(i).empty()) choices.Add(pieces.ItemAt(i));
    }
  }
  k.Fire_SelectionExpand(static_cast<std::int32_t>(span), static_cast<std::int32_t>(tail));
  if (choices.Count() == 0) return 0;

  const std::u16string templateText = u"■《" + inner + u"》■";
  std::u16string before = RightOfLast(left, u"\r");
  if (behind) before = DropRight(before, 1);
  const std::u16string after = LeftOfFirst(right, u"\r");
  const bool again = InStr(before, templateText) >= 0 || InStr(after, templateText) >= 0;

  const bool overflow = choices.Count() > kMaxTemplateChoices;
  const std::int64_t count = overflow ? kMaxTemplateChoices : choices.Count();

  std::int32_t id = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::u16string& c = choices.ItemAt(i);
    const std::u16string caption = MenuLabel(c) + MenuAccessKeySuffix(k, i + 1);
    if (!again) {
      ++id;
      k.MenuStringAdd(id, 0, kNo, caption, u"HandleAfterSelect", AlternativeParameter(c, false),
                      kYes, kNo, kNo);
    } else {
      const std::int32_t parent = ++id;
      k.MenuStringAdd(parent, 0, kYes, caption, u"HandleAfterSelect", u"", kYes, kNo, kNo);
      ++id;
      k.MenuStringAdd(id, parent, kNo, u"ここだけ" + MenuAccessKeySuffix(k, 1), u"HandleAfterSelect",
                      AlternativeParameter(c, false), kYes, kNo, kNo);
      ++id;
      k.MenuStringAdd(id, parent, kNo, u"段落内の全部" + MenuAccessKeySuffix(k, 2),
                      u"HandleAfterSelect", AlternativeParameter(c, true), kYes, kNo, kNo);
    }
  }
  if (overflow) {
    std::u16string note = u"（@より大きい数の選択肢には対応していません）";
    ReplaceAll(note, u"@", IntToStr(kMaxTemplateChoices));
    ++id;
    k.MenuStringAdd(id, 0, kNo, note, u"", u"", kNo, kNo, kNo);
  }
  k.MenuStringAdd(id + 1, 0, kNo, u"キャンセル(&A)", u"VNHdl_InputCancel", u"", kYes, kYes, kNo);
  return count;
}

// claims/wording/ContentTag.cpp - the flags of the claim-content tag and the options of the deferred-part tag.
#include "claims/wording/ContentTag.h"

#include "foundation/regex/Regex.h"
#include "claims/wording/WordingText.h"

namespace {

// Whether the flag with an argument is present, and its argument.
bool ReadArgument(const std::u16string& pattern, const std::u16string& tag, std::u16string& argument) {
  CRegex re;
  if (re.ExecuteFirst(pattern, tag) == 0) return false;
  argument = re.SubMatchValue(0, 0);
  return true;
}

// One character, a surrogate pair included.
bool IsOneCharacter(const std::u16string& text) {
  if (text.size() == 1) return true;
  return text.size() == 2 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF;
}

}  // namespace

ContentTag ReadContentTag(const std::u16string& tag) {
  ContentTag t;
  t.text = tag;
  t.jd = Matches(u" jd[ >]", tag);
  t.sr = Matches(u" sr[ >]", tag);
  t.ss = Matches(u" ss[ >]", tag);
  t.pp = Matches(u" pp[ >]", tag);
  t.fo = Matches(u" fo[ >]", tag);
  t.ss2 = ReadArgument(u" ss2([^ >]*)[ >]", tag, t.ss2Prefix);
  if (IsOneCharacter(t.ss2Prefix)) t.ss2Prefix = u"この";
  t.ik = ReadArgument(u" ik([^ >]*)[ >]", tag, t.ikText);
  t.is = ReadArgument(u" is([^ >]*)[ >]", tag, t.isText);
  return t;
}

DeferredTag ReadDeferredTag(const std::u16string& tag) {
  DeferredTag t;
  t.text = tag;
  t.prefix = FirstGroup(u" p([^ >]*)[ >]", tag);
  t.suffix = FirstGroup(u" n([^ >]*)[ >]", tag);
  return t;
}

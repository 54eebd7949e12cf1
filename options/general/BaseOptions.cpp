// options/general/BaseOptions.cpp - reading, normalising and storing the basic options.
#include "options/general/BaseOptions.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"

// Reads the four basic options and puts them back into the store in normalised form.
// ReadBaseOptions hides the legacy size code from its callers: with no CmdWindowFontSize and a
// CmdWindowSize of 3 they get 17, and the next SetBaseOptions stores 17 and drops the old key.
// Normalising happens only on the way into the store, so texts are read back as they stand there.
std::int64_t LegacyCmdWindowFontSize(std::int64_t sizeCode) {
  if (sizeCode == 1) return 9;
  if (sizeCode == 3) return 17;
  return 13;
}

BaseOptions ReadBaseOptions(const CIniFile& ini) {
  BaseOptions o;
  o.CmdWindowFontSize = ini.GetInt(kOptionSection, kCmdWindowFontSizeKey, kCmdWindowFontSizeDefault);
  if (o.CmdWindowFontSize == 0)
    o.CmdWindowFontSize =
        LegacyCmdWindowFontSize(ini.GetInt(kOptionSection, kCmdWindowSizeKey, kCmdWindowSizeDefault));
  o.BeginGroup = ini.GetString(kOptionSection, kBeginGroupKey, kBeginGroupDefault);
  o.Accesskey = ini.GetString(kOptionSection, kAccesskeyKey, kAccesskeyDefault);
  o.SBarOut = ini.GetInt(kOptionSection, kSBarOutKey, kSBarOutDefault);
  return o;
}

std::u16string NormaliseAccesskey(std::u16string_view typed) {
  std::u16string s(typed);
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

std::u16string NormaliseBeginGroup(std::u16string_view typed) {
  std::u16string s(typed);
  ReplaceAll(s, u"/", u",");
  ReplaceAll(s, u" ", u"");
  ReplaceAll(s, u"\u3000", u"");
  return s;
}

bool SetBaseOptions(CIniFile& ini, const BaseOptions& o) {
  bool stored = ini.SetInt(kOptionSection, kSBarOutKey, o.SBarOut);
  // The call stands before "&& stored" so that an earlier failure does not skip it; the same order
  // holds in the next two lines.
  stored = ini.SetString(kOptionSection, kAccesskeyKey, NormaliseAccesskey(o.Accesskey)) && stored;
  stored = ini.SetString(kOptionSection, kBeginGroupKey, NormaliseBeginGroup(o.BeginGroup)) && stored;
  stored = ini.SetInt(kOptionSection, kCmdWindowFontSizeKey, o.CmdWindowFontSize) && stored;
  ini.DeleteKey(kOptionSection, kCmdWindowSizeKey);
  return stored;
}

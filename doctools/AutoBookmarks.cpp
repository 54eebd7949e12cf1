// doctools/AutoBookmarks.cpp - bookmarks the user sets and finds again without naming them.
#include "doctools/AutoBookmarks.h"

#include "foundation/store/DateTimeStamp.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "kernel/api/KernelApi.h"

std::u16string NextAutoBookmarkName(KernelApi& k) {
  DateTimeStamp now;
  now.SetNowLocal();
  std::u16string stamp = now.ToText();  // 20250303-090507.123
  // The cut leaves 20250303-090507, so toggles within one second get equal names and are told
  // apart by the counter below.
  stamp = DropRight(stamp, 4);          // the point and the milliseconds
  std::u16string name = std::u16string(kAutoBookmarkPrefix) + stamp;
  // Word allows no hyphen in a bookmark name. The prefix holds none, so only the one in the stamp
  // changes.
  ReplaceAll(name, u"-", u"_");

  KernelState& state = k.State();
  // The state keeps the name without its suffix; storing "..._2" instead would make the third
  // toggle of that second look new.
  if (name != state.LastAutoBookmarkName) {
    state.LastAutoBookmarkName = name;
    state.AutoBookmarkRepeats = 0;
    return name;
  }
  ++state.AutoBookmarkRepeats;
  // The first repeat sets the counter to 1 and so gets "_2".
  return name + u"_" + IntToStr(state.AutoBookmarkRepeats + 1);
}

void ToggleAutoBookmark(KernelApi& k) {
  k.Fire_ToggleBookmarkToCurrentPos(NextAutoBookmarkName(k), kAutoBookmarkPrefix);
}

void JumpToAutoBookmarks(KernelApi& k) { k.Fire_JumpToBookmark(kAutoBookmarkPrefix); }

void DeleteAllAutoBookmarks(KernelApi& k) { k.Fire_DeleteAllBookmark(kAutoBookmarkPrefix); }

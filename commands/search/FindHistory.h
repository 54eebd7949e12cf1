// commands/search/FindHistory.h - the last fifteen search texts of string search.
//
// Section "StringFind" of the settings file holds entries 1 to 15, entry 1
// the most recent: FindHistory01 .. FindHistory15 (the text as typed) and
// FindRegExp01 .. FindRegExp15 ("True" for a regular expression). The first
// empty text ends the history.
#pragma once

#include <string>
#include <vector>

class CIniFile;

struct FindHistoryEntry {
  std::u16string text;
  bool isRegex = false;
};

inline constexpr int kFindHistorySize = 15;

/// Entries 1, 2, … up to the first empty text (at most 15), in order.
[[nodiscard]] std::vector<FindHistoryEntry> LoadFindHistory(const CIniFile& ini);

/// Puts `text` at entry 1 with `isRegex`: when entry t (the first one equal
/// to the text, compared whole and case-sensitively; 15 when none is) held
/// it, entries 1 .. t−1 move down one place, empty ones too, and without an
/// equal entry entry 15 drops out. The change is made in `ini` only, as an
/// update (CIniFile::Update): when saved, the move is made again on the
/// entries the file holds then, so a search that another window recorded in
/// between keeps its place. True when something changed, so that the caller
/// saves.
/// False, and no entry changes, when the text already is entry 1 with the
/// same flag, and when it is one the settings file cannot hold (a line break
/// or U+0000, as a selection across paragraphs brings): such a text is kept
/// out of the history, as is any text while an entry that would move holds
/// one (a hand-edited file).
bool RecordFindHistory(CIniFile& ini, const std::u16string& text, bool isRegex);

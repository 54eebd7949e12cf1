// options/general/SaveOrForget.h - saving an option command's settings once, whole or not at all.
#pragma once

class CIniFile;

/// Saves the store's changes. When the write fails the store forgets them
/// (its destructor would otherwise try again, perhaps after the user was
/// told that nothing was saved) and the result is false; the file is then as
/// it was.
bool SaveOrForget(CIniFile& ini);

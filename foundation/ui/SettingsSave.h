// foundation/ui/SettingsSave.h - keeping what the user confirmed in a dialog, or telling that it was not kept.
//
// After OK in a dialog the settings it changed are saved at once. When the
// settings file cannot be written (no rights, a full disk, another program
// holding the folder's lock, a file that is not a regular file) the user is
// told, with the file's path, and the store forgets the changes, so that it
// does not write them later, when it goes, after the user was told they were
// not saved:
//
//   CIniFile ini(SettingsFilePath(k));
//   ... dialog, OK ...
//   const bool allSet = ini.SetString(u"Option", u"Key", value);
//   if (!SaveSettingsOrTell(ini, allSet, box, u"基本オプション設定")) return false;
//
// The messages are entries 175 and 176 of the string table:
//   "次のファイルに書き込めなかったため、設定を保存できませんでした ;\r\r" + path
//   "設定ファイルに保存できない文字が含まれているため、設定を保存できませんでした。"
// ("設定" is `what`). Shown with the exclamation icon and the caller's caption.
#pragma once

#include <string>
#include <string_view>

class CCustomMessageBox;
class CIniFile;

/// The message that the file at `path` could not be written, so that `what`
/// was not saved.
[[nodiscard]] std::u16string SettingsNotWrittenMessage(std::u16string_view path, std::u16string_view what = u"設定");

/// Shows SettingsNotWrittenMessage in `box`: for a writer that opens a store
/// of its own and reports only whether it saved.
void TellSettingsNotWritten(CCustomMessageBox& box, std::u16string_view caption, std::u16string_view path,
                            std::u16string_view what = u"設定");

/// Tells that the settings file at `path` is larger than the store reads
/// (kMaxSettingsFileBytes), so that the defaults answer and nothing is saved
/// in it: entry 179 of the string table, with the exclamation icon.
void TellSettingsFileTooLarge(CCustomMessageBox& box, std::u16string_view path);

/// Saves the store's changes. True when saved (or nothing needed saving).
/// When the file cannot be written the store forgets its changes, `box`
/// tells the user, naming the file, and the result is false; the file is as
/// it was.
bool SaveSettingsOrTell(CIniFile& ini, CCustomMessageBox& box, std::u16string_view caption,
                        std::u16string_view what = u"設定");

/// As above, for changes of which `allSet` tells whether the store took every
/// value: when it refused one, nothing is saved (a part of the choice would
/// be worse than none), the store forgets the changes and `box` says that a
/// character cannot be stored.
bool SaveSettingsOrTell(CIniFile& ini, bool allSet, CCustomMessageBox& box, std::u16string_view caption,
                        std::u16string_view what = u"設定");

// platform/ui/WordAnswers.h - what the stand-in Word answers when a program
// drives it by automation.
//
// The installers start Word out of process ("Word.Application") only to read
// its version and folders, and quit it again. Word is not here: the stand-in
// Word of platform/com/WordStandIn.h answers from this record, which the
// caller (a test, or the start-up of a program from its sandbox) sets, and
// writes every automation call it receives to a log that tests read.
//
//   platform::WordAnswers word;
//   word.version = u"16.0";
//   word.userTemplatesPath = u"C:\\Users\\u\\AppData\\Roaming\\Microsoft\\Templates";
//   platform::SetWordAnswers(word);        // Word is installed and answers so
//   platform::SetWordAnswers(std::nullopt);  // no Word on the machine
//
// Process-wide state, not thread-safe.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct WordAnswers {
  /// Application.Version.
  std::u16string version = u"16.0";
  /// Options.DefaultFilePath(2): the user-templates folder, without a trailing "\".
  std::u16string userTemplatesPath = u"C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Templates";
  /// Application.StartupPath: the start-up folder, without a trailing "\".
  std::u16string startupPath = u"C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Word\\STARTUP";
  /// Word's process runs under WOW64 (a 32-bit Word on 64-bit Windows).
  bool wow64 = false;
  /// Word's process ("WINWORD.EXE") appears in the process table while it
  /// runs; false makes it invisible to process snapshots.
  bool listed = true;
  /// The one call that fails, by member name: "Create" (starting Word),
  /// "Visible", "ScreenUpdating", "Version", "Options", "DefaultFilePath",
  /// "StartupPath" or "Quit"; empty when every call succeeds.
  std::u16string failingCall;
};

/// Sets Word's answers; std::nullopt means Word is not installed (the
/// default), so that "Word.Application" is not a known class.
void SetWordAnswers(std::optional<WordAnswers> answers);
/// The answers now in force; std::nullopt when Word is not installed.
[[nodiscard]] const std::optional<WordAnswers>& CurrentWordAnswers();

/// The automation calls the stand-in Word has received, one line each and in
/// order: "Create", "Visible=True", "ScreenUpdating=True", "Version",
/// "Options", "DefaultFilePath(2)", "StartupPath", "Quit" (a failed call is
/// logged too, with " failed" after it).
[[nodiscard]] const std::vector<std::u16string>& WordCallLog();
void LogWordCall(std::u16string call);
void ClearWordCallLog();

}  // namespace platform

// host/vnword/VnwordApp.h - the vnword program as a function, so tests run it whole.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

/// vnword's exit statuses (printed by --help).
inline constexpr int kExitDone = 0;        ///< every step was carried out
inline constexpr int kExitFailed = 1;      ///< a call or a step failed
inline constexpr int kExitArguments = 2;   ///< wrong arguments, or an input file vnword refuses
inline constexpr int kExitNoAnswer = 3;    ///< a dialog, message box or file dialog got no usable answer

/// Runs vnword with the arguments after the program name (see CommandLine.h),
/// printing facts to out and problems to err. Returns kExitDone on success
/// (and for --help, which prints the usage to out), kExitFailed when a call
/// or a step fails (a failing HRESULT, a missing menu item, an unreadable
/// document), kExitArguments for wrong arguments (with the usage text) and
/// for a document, answers or script file that is a folder or larger than
/// its limit, or a document whose text is not in its encoding. A template folder
/// or root that cannot hold the settings file is reported on err at
/// start-up with the reason met (SettingsFilePlace.h); the run goes on
/// without settings, writing nothing elsewhere. What the kernel says of a
/// call that succeeded (its settings not written, and why) is printed on
/// err after the step. A run with a document needs a root; --version alone
/// needs none, so a user with no home runs it. Dialogs without an
/// answer in --answers are asked on terminal (questions go to err); with a null
/// terminal they close as their title-bar button would. A dialog closed so,
/// or whose answer could not be played, lets the run go on and ends it with
/// kExitNoAnswer (unless a step failed).
int RunVnword(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              std::istream* terminal = nullptr);

/// "document: " line: the paragraph around the caret with "|" at the caret
/// (at both ends of a selection), CR/LF shown as " / ".
[[nodiscard]] std::string DocumentLine(const class Document& doc);

/// One "highlight: BEGIN-END COLOUR TEXT" line per highlighted stretch of the
/// document, in text order (positions in code units, END excluded, the
/// colour by name as WordColourName gives it); none when nothing is highlighted.
[[nodiscard]] std::vector<std::string> HighlightLines(const class Document& doc);
/// "revision: ins|del START-END text" per tracked revision in document order,
/// then "struck: START-END text" per converted deletion.
[[nodiscard]] std::vector<std::string> RevisionLines(const class Document& doc);

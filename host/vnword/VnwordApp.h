// host/vnword/VnwordApp.h - the vnword program as a function, so tests run it whole.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

/// Runs vnword with the arguments after the program name (see CommandLine.h),
/// printing facts to out and problems to err. Returns 0 on success (and for
/// --help, which prints the usage to out), 1 when a call or a step fails (a
/// failing HRESULT, a missing menu item, an unreadable document), 2 for
/// wrong arguments (with the usage text) and for a document, answers or
/// script file that is a folder or larger than its limit. A template folder
/// or root that cannot hold the settings file is reported on err at
/// start-up; the run goes on without settings, writing nothing elsewhere. Dialogs without an
/// answer in --answers are asked on terminal (questions go to err); with a null
/// terminal they close as their title-bar button would.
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

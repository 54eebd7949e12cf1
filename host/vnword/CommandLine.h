// host/vnword/CommandLine.h - vnword's command line and script files.
//
//   vnword [options] DOCUMENT.txt
//     --dot DIR                 DotFolder: a Windows path under --root, or a
//                               host folder ("/…") mapped to a drive of its own
//                               (default: a per-user folder)
//     --root DIR                folder that holds the drives of Windows paths
//     --encoding utf-8|cp932    the document's encoding when it has no byte-order mark
//     --caret N | --caret-after TEXT [--nth K]
//     --select START:END
//     --revision ins|del:START:END   a tracked revision (repeatable)
//     --decoration underline|thick|highlight|italic:START:END   a character format (repeatable)
//     --ime on|off|on:TEXT      the input method on (TEXT being composed) or off
//     --word-version YEAR       (default 2016)
//     --drive CODE              (repeatable, in order)
//     --command TEXT            drive 102: TEXT and Enter typed into the command window
//     --pick CAPTION|N          choose an item of the last published menu
//     --answers FILE            answers for dialogs and message boxes
//     --script FILE             steps, one a line, in order
//     --save OUT.txt            write the document afterwards
//     --version                 print the Varnoke object's Version text
//     --deletions-inline        the view shows deleted revisions inline
//     --events                  also print every event fired ("event: ...")
//     --help, -h                print the usage
//
// Caret, selection, input method, word version, drive, command, pick and save are steps run
// in the order given; a script's lines are steps too ("--drive 101" or
// "drive 101"; the rest of the line after the option is its one argument).
// Drive codes and the word version are 32-bit numbers, as the calls take
// them. Input files are refused when they are no regular file or exceed
// their limit (kMaxScriptBytes, kMaxAnswersBytes; the document's is in
// DocumentFile.h).
#pragma once

#include <cstdint>

#include <optional>
#include <string>
#include <vector>

#include "host/vnword/TextEncoding.h"

enum class StepKind { Caret, CaretAfter, Select, Revision, Decoration, WordVersion, Drive, Command, Pick, Save, Ime };

struct Step {
  StepKind kind = StepKind::Drive;
  long long number = 0;  // Caret: position; Select, Revision, Decoration: start; WordVersion: year; Drive: code
  long long number2 = 0; // Select, Revision, Decoration: end; CaretAfter: occurrence (1 = first)
  std::string text;      // CaretAfter, Command, Pick: the text; Save: the path; Revision: ins or del;
                         // Decoration: underline, thick, highlight or italic; Ime: the text being
                         // composed (number 1: the input method is on, 0: off)
};

/// The largest script and answers files read (bytes).
inline constexpr std::uintmax_t kMaxScriptBytes = 1u << 20;
inline constexpr std::uintmax_t kMaxAnswersBytes = 1u << 20;

struct CommandLine {
  std::string document;  // empty only with --version or --help
  std::string dotFolder;  // empty: the per-user default
  std::string rootFolder;
  bool rootGiven = false;  // --root was given (perhaps as "")
  std::string answersFile;
  bool version = false;
  bool help = false;  // --help or -h: print the usage, run nothing
  bool deletionsInline = false;  // the view shows deleted revisions inline
  bool events = false;  // print every event fired as "event: Name(args)"
  TextEncoding encoding = TextEncoding::Utf8;  // of a document without a byte-order mark
  std::vector<Step> steps;
};

/// Parses argv[1..]; script files named by --script are read and their steps
/// spliced in at that place. On a wrong argument returns nullopt and sets error
/// to a message naming it.
[[nodiscard]] std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                                          std::string& error);

/// The usage text printed with an argument error and for --help.
[[nodiscard]] std::string UsageText();

/// "" when `path` names a regular file of at most `limit` bytes that can be
/// opened; otherwise a message naming `what` ("document", "answers file",
/// "script file"), the path and the reason (missing, a folder, too large).
[[nodiscard]] std::string InputFileProblem(const std::string& path, const char* what,
                                           std::uintmax_t limit);

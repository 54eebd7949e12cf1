/*
 * Turns the argument list into one CommandLine: settings for the whole run go into its fields, and
 * actions go into an ordered list of steps. ParseCommandLine pairs an option with the argument
 * after it and passes both to Parser::Option. A script file named there is read line by line
 * through that same method, so its steps land in the shared list at the place where the script was
 * named. The first problem ends the parse: a message is left in the caller's error string, and
 * false or nullopt travels up. InputFileProblem is the check made on a script before it is read.
 */
#include "host/vnword/CommandLine.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

// Accepts text only when the whole of it is one number. from_chars takes no leading blank or plus
// sign and reports a value too large for long long; the ptr test then refuses trailing characters,
// so "12x" fails although 12 was read. A minus sign is accepted, so callers that need 0 or more
// test for that themselves. After a failure out may already have been changed.
bool ToNumber(const std::string& text, long long& out) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last && !text.empty();
}

// Both ends are included: 2147483647 passes and 2147483648 does not.
bool Fits32(long long n) {
  return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

// Keeps no state but a reference to the caller's error string, which must outlive it. Option and
// Script call each other for nested scripts, and the nesting level travels as the depth argument.
class Parser {
 public:
  explicit Parser(std::string& error) : error_(error) {}

  // Handles option name with its argument (when it takes one). Returns false
  // with error_ set on a bad value. Options that are not steps go to cl.
  bool Option(const std::string& name, const std::string* value, CommandLine& cl,
              bool inScript, int depth) {
    // Has to succeed before value is dereferenced, because the pointer is null when the option was
    // the last argument or stood alone on its script line.
    auto need = [&]() {
      if (!value) error_ = "option --" + name + " needs a value";
      return value != nullptr;
    };
    auto number = [&](long long& out) {
      if (!need()) return false;
      if (!ToNumber(*value, out)) {
        error_ = "option --" + name + " needs a number, got '" + *value + "'";
        return false;
      }
      return true;
    };
    // Drive codes and the word version go to the kernel as 32-bit numbers:
    // a larger value would be cut to another one (4294967397 to 101).
    auto number32 = [&](long long& out) {
      if (!number(out)) return false;
      if (!Fits32(out)) {
        error_ = "option --" + name + " needs a 32-bit number, got '" + *value + "'";
        return false;
      }
      return true;
    };
    // The branches from caret on fill this step and fall through to the push_back at the end. A
    // branch that returns earlier adds no step.
    Step step;
    if (name == "help") {
      cl.help = true;
      return true;
    }
    // These hold for the whole run and have no place in the order of steps, so a script line may
    // not set them. Given twice on the command line, the later value overwrites the earlier.
    if (name == "dot" || name == "root" || name == "answers") {
      if (inScript) {
        error_ = "option --" + name + " cannot stand in a script";
        return false;
      }
      if (!need()) return false;
      (name == "dot" ? cl.dotFolder : name == "root" ? cl.rootFolder : cl.answersFile) = *value;
      if (name == "root") cl.rootGiven = true;
      return true;
    }
    if (name == "encoding") {
      if (inScript) {
        error_ = "option --" + name + " cannot stand in a script";
        return false;
      }
      if (!need()) return false;
      const std::optional<TextEncoding> encoding = EncodingNamed(*value);
      if (!encoding) {
        error_ = "option --encoding needs utf-8 or cp932, got '" + *value + "'";
        return false;
      }
      cl.encoding = *encoding;
      return true;
    }
    if (name == "version") {
      cl.version = true;
      return true;
    }
    if (name == "deletions-inline" || name == "events") {
      if (inScript) {
        error_ = "option --" + name + " cannot stand in a script";
        return false;
      }
      (name == "events" ? cl.events : cl.deletionsInline) = true;
      return true;
    }
    if (name == "caret") {
      step.kind = StepKind::Caret;
      // Only the lower bound can be checked here, since parsing does not read the document and its
      // length is unknown.
      if (!number(step.number)) return false;
      if (step.number < 0) {
        error_ = "option --caret needs a position of 0 or more";
        return false;
      }
    } else if (name == "caret-after") {
      step.kind = StepKind::CaretAfter;
      if (!need()) return false;
      if (value->empty()) {
        error_ = "option --caret-after needs a text that is not empty";
        return false;
      }
      step.text = *value;
      // The first occurrence is the default. A following --nth overwrites this number.
      step.number2 = 1;
    } else if (name == "nth") {
      // --nth changes the step before it and adds none of its own: --caret-after x --nth 3 yields
      // one step with number2 = 3. What counts is the last step in the shared list, so an option
      // that adds no step may stand between the two.
      if (cl.steps.empty() || cl.steps.back().kind != StepKind::CaretAfter) {
        error_ = "option --nth must follow --caret-after";
        return false;
      }
      long long k = 0;
      if (!number(k)) return false;
      if (k < 1) {
        error_ = "option --nth needs a number of 1 or more";
        return false;
      }
      cl.steps.back().number2 = k;
      return true;
    } else if (name == "select") {
      step.kind = StepKind::Select;
      if (!need()) return false;
      const auto colon = value->find(':');
      // The npos test must come first, as colon + 1 would otherwise wrap to 0 and the second part
      // would be the whole value. "3:8" gives 3 and 8, and "5:5" is accepted as an empty range.
      // ":8" fails on its empty first part, and "1:2:3" fails because "2:3" is not a number.
      if (colon == std::string::npos || !ToNumber(value->substr(0, colon), step.number) ||
          !ToNumber(value->substr(colon + 1), step.number2) || step.number < 0 ||
          step.number2 < step.number) {
        error_ = "option --select needs START:END with 0 <= START <= END, got '" + *value + "'";
        return false;
      }
    } else if (name == "revision" || name == "decoration") {
      const bool revision = name == "revision";
      step.kind = revision ? StepKind::Revision : StepKind::Decoration;
      if (!need()) return false;
      const auto colon = value->find(':');
      // With "ins:4:9" the colons are at 3 and 5, which gives the kind "ins", the start "4" and
      // the end "9". Without a first colon colon2 stays npos, and the test of it below comes
      // before the substr calls that depend on both positions.
      const auto colon2 = colon == std::string::npos ? colon : value->find(':', colon + 1);
      step.text = value->substr(0, colon);
      // The allowed words depend on the option, so "ins" is refused for a decoration and "italic"
      // for a revision.
      const bool kindKnown = revision ? step.text == "ins" || step.text == "del"
                                      : step.text == "underline" || step.text == "thick" ||
                                            step.text == "highlight" || step.text == "italic";
      if (colon2 == std::string::npos || !kindKnown ||
          !ToNumber(value->substr(colon + 1, colon2 - colon - 1), step.number) ||
          !ToNumber(value->substr(colon2 + 1), step.number2) || step.number < 0 || step.number2 < step.number) {
        error_ = revision ? "option --revision needs ins:START:END or del:START:END with 0 <= START <= END, got '" +
                                *value + "'"
                          : "option --decoration needs underline|thick|highlight|italic:START:END with 0 <= START "
                            "<= END, got '" + *value + "'";
        return false;
      }
    } else if (name == "ime") {
      step.kind = StepKind::Ime;
      if (!need()) return false;
      // rfind with position 0 matches only at the front, so it serves as a prefix test for "on:".
      if (*value == "on" || *value == "off" || value->rfind("on:", 0) == 0) {
        step.number = *value == "off" ? 0 : 1;
        // Only a value longer than "on:" carries a text. "on:abc" gives number 1 and the text
        // "abc", while "on:" ends up the same as "on"; "off" is three characters long and never
        // gets here.
        if (value->size() > 3) step.text = value->substr(3);
      } else {
        error_ = "option --ime needs on, off or on:TEXT, got '" + *value + "'";
        return false;
      }
    } else if (name == "word-version") {
      step.kind = StepKind::WordVersion;
      if (!number32(step.number)) return false;
    } else if (name == "drive") {
      step.kind = StepKind::Drive;
      if (!number32(step.number)) return false;
    } else if (name == "command" || name == "pick" || name == "save") {
      step.kind = name == "command" ? StepKind::Command
                  : name == "pick"  ? StepKind::Pick
                                    : StepKind::Save;
      if (!need()) return false;
      step.text = *value;
    } else if (name == "script") {
      if (!need()) return false;
      // The script's lines add their own steps, so none is pushed for --script itself. The command
      // line passes depth 0, which makes the outermost script level 1.
      return Script(*value, cl, depth + 1);
    } else {
      error_ = "unknown option --" + name;
      return false;
    }
    cl.steps.push_back(std::move(step));
    return true;
  }

  // Treats each line as one option and stops at the first that fails. Steps from earlier lines are
  // then still in cl, but ParseCommandLine drops the whole object.
  bool Script(const std::string& path, CommandLine& cl, int depth) {
    // Ends a script that includes itself, directly or through others: levels 1 to 8 are read and
    // the ninth is refused. The limit also bounds how many script files are open at once, since
    // each stays open while a nested one is read.
    if (depth > 8) {
      error_ = "scripts include each other too deeply at " + path;
      return false;
    }
    if (std::string problem = InputFileProblem(path, "script file", kMaxScriptBytes); !problem.empty()) {
      error_ = std::move(problem);
      return false;
    }
    // Binary mode keeps line ends as they are on every platform, so the carriage return is removed
    // by the loop below.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error_ = "cannot read script file " + path;
      return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      // A UTF-8 byte-order mark would otherwise become part of the first option's name and make it
      // unknown.
      if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Blank lines and lines whose first visible character is # are skipped, but they were
      // counted above, so line numbers in messages match the file.
      const auto first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line[first] == '#') continue;
      line.erase(0, first);
      // The dashes are optional in a script: "--drive 101" and "drive 101" give the same step.
      if (line.rfind("--", 0) == 0) line.erase(0, 2);
      const auto space = line.find_first_of(" \t");
      const std::string name = line.substr(0, space);
      std::string value;
      const bool hasValue = space != std::string::npos;
      if (hasValue) value = line.substr(line.find_first_not_of(" \t", space));
      if (!Option(name, hasValue ? &value : nullptr, cl, true, depth)) {
        // Each nesting level puts its own path and line in front, so the message reads from the
        // outermost script to the line that failed.
        error_ = path + ":" + std::to_string(number) + ": " + error_;
        return false;
      }
    }
    return true;
  }

 private:
  std::string& error_;
};

// Must agree with the branches of Option that never look at value. A flag left out here would
// swallow the next argument: with events missing, "--events a.txt" would lose its document.
bool TakesNoValue(const std::string& name) {
  return name == "version" || name == "deletions-inline" || name == "events" || name == "help";
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine cl;
  Parser parser(error);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Whatever is not -h and does not start with "--" plus at least one more character is taken as
    // the document, so "-x" and a lone "--" count as file names.
    if (a == "-h") {
      cl.help = true;
    } else if (a.rfind("--", 0) == 0 && a.size() > 2) {
      const std::string name = a.substr(2);
      const std::string* value = nullptr;
      // The next argument is consumed whatever it looks like, so "--command --x" passes "--x" as
      // the text. For the last argument value stays null and Option reports the missing value.
      if (!TakesNoValue(name) && i + 1 < args.size()) value = &args[++i];
      if (!parser.Option(name, value, cl, false, 0)) return std::nullopt;
    } else if (cl.document.empty()) {
      cl.document = a;
    } else {
      error = "more than one document given: '" + cl.document + "' and '" + a + "'";
      return std::nullopt;
    }
  }
  // Help needs no document, so this precedes that check. The loop has finished by then, so a wrong
  // argument beside --help still gives an error.
  if (cl.help) return cl;
  if (cl.document.empty() && !cl.version) {
    error = "no document given";
    return std::nullopt;
  }
  return cl;
}

// The checks run from the most specific reason to the least, so the message names the actual
// obstacle. The error_code overloads report failures without throwing.
std::string InputFileProblem(const std::string& path, const char* what, std::uintmax_t limit) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return std::string("cannot read ") + what + " " + path + ": no such file";
  if (fs::is_directory(st)) return std::string("cannot read ") + what + " " + path + ": it is a folder";
  if (!fs::is_regular_file(st)) return std::string("cannot read ") + what + " " + path + ": not a regular file";
  // Asked only once the path is known to be a regular file. On failure file_size returns the
  // largest possible value, so ec must be tested before the limit or the file would be reported as
  // too large.
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return std::string("cannot read ") + what + " " + path + ": " + ec.message();
  // A file of exactly limit bytes passes: with 1048576 as the limit, 1048577 bytes is the first
  // size refused.
  if (size > limit) {
    return std::string("cannot read ") + what + " " + path + ": " + std::to_string(size) +
           " bytes, more than the " + std::to_string(limit) + " read";
  }
  // The trial stream tests whether the file can be opened and closes again at once; the caller
  // opens its own. It comes after the type check because opening a pipe could block.
  if (!std::ifstream(path, std::ios::binary)) return std::string("cannot read ") + what + " " + path;
  return {};
}

// The adjacent literals join into one string, so each line carries its own newline. The list is
// written by hand: a new option needs a line here as well as its branch in Option.
std::string UsageText() {
  return "usage: vnword [options] DOCUMENT.txt\n"
         "  --dot DIR                 the template folder (DotFolder: settings file, logs); default: a per-user folder.\n"
         "                            A Windows path (C:\\vnkt) lies under --root; a host folder (/home/me/vnkt)\n"
         "                            is used as it is, the kernel seeing it as a drive of its own\n"
         "  --root DIR                the folder that holds the drives of Windows paths\n"
         "  --encoding utf-8|cp932    the document's encoding (default utf-8); a byte-order mark names its own\n"
         "                            (UTF-8, UTF-16). A text not in it is refused with the byte offset and\n"
         "                            the encoding it likely is in; --save writes the encoding read\n"
         "  --caret N | --caret-after TEXT [--nth K]   put the caret at code unit N, or after the K-th occurrence of TEXT\n"
         "  --select START:END        select a range instead\n"
         "  --revision ins|del:START:END   a tracked insertion or deletion over code units START to END (repeatable)\n"
         "  --decoration underline|thick|highlight|italic:START:END   that character format over code units\n"
         "                            START to END (repeatable); pages end at each page break (form feed);\n"
         "                            underline, thick and italic reach an HTML export as <U> and <I>\n"
         "  --ime on|off|on:TEXT      the input method is on (with TEXT being composed, not yet in the document)\n"
         "                            or off for the calls that follow; an activation (drive 101) with it on\n"
         "                            first flashes the input-method flush window (dialog 411)\n"
         "  --word-version YEAR       WordVersion (default 2016)\n"
         "  --drive CODE              call VarnokeKernel with CODE (repeatable, in order)\n"
         "  --command TEXT            drive 102: TEXT and Enter typed into the command window\n"
         "  --pick CAPTION|N          choose an item of the menu that the last call published\n"
         "  --answers FILE            answers for dialogs, message boxes and file dialogs, one a line; past its\n"
         "                            end a dialog is asked on the terminal, each control shown with the id an\n"
         "                            answer names. A file dialog refuses what Windows' refuses (CON, NUL, COM1 …,\n"
         "                            a path over 259 characters) and, where a file must exist, a missing one,\n"
         "                            and takes the next answer\n"
         "  --script FILE             any of the steps above, one a line, in order\n"
         "  --save OUT.txt            write the document afterwards\n"
         "  --version                 print the Varnoke object's Version text\n"
         "  --deletions-inline        the view shows deleted revisions inline (the kernel's guard stops)\n"
         "  --events                  also print every event the kernel fires, as \"event: Name(args)\" (for tests)\n"
         "  --help, -h                print this text\n"
         "exit status: 0 every step was carried out; 1 a call or a step failed; 2 wrong arguments, or an input\n"
         "  file refused (a folder, too large, a document not in its encoding); 3 a dialog, message box or file\n"
         "  dialog got no usable answer (it was closed as its title-bar button would, and the run went on)\n";
}

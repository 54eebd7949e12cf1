/*
 * Parses the sandbox text into a Sandbox, line by line. ParseSandbox trims each line, splits it at
 * the first "=" and hands key and value to Apply, which stores the setting or returns an error
 * text; an empty text means success. The first error ends the parse and the half-filled Sandbox is
 * dropped. Settings take effect in file order: a repeated key overwrites the earlier value, except
 * that process and answer lines accumulate.
 */
#include "host/sandbox/SandboxFile.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/os/Utf8.h"

namespace {

// Dropping "\r" lets files with CRLF line ends parse like those with LF. The result is a view into
// the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Changes only A to Z, so the bytes of multi-byte UTF-8 characters pass through untouched.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// The empty optional keeps an invalid word apart from a plain "no".
std::optional<bool> YesNo(std::string_view value) {
  const std::string v = Lower(value);
  if (v == "yes" || v == "true") return true;
  if (v == "no" || v == "false") return false;
  return std::nullopt;
}

// Joins and normalises by text alone, without looking at the disk: "../drives" with base
// "/home/u/kit" gives "/home/u/drives". An absolute path ignores the base.
std::string Resolve(std::string_view path, const std::string& base) {
  std::filesystem::path p{std::string(path)};
  if (p.is_relative() && !base.empty()) p = std::filesystem::path(base) / p;
  return p.lexically_normal().string();
}

constexpr std::array<std::u16string_view, 8> kWordCalls{
    u"Create", u"Visible", u"ScreenUpdating", u"Version", u"Options", u"DefaultFilePath",
    u"StartupPath", u"Quit"};

/// Applies one "key = value" setting; an error text when it cannot.
std::string Apply(Sandbox& box, const std::string& key, std::string_view value, const std::string& base) {
  const std::u16string text = platform::Utf8ToUtf16(value);
  // Writes the field only when the value is valid, and otherwise returns the message that names
  // the key.
  auto flag = [&](bool& field) -> std::string {
    const auto v = YesNo(value);
    if (!v) return key + " takes yes or no";
    field = *v;
    return {};
  };
  // Creates default answers when there are none, so a "word.version" line after "word = no" makes
  // Word installed again.
  auto word = [&]() -> platform::WordAnswers* {
    if (!box.word) box.word.emplace();
    return &*box.word;
  };
  if (key == "root") {
    if (value.empty()) return "root is empty";
    box.root = Resolve(value, base);
  } else if (key == "program") {
    if (text.find(u'\\') == std::u16string::npos) return "program must be a Windows path such as C:\\kit\\setup\\varnoke_install.exe";
    box.program = text;
  } else if (key == "administrator") {
    return flag(box.administrator);
  } else if (key == "architecture") {
    const std::string v = Lower(value);
    if (v == "x64" || v == "amd64") box.architecture = PROCESSOR_ARCHITECTURE_AMD64;
    else if (v == "x86") box.architecture = PROCESSOR_ARCHITECTURE_INTEL;
    else if (v == "arm64") box.architecture = PROCESSOR_ARCHITECTURE_ARM64;
    else return "architecture takes x64, x86 or arm64";
  } else if (key == "process") {
    std::u16string name = text;
    bool wow64 = false;
    const std::size_t blank = name.find_last_of(u" \t");
    if (blank != std::u16string::npos && Lower(Trim(value.substr(blank))) == "wow64") {
      wow64 = true;
      name = platform::Utf8ToUtf16(Trim(value.substr(0, blank)));
    }
    if (name.empty()) return "process needs a name";
    box.processes.push_back({0, name, wow64});
  } else if (key == "word") {
    const auto v = YesNo(value);
    if (!v) return "word takes yes or no";
    // "yes" keeps answers already set by earlier lines, whereas "no" discards them; a later "yes"
    // then starts from the defaults.
    if (*v) word();
    else box.word.reset();
  } else if (key == "word.version") {
    word()->version = text;
  } else if (key == "word.templates") {
    word()->userTemplatesPath = text;
  } else if (key == "word.startup") {
    word()->startupPath = text;
  } else if (key == "word.wow64") {
    return flag(word()->wow64);
  } else if (key == "word.listed") {
    return flag(word()->listed);
  } else if (key == "word.fails") {
    // Compares without regard to case but stores the table's spelling, so "version" in the file
    // becomes "Version" in failingCall.
    const auto it = std::find_if(kWordCalls.begin(), kWordCalls.end(), [&](std::u16string_view c) {
      return Lower(platform::Utf16ToUtf8(c)) == Lower(value);
    });
    if (it == kWordCalls.end())
      return "word.fails takes Create, Visible, ScreenUpdating, Version, Options, DefaultFilePath, "
             "StartupPath or Quit";
    word()->failingCall = std::u16string(*it);
  } else if (key == "regsvr32") {
    if (value.empty()) return "regsvr32 is empty";
    box.regsvr32 = Resolve(value, base);
  } else if (key == "answer") {
    box.answers.push_back(text);
  } else {
    return "unknown setting \"" + key + "\"";
  }
  return {};
}

}  // namespace

std::optional<Sandbox> ParseSandbox(std::string_view text, const std::string& baseFolder,
                                    std::string& error) {
  // A UTF-8 byte order mark would otherwise stick to the first line, spoiling its key or hiding
  // its "#".
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Sandbox box;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack a newline; end then equals the size, and start moves past it, which
    // ends the loop.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++number;
    // A "#" counts only as the first character after blanks; further along it belongs to the
    // value. Skipped lines have already been counted, so error numbers match the file.
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    std::string problem;
    if (eq == std::string_view::npos) problem = "expected \"key = value\"";
    else if (line.find('\0') != std::string_view::npos) problem = "a NUL character";
    else problem = Apply(box, Lower(Trim(line.substr(0, eq))), Trim(line.substr(eq + 1)), baseFolder);
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
  }
  // Can be checked only after the last line, as the program may be named anywhere; hence this
  // error carries no line number.
  if (box.program.empty()) {
    error = "no program = ... line (the installer's Windows path)";
    return std::nullopt;
  }
  return box;
}

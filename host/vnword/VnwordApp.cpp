#include "host/vnword/VnwordApp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "host/vnword/CommandLine.h"
#include "host/vnword/DocumentFile.h"
#include "host/vnword/DocumentText.h"
#include "host/vnword/SettingsFilePlace.h"
#include "host/vnword/VnwordSession.h"
#include "host/vnword/WordColours.h"
#include "platform/os/FileSystem.h"
#include "platform/os/ShellFolders.h"
#include "platform/os/Utf8.h"
#include "platform/ui/AnswerUi.h"

namespace {

constexpr std::u16string_view kProgId = u"VNDLL.Varnoke";
constexpr int kCommandWindowDialog = 205;

std::u16string UserFolder() {
  const char* user = std::getenv("USER");
  const std::string name = user != nullptr && *user != '\0' ? user : "user";
  return u"C:\\Users\\" + platform::Utf8ToUtf16(name);
}

std::u16string DefaultDotFolder() { return UserFolder() + u"\\AppData\\Roaming\\Microsoft\\Templates"; }

// The Windows path of a host folder below `base`, which the kernel sees as
// `drive` (a drive letter and ":"); empty when the folder is not below it.
std::u16string WindowsPathBelow(const std::filesystem::path& folder, const std::filesystem::path& base,
                                const std::string& drive) {
  const auto relative = folder.lexically_relative(base);
  if (relative.empty() || *relative.begin() == "..") return u"";
  std::string path = drive;
  for (const auto& part : relative) {
    if (part == ".") continue;
    path += '\\';
    path += part.string();
  }
  if (path.size() == 2) path += "\\";
  return platform::Utf8ToUtf16(path);
}

// The Windows folder of a host file: under the file-system root
// ("<root>/D/a/b.txt" is D:\a), else inside a host folder mapped to a drive
// (`mapped`, seen as `mappedLetter`:); empty otherwise (a document with no folder).
std::u16string WindowsFolderOf(const std::string& hostFile, char16_t mappedLetter, const std::string& mapped) {
  std::error_code ec;
  const auto folder = std::filesystem::weakly_canonical(hostFile, ec).parent_path();
  if (ec) return u"";
  const auto root = std::filesystem::weakly_canonical(platform::FileSystemRoot(), ec);
  if (!ec) {
    const auto relative = folder.lexically_relative(root);
    const std::string drive = relative.empty() ? "" : relative.begin()->string();
    // Drive folders are named by the upper-case letter (platform::HostPath).
    if (drive.size() == 1 && drive[0] >= 'A' && drive[0] <= 'Z') {
      return WindowsPathBelow(folder, root / drive, drive + ":");
    }
  }
  if (mapped.empty()) return u"";
  const auto base = std::filesystem::weakly_canonical(mapped, ec);
  if (ec) return u"";
  return WindowsPathBelow(folder, base, std::string(1, static_cast<char>(mappedLetter)) + ":");
}

bool FindOccurrence(const Document& doc, const std::string& utf8, long long nth, std::size_t& after) {
  const std::u16string text = doc.Text();
  // A line break in a needle typed on the command line is a paragraph break:
  // the document holds paragraphs as CR, whatever the needle's line ends are.
  const std::u16string needle = AsParagraphBreaks(platform::Utf8ToUtf16(utf8));
  std::size_t from = 0;
  for (long long k = 0; k < nth; ++k) {
    const std::size_t at = text.find(needle, from);
    if (at == std::u16string::npos) return false;
    after = at + needle.size();
    from = at + 1;
  }
  return true;
}

// The drive letter that a template folder given as a host folder is mapped
// to: the last one from Z down that the root does not use for a folder of
// its own, so that no document folder is hidden by it.
char16_t FreeDriveLetter() {
  std::error_code ec;
  for (char16_t letter = u'Z'; letter >= u'D'; --letter) {
    if (!std::filesystem::exists(std::filesystem::path(platform::FileSystemRoot()) /
                                     std::string(1, static_cast<char>(letter)),
                                 ec)) {
      return letter;
    }
  }
  return u'Z';
}

// Why the default root is the one that keeps nothing (FileSystem.h): the
// variable that names it, or no home folder, as HOME and the account
// database were met.
std::string WhyTheRootKeepsNothing() {
  if (const char* root = std::getenv("VN_FS_ROOT"); root != nullptr && *root != '\0')
    return std::string("VN_FS_ROOT names ") + root + ", under which no folder can be kept";
  const char* home = std::getenv("HOME");
  return std::string(home == nullptr ? "HOME is unset" : "HOME is empty") +
         " and the account database gives this user no home folder";
}

class App {
 public:
  App(std::ostream& out, std::ostream& err, std::istream* terminal)
      : out_(out), err_(err), terminal_(terminal), session_(word_, out) {}

  int Run(const CommandLine& cl) {
    if (cl.rootGiven && cl.rootFolder.empty()) {
      // No folder at all: the default root would be "elsewhere". A file as
      // the root lets no folder be made under it: the kernel's reads find
      // nothing and its writes fail.
      err_ << "vnword: --root '' names no folder: the settings file and the kernel's other files cannot be "
              "kept, nothing is written\n";
      platform::SetFileSystemRoot(platform::kNowhereRoot);
    } else if (!cl.rootFolder.empty()) {
      platform::SetFileSystemRoot(cl.rootFolder);
    } else if (platform::FileSystemRoot() == platform::kNowhereRoot && !cl.document.empty()) {
      // --version alone only asks the object for its text: it keeps no
      // file and needs no folder.
      return Fail(WhyTheRootKeepsNothing() +
                  ": there is no folder of the user's own for the settings file and the kernel's other files; "
                  "give --root FOLDER");
    }
    std::string error;
    if (!cl.answersFile.empty()) {
      answers_ = std::make_unique<std::ifstream>(cl.answersFile, std::ios::binary);
      if (!*answers_) return Fail("cannot read answers file " + cl.answersFile);
    }
    // Dialogs take their answers from the file, then from the terminal; what
    // they show is printed as it happens ("dialog: ...", "msgbox: ...").
    platform::AnswerUi ui(answers_.get(), terminal_, terminal_ != nullptr ? &err_ : nullptr);
    ui_ = &ui;
    ui.SetSink([this](const platform::TranscriptEntry& e) { out_ << e.Line() << '\n'; });

    // The shell's Documents folder of the user, as Windows names it.
    platform::SetPersonalFolder(UserFolder() + u"\\Documents");
    if (!session_.Create(kProgId, error)) return Fail(error);
    if (cl.version) {
      std::u16string version;
      if (!session_.Version(version, error)) return Fail(error);
      out_ << platform::Utf16ToUtf8(version) << '\n';
      if (cl.document.empty()) return kExitDone;
    }
    bool notInEncoding = false;
    auto doc = LoadTextDocument(cl.document, cl.encoding, style_, error, &notInEncoding);
    if (!doc && notInEncoding) {
      err_ << "vnword: " << error << '\n';
      return kExitArguments;
    }
    if (!doc) return Fail(error);
    word_.documents.push_back(std::move(*doc));
    word_.deletionsShownInline = cl.deletionsInline;
    session_.PrintEvents(cl.events);

    SessionEnvironment env;
    env.dotFolder = cl.dotFolder.empty() ? DefaultDotFolder() : platform::Utf8ToUtf16(cl.dotFolder);
    char16_t mappedLetter = 0;
    if (cl.dotFolder.rfind('/', 0) == 0) {
      // A host folder: the kernel keeps building Windows paths, on a drive
      // that lies in that folder.
      mappedLetter = FreeDriveLetter();
      platform::MapDrive(mappedLetter, cl.dotFolder);
      env.dotFolder = std::u16string(1, mappedLetter) + u":";
    }
    if (!cl.rootGiven || !cl.rootFolder.empty()) {
      if (const std::string problem = SettingsFileProblem(env.dotFolder); !problem.empty()) {
        err_ << "vnword: " << problem << ": settings are not kept\n";
      }
    }
    env.docFolder = WindowsFolderOf(cl.document, mappedLetter, mappedLetter != 0 ? cl.dotFolder : std::string());
    env.docName = word_.documents.front().Name();
    const bool environmentSet = session_.SetEnvironment(env, error);
    PrintNotes();
    if (!environmentSet) return Fail(error);

    for (const Step& step : cl.steps) {
      const bool done = RunStep(step, error);
      PrintNotes();
      if (!done) {
        PrintDocument();
        return Fail(error);
      }
    }
    PrintDocument();
    // A dialog nobody answered was closed as its title-bar button would:
    // the run went another way than the script meant, and a script must be
    // able to tell.
    if (const std::size_t unanswered = ui.Errors().size(); unanswered != 0) {
      err_ << "vnword: " << unanswered << (unanswered == 1 ? " dialog was" : " dialogs were")
           << " left without a usable answer (see the \"error:\" lines); exit status " << kExitNoAnswer << '\n';
      return kExitNoAnswer;
    }
    return kExitDone;
  }

 private:
  bool RunStep(const Step& step, std::string& error) {
    Document& doc = word_.Active();
    const auto last = static_cast<long long>(doc.Length()) - 1;
    switch (step.kind) {
      case StepKind::Caret:
        if (step.number > last) {
          error = "--caret " + std::to_string(step.number) + " lies beyond the document (last caret position " +
                  std::to_string(last) + ")";
          return false;
        }
        doc.Select(static_cast<std::size_t>(step.number), static_cast<std::size_t>(step.number));
        return true;
      case StepKind::CaretAfter: {
        std::size_t after = 0;
        if (!FindOccurrence(doc, step.text, step.number2, after)) {
          error = "--caret-after: occurrence " + std::to_string(step.number2) + " of '" + step.text +
                  "' is not in the document";
          return false;
        }
        doc.Select(after, after);
        return true;
      }
      case StepKind::Select:
        if (step.number2 > last) {
          error = "--select end " + std::to_string(step.number2) + " lies beyond the document";
          return false;
        }
        doc.Select(static_cast<std::size_t>(step.number), static_cast<std::size_t>(step.number2));
        return true;
      case StepKind::Revision:
        if (step.number2 > last + 1) {
          error = "--revision end " + std::to_string(step.number2) + " lies beyond the document";
          return false;
        }
        doc.AddRevision(step.text == "ins" ? 1 : 2, static_cast<std::size_t>(step.number),
                        static_cast<std::size_t>(step.number2));
        return true;
      case StepKind::Decoration: {
        if (step.number2 > last + 1) {
          error = "--decoration end " + std::to_string(step.number2) + " lies beyond the document";
          return false;
        }
        const int code = step.text == "underline" ? 1 : step.text == "thick" ? 2 : step.text == "highlight" ? 3 : 4;
        doc.AddDecoration(code, static_cast<std::size_t>(step.number), static_cast<std::size_t>(step.number2));
        return true;
      }
      case StepKind::Ime:
        // What the open-status query of the focus window's input method answers.
        ui_->ime.open = step.number != 0;
        ui_->ime.composition = step.number != 0 ? platform::Utf8ToUtf16(step.text) : std::u16string();
        return true;
      case StepKind::WordVersion:
        return session_.SetWordVersion(static_cast<std::int32_t>(step.number), error);
      case StepKind::Drive:
        return session_.Drive(static_cast<std::int32_t>(step.number), error);
      case StepKind::Command:
        return RunCommand(platform::Utf8ToUtf16(step.text), error);
      case StepKind::Pick:
        return session_.Pick(platform::Utf8ToUtf16(step.text), error);
      case StepKind::Save:
        return SaveTextDocument(word_.documents.front(), style_, step.text, error);
    }
    return true;
  }

  // Drive code 102 with the command window answering: the text typed, then
  // Enter. An answer the window did not take (the deleted-revision guard
  // stopped the drive first) is not left for a later window.
  bool RunCommand(const std::u16string& text, std::string& error) {
    ui_->AnswerNext(kCommandWindowDialog, {platform::TypeText(text), platform::PressKey(VK_RETURN)});
    const bool ok = session_.Drive(102, error);
    ui_->DropPresetAnswers();
    return ok;
  }

  // The reports the run built; with documents added, which are open and
  // which is active, and the active document's layout when events asked for
  // one; then the paragraph at the caret and the highlights.
  void PrintDocument() {
    for (const ReportDocument& report : word_.reports) {
      for (const std::string& line : PrintedReport(report)) out_ << line << '\n';
    }
    for (const ClaimTreeDocument& report : word_.claimTreeReports) {
      for (const std::string& line : PrintedClaimTreeReport(report)) out_ << line << '\n';
    }
    if (word_.documents.empty()) return;
    if (word_.documents.size() > 1) {
      out_ << "documents:";
      for (std::size_t i = 0; i < word_.documents.size(); ++i)
        out_ << (i ? ", " : " ") << platform::Utf16ToUtf8(word_.documents[i].Name())
             << (i == word_.active ? " (active)" : "");
      out_ << '\n';
    }
    if (!word_.Active().Layout().Empty())
      out_ << "layout: " << DescribePageSetup(word_.Active().Layout()) << '\n';
    out_ << DocumentLine(word_.Active()) << '\n';
    for (const std::string& line : HighlightLines(word_.Active())) out_ << line << '\n';
    for (const std::string& line : RevisionLines(word_.Active())) out_ << line << '\n';
  }

  // What the kernel said of calls that succeeded (settings it could not
  // write, and why), as problems.
  void PrintNotes() {
    for (const std::string& note : session_.TakeNotes()) err_ << "vnword: " << note << '\n';
  }

  int Fail(const std::string& error) {
    err_ << "vnword: " << error << '\n';
    return kExitFailed;
  }

  std::ostream& out_;
  std::ostream& err_;
  std::istream* terminal_;
  std::unique_ptr<std::ifstream> answers_;
  platform::AnswerUi* ui_ = nullptr;  // the backend of Run, while it runs
  WordSide word_;
  TextFileStyle style_;
  VnwordSession session_;
};

}  // namespace

std::string DocumentLine(const Document& doc) {
  const std::u16string text = doc.Text();
  const std::size_t start = doc.SelStart();
  const std::size_t end = doc.SelEnd();
  const std::size_t cr = start == 0 ? std::u16string::npos : text.rfind(u'\r', start - 1);
  const std::size_t from = cr == std::u16string::npos ? 0 : cr + 1;
  const std::size_t to = text.find(u'\r', end);
  std::u16string line = text.substr(from, start - from) + u"|";
  if (end > start) line += text.substr(start, end - start) + u"|";
  line += text.substr(end, (to == std::u16string::npos ? text.size() : to) - end);
  std::string utf8;
  for (char c : platform::Utf16ToUtf8(line)) {
    if (c == '\r') {
      utf8 += " / ";
    } else {
      utf8 += c;
    }
  }
  return "document: " + utf8;
}

std::vector<std::string> HighlightLines(const Document& doc) {
  std::vector<std::string> lines;
  for (const auto& span : doc.Highlights().Spans(doc.Length())) {
    std::string line = "highlight: " + std::to_string(span.begin) + "-" + std::to_string(span.end) +
                       " " + WordColourName(span.value) + " ";
    for (char c : platform::Utf16ToUtf8(doc.Text(span.begin, span.end - span.begin))) {
      if (c == '\r') {
        line += " / ";
      } else {
        line += c;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> RevisionLines(const Document& doc) {
  std::vector<std::string> lines;
  auto add = [&](const char* what, const TrackedRevision& r) {
    std::string line = std::string(what) + std::to_string(r.start) + "-" + std::to_string(r.end) + " ";
    for (char c : platform::Utf16ToUtf8(doc.Text(r.start, r.end - r.start))) {
      if (c == '\r') {
        line += " / ";
      } else {
        line += c;
      }
    }
    lines.push_back(std::move(line));
  };
  for (const TrackedRevision& r : doc.Revisions()) add(r.type == 1 ? "revision: ins " : "revision: del ", r);
  for (const TrackedRevision& r : doc.StruckThrough()) add("struck: ", r);
  return lines;
}

int RunVnword(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
              std::istream* terminal) {
  std::string error;
  const auto cl = ParseCommandLine(args, error);
  if (!cl) {
    err << "vnword: " << error << " (vnword --help lists the options)\n";
    return kExitArguments;
  }
  if (cl->help) {
    out << UsageText();
    return kExitDone;
  }
  // A folder or an oversized file named as a file is a wrong argument; a
  // document that is missing fails as a step that cannot be carried out.
  std::string problem;
  if (!cl->answersFile.empty()) problem = InputFileProblem(cl->answersFile, "answers file", kMaxAnswersBytes);
  std::error_code ec;
  if (problem.empty() && !cl->document.empty() && std::filesystem::exists(cl->document, ec)) {
    problem = InputFileProblem(cl->document, "document", kMaxDocumentBytes);
  }
  if (!problem.empty()) {
    err << "vnword: " << problem << '\n';
    return kExitArguments;
  }
  App app(out, err, terminal);
  return app.Run(*cl);
}

#include "platform/ui/UiBackend.h"

#include "platform/os/Utf8.h"
#include "platform/ui/FileDialog.h"

namespace platform {

namespace {

UiBackend*& CurrentSlot() {
  static UiBackend* current = nullptr;
  return current;
}

/// The backend in force when no other was made: no window can be created.
class NoWindowUi final : public UiBackend {
 protected:
  bool CanCreateWindows() const override { return false; }
  void Play(DialogWindow&) override {}
  std::optional<std::u16string> AnswerFileDialog(const OPENFILENAMEW&, bool) override {
    return std::nullopt;
  }
};

std::u16string OneLine(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += u" / ";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::u16string Num(long long n) {
  const std::string s = std::to_string(n);
  return std::u16string(s.begin(), s.end());
}

}  // namespace

std::string TranscriptEntry::Line() const { return kind + ": " + Utf16ToUtf8(text); }

UiBackend::UiBackend() : previous_(CurrentSlot()) { CurrentSlot() = this; }

UiBackend::~UiBackend() {
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

UiBackend& UiBackend::Current() {
  if (!CurrentSlot()) {
    static NoWindowUi fallback;  // registers itself as current
    return fallback;
  }
  return *CurrentSlot();
}

void UiBackend::Record(std::string kind, std::u16string text) {
  transcript_.push_back(TranscriptEntry{std::move(kind), OneLine(text)});
  if (sink_) sink_(transcript_.back());
}

void UiBackend::Fail(std::u16string message) {
  errors_.push_back(message);
  Record("error", std::move(message));
}

std::vector<std::string> UiBackend::TranscriptLines() const {
  std::vector<std::string> lines;
  for (const auto& e : transcript_) lines.push_back(e.Line());
  return lines;
}

void UiBackend::ApplySteps(DialogWindow& dialog, const std::vector<DialogStep>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (dialog.Ended()) {
      Fail(u"dialog " + Num(dialog.Template().id) + u" ended before the rest of its answer");
      return;
    }
    std::u16string error;
    if (!ApplyStep(dialog, steps[i], &error)) {
      Fail(u"dialog " + Num(dialog.Template().id) + u": " + error);
      return;
    }
  }
}

std::intptr_t UiBackend::RunModal(DialogWindow& dialog, HWND owner) {
  if (!CanCreateWindows()) return -1;
  dialog.CreateWindowState(screen.logPixelsY, owner ? owner->rect : screen.activeWindow,
                           screen.workArea, true);
  if (!dialog.Ended()) Play(dialog);
  if (!dialog.Ended()) {
    Fail(u"dialog " + Num(dialog.Template().id) + u" was left open; closed");
    dialog.Close();
    if (!dialog.Ended()) dialog.EndDialog(IDCANCEL);
  }
  const std::intptr_t code = dialog.EndCode();
  Record(dialog.TranscriptKind(), dialog.TranscriptText() + u" -> " + dialog.TranscriptResult(code));
  dialog.DestroyWindow();
  return code;
}

bool UiBackend::CreateModeless(DialogWindow& dialog, HWND owner) {
  if (!CanCreateWindows()) return false;
  dialog.CreateWindowState(screen.logPixelsY, owner ? owner->rect : RECT{}, screen.workArea, false);
  Record(dialog.TranscriptKind(), dialog.TranscriptText() + u" (modeless)");
  return true;
}

bool UiBackend::RunFileDialog(OPENFILENAMEW& ofn, bool save) {
  if (!CanCreateWindows()) return false;
  Window frame;
  frame.text = ofn.title;
  const RECT& o = ofn.owner ? ofn.owner->rect : screen.activeWindow;
  frame.rect = RECT{o.left, o.top, o.left + 560, o.top + 420};
  if (ofn.hook) {
    NMHDR hdr;
    hdr.hwndFrom = &frame;
    hdr.code = CDN_INITDONE;
    ofn.hook(&frame, WM_NOTIFY, 0, reinterpret_cast<std::intptr_t>(&hdr));
  }
  std::optional<std::u16string> answer = AnswerFileDialog(ofn, save);
  if (answer && !answer->empty() && !ofn.defExt.empty()) {
    // A name typed without an extension gets the dialog's default one.
    const auto name = answer->find_last_of(u"\\/");
    const std::u16string_view last =
        name == std::u16string::npos ? std::u16string_view(*answer)
                                     : std::u16string_view(*answer).substr(name + 1);
    if (last.find(u'.') == std::u16string_view::npos) *answer += u"." + ofn.defExt;
  }
  std::u16string line = (save ? u"save " : u"open ") + ofn.title + u" -> " +
                        (answer ? *answer : std::u16string(u"cancel")) + u" (at " +
                        Num(frame.rect.left) + u"," + Num(frame.rect.top) + u")";
  Record("filedialog", std::move(line));
  if (!answer) return false;
  ofn.file = *answer;
  return true;
}

}  // namespace platform

bool MessageBeep(unsigned) {
  ++platform::CurrentUi().beeps;
  return true;
}

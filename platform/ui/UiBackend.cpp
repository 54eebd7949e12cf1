/*
 * Keeps track of which backend is current and stores its transcript and errors. Each constructor
 * saves the previous backend and takes the slot, and the destructor hands it back. Record is the
 * way into the transcript; Fail goes through it too.
 */
#include "platform/ui/UiBackend.h"

#include "platform/os/TickCount.h"
#include "platform/os/Utf8.h"

namespace platform {

namespace {

UiBackend*& CurrentSlot() {
  static UiBackend* current = nullptr;
  return current;
}

/// The backend in force when no other was made: no window can be created.
class NoWindowUi final : public UiBackend {
 public:
  bool CanCreateWindows() const override { return false; }
  void Play(DialogWindow&) override {}
  std::optional<std::u16string> AnswerFileDialog(const OPENFILENAMEW&, bool) override {
    return std::nullopt;
  }
};

}  // namespace

std::u16string OneLine(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      // Skips the LF of a CR LF pair, so "a\r\nb" becomes "a / b" with one separator.
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      out += u" / ";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string TranscriptEntry::Line() const { return kind + ": " + Utf16ToUtf8(text); }

UiBackend::UiBackend() : previous_(CurrentSlot()) { CurrentSlot() = this; }

UiBackend::~UiBackend() {
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

void PauseForRepaint(std::uint32_t usualMs) {
  if (const std::uint32_t ms = CurrentUi().RepaintPauseMs(usualMs); ms > 0) Sleep(ms);
}

UiBackend& UiBackend::Current() {
  if (!CurrentSlot()) {
    // Built on first need; its base constructor fills the slot, so later calls skip this branch
    // and a backend made afterwards returns to it.
    static NoWindowUi fallback;  // registers itself as current
    return fallback;
  }
  return *CurrentSlot();
}

void UiBackend::Record(std::string kind, std::u16string text) {
  transcript_.push_back(TranscriptEntry{std::move(kind), OneLine(text)});
  // The sink gets the stored entry, already on one line.
  if (sink_) sink_(transcript_.back());
}

void UiBackend::Fail(std::u16string message) {
  // Copied first because the next line moves the message away. This list keeps line breaks that
  // the transcript flattens.
  errors_.push_back(message);
  Record("error", std::move(message));
}

std::vector<std::string> UiBackend::TranscriptLines() const {
  std::vector<std::string> lines;
  for (const auto& e : transcript_) lines.push_back(e.Line());
  return lines;
}

}  // namespace platform

bool MessageBeep(unsigned) {
  ++platform::CurrentUi().beeps;
  return true;
}

// platform/ui/UiBackend.h - the window system's stand-in: who plays the user,
// and the transcript of everything shown.
//
// One backend is current at a time. Constructing a backend makes it current;
// destroying it makes the previous one current again (backends nest like
// scopes and must be destroyed in reverse order). With none constructed, a
// built-in backend is current that cannot create windows: every DoModal
// returns -1 and Create fails, so kernel code runs headless and reports the
// failure path. Not thread-safe: the kernel's UI runs on one thread.
//
// Every dialog, message box, help request, clipboard change, shell request
// and file dialog is appended to the current backend's transcript, and also
// handed to the sink when one is set (the host prints as it goes).
//
// The backend also holds what the OS would hold for the whole session: the
// screen (LOGPIXELSX and LOGPIXELSY, desktop, work area, the active window's rectangle), the
// clipboard, the input-method status and a beep counter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/WinUiTypes.h"
#include "platform/ui/Window.h"

struct OPENFILENAMEW;

namespace platform {

class DialogWindow;

struct TranscriptEntry {
  std::string kind;     ///< "dialog", "msgbox", "help", "clipboard", "shell", "filedialog", "ime", "error"
  std::u16string text;  ///< one line; CR/LF of shown texts become " / "
  /// "kind: text" in UTF-8, as the host prints it.
  [[nodiscard]] std::string Line() const;
};

/// `text` on one line, as a transcript entry shows it: each line break (CR,
/// LF or CR LF) becomes " / ".
[[nodiscard]] std::u16string OneLine(std::u16string_view text);

struct ScreenInfo {
  int logPixelsX = 96;
  int logPixelsY = 96;
  RECT desktop{0, 0, 1920, 1080};
  RECT workArea{0, 0, 1920, 1040};
  RECT activeWindow{160, 90, 1760, 990};  ///< the owner of modal dialogs (Word)
};

struct ImeStatus {
  bool open = false;            ///< the input method is on
  std::u16string composition;   ///< the text being composed, not yet in the document
};

class UiBackend {
 public:
  UiBackend();
  virtual ~UiBackend();
  // The backend is registered by address as the current one.
  UiBackend(const UiBackend&) = delete;
  UiBackend& operator=(const UiBackend&) = delete;

  // ---- The user's part (asked by the dialogs and the file dialogs) --------
  /// Whether windows can be made at all (false for the built-in backend):
  /// when not, DoModal returns -1 and Create and the file dialogs fail.
  [[nodiscard]] virtual bool CanCreateWindows() const { return true; }
  /// Plays the user's part on a created modal dialog until it ends
  /// (DialogWindow::DoModal). When the backend leaves it open, DoModal
  /// closes it as the title-bar button does and records an error.
  virtual void Play(DialogWindow& dialog) = 0;
  /// The answer of a file dialog (FileDialog.h): a path, or nullopt for Cancel.
  virtual std::optional<std::u16string> AnswerFileDialog(const OPENFILENAMEW& ofn, bool save) = 0;

  // ---- Session state -------------------------------------------------------
  ScreenInfo screen;
  ImeStatus ime;
  /// The clipboard's Unicode text; nullopt when it holds none.
  std::optional<std::u16string> clipboardText;
  /// When true OpenClipboard fails (another program holds it).
  bool clipboardLocked = false;
  bool clipboardOpen = false;
  int beeps = 0;
  /// When true, a file dialog keeps Windows' rules for the name typed
  /// (FileNameRules.h): a relative answer lies in the dialog's folder, and a
  /// device name, a path beyond MAX_PATH or, where the caller asks for an
  /// existing file, a missing one is refused ("-> PATH (refused: WHY)" in
  /// the transcript) and the next answer is taken. The host's backend plays
  /// a user on these rules; a test's scripted answers are taken as given
  /// unless it sets this.
  bool fileDialogRules = false;
  /// The desktop window (GetDesktopWindow): its rectangle is screen.desktop.
  Window desktopWindow;
  /// The screen's device context that GetDC hands out, filled from `screen`.
  DeviceContext screenContext;

  void Record(std::string kind, std::u16string text);
  /// Records a failure of the answers (unscripted dialog, unusable step, a
  /// dialog left open) in Errors() and as an "error" transcript entry.
  void Fail(std::u16string message);
  [[nodiscard]] const std::vector<std::u16string>& Errors() const { return errors_; }
  [[nodiscard]] const std::vector<TranscriptEntry>& Transcript() const { return transcript_; }
  /// The transcript as "kind: text" lines in UTF-8.
  [[nodiscard]] std::vector<std::string> TranscriptLines() const;
  void ClearTranscript() { transcript_.clear(); }
  void SetSink(std::function<void(const TranscriptEntry&)> sink) { sink_ = std::move(sink); }

  /// The current backend (never null).
  [[nodiscard]] static UiBackend& Current();

  /// How long a caller that keeps the thread busy must pause after changing
  /// a window (a progress bar moved) for the window to be repainted, where a
  /// window system that repaints from its message queue would want `usual`
  /// milliseconds. The windows of this layer are repainted as they are
  /// changed: no pause.
  [[nodiscard]] virtual std::uint32_t RepaintPauseMs(std::uint32_t /*usual*/) const { return 0; }

 private:
  UiBackend* previous_;
  std::vector<TranscriptEntry> transcript_;
  std::vector<std::u16string> errors_;
  std::function<void(const TranscriptEntry&)> sink_;
};

/// The current backend (shorthand for UiBackend::Current()).
[[nodiscard]] inline UiBackend& CurrentUi() { return UiBackend::Current(); }

/// Gives a window just changed the time to repaint that the current backend
/// asks for (RepaintPauseMs of `usualMs`): Sleep for that long, nothing at
/// all when it asks for none.
void PauseForRepaint(std::uint32_t usualMs);

}  // namespace platform

/// MessageBeep stand-in: counts the beep in the current backend.
bool MessageBeep(unsigned type);

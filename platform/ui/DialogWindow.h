// platform/ui/DialogWindow.h - the dialog class: a template, its controls' state
// and the handlers of the dialog class that derives from it.
//
// A kernel dialog derives from CDialogImpl<T> (below), gives its template
// through `static const platform::DialogTemplate& GetDialogTemplate()` and
// overrides the handlers it needs. DoModal creates the window from the
// template, calls OnInitDialog and paints it; then the backend that plays the
// user (UiBackend.h) sends the clicks, keys and texts of its answer through
// the same entry points a window system would (`Click`, `KeyDown`, `Char`,
// `Close`, `Help`); the dialog ends when a handler calls EndDialog.
//
// Handlers and their defaults (what the dialog manager does when the class
// does not override them):
//   OnInitDialog()        true: the first visible, enabled tab stop (else the
//                         default button) takes the focus. Return false when
//                         the handler set the focus itself.
//   OnCommand(id, code)   IDOK -> OnOK(), IDCANCEL -> OnCancel(), else nothing.
//   OnOK() / OnCancel()   EndDialog(IDOK) / EndDialog(IDCANCEL).
//   OnClose()             OnCommand(IDCANCEL, BN_CLICKED), as the title-bar
//                         close button and the window menu's Close do.
//   OnHelp()              F1 anywhere: nothing.
//   OnKeyDown(id, vk)     false: the dialog manager handles the key. Enter
//                         presses the focused push button, else the default
//                         button (a multi-line edit with kWantReturn types a
//                         line break instead); Escape sends IDCANCEL; Tab / Shift+Tab move
//                         the focus; F1 calls OnHelp. Return true to take the
//                         key (a control that wants all keys).
//                         An edit with the focus takes its editing keys
//                         (Control::EditKey: arrows, Home, End, Delete,
//                         Backspace) and reports a change of its text.
//   OnChar(id, ch, alt)   false: an edit with the focus types the character;
//                         otherwise the control whose text holds "&" + ch
//                         (letters without regard to case) is pressed.
//   OnNotify(id, code)    nothing (a rich edit's EN_SELCHANGE, ...).
// An edit reports a change of its text by the user as OnCommand(id,
// EN_CHANGE) (a combo box's field set whole: CBN_EDITCHANGE); a rich edit
// only when its event mask asks (RichEdit.h).
// When the user moves the focus away from an edit (a click, Tab, an access
// key, typing into or focusing another control), the edit's EN_KILLFOCUS
// reaches OnCommand(editId, EN_KILLFOCUS) before whatever the move does.
//   OnPaint(dc)           nothing.
//   OnDestroy()           nothing.
//   OnMessage(msg, w, l)  0 (a message sent with SendMessageW, Window.h).
//
// Pages: a dialog whose template has kDlgChild, created with Create(owner)
// over another dialog, is a page of that dialog (a child dialog inside it,
// as a tab page is). It is no window of its own for the transcript, and what
// the owner receives for a control it lacks (a click, a check, a selection,
// typed text, a caption, an access key) goes to the visible page that holds
// that control, as the dialog manager of a window with child dialogs sends
// it there. Destroying the owner destroys its pages.
// Not thread-safe: a dialog lives on the thread that runs it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"

namespace platform {

class RichEditControl;

struct KeyMods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

class DialogWindow : public Window {
 public:
  explicit DialogWindow(const DialogTemplate& tmpl);
  ~DialogWindow() override;

  // ---- Running (through the current backend, UiBackend.h) ----------------
  /// Runs the dialog modally over the active window and returns the code
  /// given to EndDialog; -1 when the window cannot be created (no backend
  /// that shows windows, or the backend refuses), in which case no handler
  /// runs. The backend plays the user (UiBackend::Play); a dialog it leaves
  /// open is closed as the title-bar button closes it, with an error
  /// recorded. The run is recorded in the transcript with its end code.
  std::intptr_t DoModal(HWND owner = nullptr);
  /// Creates the dialog modeless (OnInitDialog runs). False when it cannot
  /// be created. The window lives until DestroyWindow or destruction.
  bool Create(HWND owner = nullptr);
  /// Destroys a window made by Create (OnDestroy runs); no effect otherwise.
  void DestroyWindow();
  [[nodiscard]] bool IsWindow() const { return created_; }

  /// Ends a modal run with `code` (no effect on a modeless window).
  void EndDialog(std::intptr_t code);
  [[nodiscard]] bool Ended() const { return ended_; }
  [[nodiscard]] std::intptr_t EndCode() const { return endCode_; }

  // ---- Controls ----------------------------------------------------------
  [[nodiscard]] const DialogTemplate& Template() const { return *template_; }
  /// The control with this id, or nullptr (before creation or for an unknown id).
  [[nodiscard]] Control* GetDlgItem(int id);
  [[nodiscard]] const Control* GetDlgItem(int id) const;
  [[nodiscard]] std::vector<std::unique_ptr<Control>>& Controls() { return controls_; }
  [[nodiscard]] const std::vector<std::unique_ptr<Control>>& Controls() const {
    return controls_;
  }
  [[nodiscard]] int FocusId() const { return focusId_; }
  void SetFocus(int id);
  /// Makes `id` the default push button (DM_SETDEFID): it alone is drawn as
  /// the default; 0 clears.
  void SetDefId(int id);
  [[nodiscard]] int GetDefId() const { return defId_; }
  /// Greys (or enables) the Close item of the window menu; a greyed Close
  /// also makes the title-bar close button do nothing.
  void EnableCloseMenu(bool enable) { closeEnabled_ = enable; }
  [[nodiscard]] bool CloseMenuEnabled() const { return closeEnabled_; }
  /// The dialog font's pixel height (the template's points at the screen's
  /// LOGPIXELSY) and the screen's LOGPIXELSY, fixed at creation.
  [[nodiscard]] int DialogFontHeight() const { return dialogFontHeight_; }
  [[nodiscard]] int LogPixelsY() const { return logPixelsY_; }
  [[nodiscard]] RECT ClientRect() const override;
  /// Moves the window to x, y keeping its size.
  void MoveTo(long x, long y);
  /// Centres the window over the owner's rectangle (or the work area).
  void CenterWindow();
  /// Repaints at once: counts, then runs OnPaint on a fresh context whose
  /// drawings are kept in LastPaint().
  void UpdateWindow();
  [[nodiscard]] const DeviceContext& LastPaint() const { return lastPaint_; }

  // ---- Pages and messages -------------------------------------------------
  /// The pages created over this dialog and not destroyed, in creation order.
  [[nodiscard]] const std::vector<DialogWindow*>& Pages() const { return pages_; }
  /// The dialog this page was created over; nullptr for a dialog that is no page.
  [[nodiscard]] DialogWindow* PageOwner() const { return pageOwner_; }
  /// When this dialog has no control `id`: the first visible page that has
  /// one; nullptr otherwise.
  [[nodiscard]] DialogWindow* PageWith(int id);

  // ---- Input, as the user or the window system sends it -----------------
  /// A click on a push button, check box or radio button: auto check boxes
  /// and radio buttons change state, then OnCommand(id, BN_CLICKED). A static
  /// with kNotify sends OnCommand(id, STN_CLICKED) and takes no focus. Hidden
  /// or disabled controls, and statics without kNotify, ignore it. Returns
  /// false when ignored.
  bool Click(int id);
  /// A double-click: the first click as Click does, then, for a control with
  /// kNotify, OnCommand(id, BN_DOUBLECLICKED) for a button or STN_DBLCLK for a
  /// static (a button without kNotify takes the second click as a click).
  /// A list box takes the focus and, with kNotify, sends OnCommand(id,
  /// LBN_DBLCLK) for its selected row. Returns false when the control
  /// ignores clicks.
  bool DoubleClick(int id);
  /// A key pressed while control `FocusId()` has the focus.
  void KeyDown(unsigned vk, KeyMods mods = {});
  /// A character typed while control `FocusId()` has the focus.
  void Char(char16_t ch, bool alt = false);
  /// The title-bar close button or the window menu's Close.
  void Close();
  /// F1 (WM_HELP).
  void Help();
  /// The user moves the focus to control `id` (0: to none): when the focus
  /// leaves an edit for another control, OnCommand(edit, EN_KILLFOCUS) runs
  /// after the move, as the edit reports losing it.
  void MoveFocusByUser(int id);
  /// Sets an edit's whole text as the user would (limit applies, EN_CHANGE).
  bool SetUserText(int id, std::u16string_view value);
  /// The user selects characters [start, end) of an edit (a drag with the
  /// mouse): the focus moves there, then the selection is set (clamped to
  /// the text). False for a missing, hidden or disabled control or one that
  /// is no edit.
  bool SelectText(int id, std::size_t start, std::size_t end);
  /// Selects an item of a combo or list box as the user would (SELCHANGE),
  /// or a tab of a tab control (OnNotify with TCN_SELCHANGE).
  bool SelectItem(int id, int index);
  /// Sets a check box or radio button as the user would: the state changes
  /// (a radio button unchecks the other radio buttons next to it), then
  /// OnCommand(id, BN_CLICKED) runs. False for a missing, hidden or disabled
  /// control or one that is not a check box or radio button.
  bool SetUserCheck(int id, bool checked);

  // ---- For controls --------------------------------------------------------
  /// A control of this dialog reports a notification (WM_NOTIFY): OnNotify
  /// runs while the dialog is live.
  void ControlNotify(int id, int code) override;

  // ---- For backends -------------------------------------------------------
  /// Builds the window and controls from the template for a screen of
  /// `logPixelsY` and an owner rectangle; runs OnInitDialog and a first paint.
  void CreateWindowState(int logPixelsY, const RECT& ownerRect, const RECT& workArea,
                         bool modal);
  /// A one-line description for transcripts: "dialog", "msgbox", ...
  [[nodiscard]] virtual const char* TranscriptKind() const { return "dialog"; }
  /// What the transcript shows of the dialog (default: id and title).
  [[nodiscard]] virtual std::u16string TranscriptText() const;
  /// How the transcript names an end code (default: its number).
  [[nodiscard]] virtual std::u16string TranscriptResult(std::intptr_t code) const;

 protected:
  virtual bool OnInitDialog() { return true; }
  virtual void OnCommand(int id, int notifyCode);
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  virtual void OnClose() { OnCommand(IDCANCEL, BN_CLICKED); }
  virtual void OnHelp() {}
  virtual bool OnKeyDown(int /*ctrlId*/, unsigned /*vk*/, KeyMods /*mods*/) { return false; }
  virtual bool OnChar(int /*ctrlId*/, char16_t /*ch*/, bool /*alt*/) { return false; }
  virtual void OnNotify(int /*id*/, int /*code*/) {}
  virtual void OnPaint(DeviceContext& /*dc*/) {}
  virtual void OnDestroy() {}

  /// Moves the focus to the next (or previous) visible, enabled tab stop.
  void NextTabStop(bool backward);

 private:
  /// OnCommand(edit, code) for an edit the user changed, when the edit
  /// reports changes and the dialog is still running.
  void ReportUserChange(const Control& edit, int code);
  /// Presses (or focuses) the visible, enabled control whose text holds "&"
  /// + key; false when none does.
  bool PressAccessKey(char16_t key);
  /// Leaves the owner's list of pages.
  void LeaveOwner();
  const DialogTemplate* template_;
  std::vector<std::unique_ptr<Control>> controls_;
  bool created_ = false;
  bool modal_ = false;
  bool ended_ = false;
  std::intptr_t endCode_ = 0;
  int focusId_ = 0;
  int defId_ = 0;
  bool closeEnabled_ = true;
  int dialogFontHeight_ = 12;
  int logPixelsY_ = 96;
  RECT ownerRect_;
  RECT workArea_;
  DeviceContext lastPaint_;
  DialogWindow* pageOwner_ = nullptr;
  std::vector<DialogWindow*> pages_;
};

/// Creates a rich edit (RichEdit.h) in a live dialog at run time
/// (CreateWindowEx over the dialog): `rect` in the dialog's client pixels, the
/// dialog's font, the given control style and initial text. It joins the
/// dialog's controls after those of the template and lives as long as they do.
RichEditControl& CreateRichEdit(DialogWindow& dialog, int id, const RECT& rect, std::uint32_t style,
                                std::u16string_view text);

}  // namespace platform

/// The class library's modal dialog over a template: T supplies
/// `static const platform::DialogTemplate& GetDialogTemplate()`.
template <class T>
class CDialogImpl : public platform::DialogWindow {
 public:
  CDialogImpl() : platform::DialogWindow(T::GetDialogTemplate()) {}
};

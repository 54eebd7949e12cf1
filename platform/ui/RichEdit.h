// platform/ui/RichEdit.h - the rich-edit control: Unicode text with a format per character.
//
// A rich edit holds its text in UTF-16, as the control's Unicode window class
// does, so every character typed or set reaches the dialog unchanged; and one
// character format per code unit: the bold, strike-out and protected effects,
// the colour, the height and the vertical offset (twips; a positive offset
// raises the character), the face and the character set of its font.
//
//   RichEditControl* f = AsRichEdit(dlg.GetDlgItem(395));
//   f->eventMask = ENM_CHANGE | ENM_SELCHANGE;
//   f->SetSel(1, 2);
//   // or made at run time: CreateRichEdit(dlg, id, rect, style, text) (DialogWindow.h)
//   CharFormat bold;  bold.mask = CFM_BOLD;  bold.effects = CFE_BOLD;
//   f->SetCharFormat(SCF_SELECTION, bold);
//   const bool isBold = (f->GetCharFormat().effects & CFE_BOLD) != 0;
//
// What the model does, as the control does it:
// - Typed characters take the insertion format: the format set at a
//   collapsed caret since the caret last moved (SCF_SELECTION on an empty
//   selection), else the format of the first replaced character, else of the
//   character before the caret, else of the first character, else the
//   default format. Characters put in by SetText take the default format.
// - SCF_ALL sets the given properties on every character and on the default
//   format; SCF_SELECTION on the selected characters, or at a collapsed caret
//   on the insertion format.
// - GetCharFormat gives the selection's format: `mask` holds the properties
//   that are the same on every selected character (all of them at a
//   collapsed caret, where it gives the insertion format).
// - Notifications go to the window that holds the control (ControlNotify,
//   which a dialog hands to OnNotify), only when its event mask asks:
//   EN_SELCHANGE (OnNotify) on every change of the selection, whether the
//   user or the dialog's own code made it, and EN_CHANGE (OnCommand) after
//   the user changed the text. Text and formats set by code never report a
//   change.
// - The protected effect is kept and read back; it refuses nothing, as the
//   control refuses edits of protected text only to a dialog that asks for
//   protection notifications.
// Not thread-safe: a control lives on its dialog's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Window.h"

// ---- Character-format masks (which properties a CharFormat carries) --------
inline constexpr std::uint32_t CFM_BOLD = 0x00000001;
inline constexpr std::uint32_t CFM_STRIKEOUT = 0x00000008;
inline constexpr std::uint32_t CFM_PROTECTED = 0x00000010;
inline constexpr std::uint32_t CFM_CHARSET = 0x08000000;
inline constexpr std::uint32_t CFM_OFFSET = 0x10000000;
inline constexpr std::uint32_t CFM_FACE = 0x20000000;
inline constexpr std::uint32_t CFM_COLOR = 0x40000000;
inline constexpr std::uint32_t CFM_SIZE = 0x80000000;
// ---- Effects -------------------------------------------------------------------
inline constexpr std::uint32_t CFE_BOLD = 0x00000001;
inline constexpr std::uint32_t CFE_STRIKEOUT = 0x00000008;
inline constexpr std::uint32_t CFE_PROTECTED = 0x00000010;
// ---- Scope of SetCharFormat ------------------------------------------------------
inline constexpr unsigned SCF_SELECTION = 0x0001;
inline constexpr unsigned SCF_ALL = 0x0004;
// ---- Event mask ------------------------------------------------------------------
inline constexpr std::uint32_t ENM_CHANGE = 0x00000001;
inline constexpr std::uint32_t ENM_SELCHANGE = 0x00080000;
// ---- Character sets ---------------------------------------------------------------
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t SHIFTJIS_CHARSET = 128;

namespace platform {

/// A character format. Setting: `mask` names the properties to change, the
/// effect bits of CFM_BOLD, CFM_STRIKEOUT and CFM_PROTECTED live in
/// `effects`. Reading: `mask` names the properties that are uniform.
struct CharFormat {
  std::uint32_t mask = 0;
  std::uint32_t effects = 0;
  long height = 200;           ///< twips (200 = 10 points)
  long offset = 0;             ///< twips above the base line, negative below
  std::uint32_t color = 0;     ///< COLORREF: 0x00BBGGRR
  std::uint8_t charset = DEFAULT_CHARSET;
  std::u16string face;

  /// The properties named by `with.mask` taken from `with`, the others kept.
  void Apply(const CharFormat& with);
  friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

class RichEditControl : public Control {
 public:
  RichEditControl();

  /// ENM_ bits: which notifications reach the dialog (none at creation).
  std::uint32_t eventMask = 0;

  // Window::SetText (WM_SETTEXT: no limit applies) gives every character
  // the default format and puts the caret at the start.

  /// Selects [start, end) (EM_EXSETSEL; both clamped, the anchor is start);
  /// EN_SELCHANGE when the selection changed.
  void SetSel(std::size_t start, std::size_t end) { SetSelection(start, end); }
  void SetSelection(std::size_t start, std::size_t end) override;
  [[nodiscard]] std::size_t SelMin() const;
  [[nodiscard]] std::size_t SelMax() const;

  /// EM_SETCHARFORMAT with SCF_SELECTION or SCF_ALL (see the file comment).
  void SetCharFormat(unsigned scope, const CharFormat& format);
  /// EM_GETCHARFORMAT of the selection (see the file comment).
  [[nodiscard]] CharFormat GetCharFormat() const;
  /// The format of character i (the default format past the end).
  [[nodiscard]] const CharFormat& FormatAt(std::size_t i) const;
  [[nodiscard]] const CharFormat& DefaultFormat() const { return default_; }

  [[nodiscard]] bool ReportsChange() const override { return (eventMask & ENM_CHANGE) != 0; }

 protected:
  void AfterSetText() override;
  void OnReplace(std::size_t pos, std::size_t removed, std::size_t inserted) override;

 private:
  /// Keeps one format per code unit when the text was changed directly.
  void SyncFormats() const;
  [[nodiscard]] CharFormat InsertionFormat() const;

  mutable std::vector<CharFormat> formats_;
  CharFormat default_;
  /// The format set at a collapsed caret, while the caret stays at `pendingAt_`.
  std::optional<CharFormat> pending_;
  std::size_t pendingAt_ = 0;
};

/// The rich edit behind a control, or nullptr when it is none.
[[nodiscard]] RichEditControl* AsRichEdit(Control* control);
[[nodiscard]] const RichEditControl* AsRichEdit(const Control* control);

}  // namespace platform

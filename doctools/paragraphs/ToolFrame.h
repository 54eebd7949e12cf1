// doctools/paragraphs/ToolFrame.h - what the whole-document text tools share before and after their edits.
//
// A text tool switches Word's screen updating off, refuses an empty
// document, asks whether to work on the selection only, finds its places,
// asks for confirmation, opens one undo record, edits through events and
// reports:
//
//   CCustomMessageBox box;
//   InitMessageBox(k, box);
//   ScreenUpdatePause screen(k);                  // ScreenUpdate(false)
//   const auto scope = ChooseToolScope(k, box, screen, texts);
//   if (!scope) return;                           // refused or cancelled, screen back on
//   ...find; none: screen.Resume(), message, return
//   if (!ConfirmTool(box, question, caption)) return;   // screen back on by the guard
//   ToolUndoRecord undo(k, label);
//   ...edits; screen.Resume(); undo.End(); report
//
// Every way out of a tool switches screen updating on again and closes the
// undo record it opened: the guards do it when the tool returns early or an
// allocation fails, so Word is never left without redrawing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CCustomMessageBox;
class KernelApi;
class OffsetShift;

/// Screen updating off for one tool run. Fires ScreenUpdate(false) when made;
/// Resume fires ScreenUpdate(true) once; the destructor resumes when the tool
/// did not (an event that fails then is swallowed). Not copyable: one pause,
/// one resumption.
class ScreenUpdatePause {
 public:
  explicit ScreenUpdatePause(KernelApi& k);
  ~ScreenUpdatePause();
  ScreenUpdatePause(const ScreenUpdatePause&) = delete;
  ScreenUpdatePause& operator=(const ScreenUpdatePause&) = delete;

  /// ScreenUpdate(true), the first time only.
  void Resume();

 private:
  KernelApi& k_;
  bool resumed_ = false;
};

/// One undo record around a tool's edits: UndoRecordStart(label) when made
/// (only under Word 2010 or later, as the kernel's wrapper decides), End once,
/// the destructor ends it when the tool did not. Not copyable, as the pause.
class ToolUndoRecord {
 public:
  ToolUndoRecord(KernelApi& k, std::u16string_view label);
  ~ToolUndoRecord();
  ToolUndoRecord(const ToolUndoRecord&) = delete;
  ToolUndoRecord& operator=(const ToolUndoRecord&) = delete;

  void End();

 private:
  KernelApi& k_;
  bool ended_ = false;
};

/// The texts of a tool's refusal and scope question.
struct ScopeTexts {
  std::u16string_view Refusal;  ///< shown for an empty document
  std::u16string_view Title;    ///< the question's caption after "varnoke  "
  std::u16string_view Action;   ///< what the tool does, in the question
  /// What the tool does, in the answer lines; empty: Action.
  std::u16string_view AnswerAction;
  std::u16string_view Cancel;   ///< the Cancel line's action
};

/// The texts a tool works on, read once from the condition at the start.
/// Positions in them are UTF-16 code units, as the Word side counts.
struct ToolScope {
  std::u16string Whole;       ///< WholeText
  std::u16string Chosen;      ///< SelText in selection mode, else WholeText
  /// Length of SelEndLeft: the caret's offset (at most the whole text's length).
  std::int64_t SelEnd = 0;
  /// Length of SelText (at most SelEnd).
  std::int64_t SelLength = 0;
  bool SelectionOnly = false;

  /// Offset of Chosen in the whole text: the selection's start, or 0.
  [[nodiscard]] std::int64_t ChosenStart() const { return SelectionOnly ? SelEnd - SelLength : 0; }
  /// True when the selection begins inside a paragraph: it does not start
  /// the document and the character before it is no paragraph mark.
  [[nodiscard]] bool StartsInsideParagraph() const;
};

/// The first steps of a tool. An empty document (WholeText of one
/// character): screen updating on again, the refusal in an information box,
/// nullopt. A selection: the scope question; Cancel gives nullopt (screen
/// updating on again), Yes the selection, No the whole document. Without a
/// selection the whole document, nothing asked.
[[nodiscard]] std::optional<ToolScope> ChooseToolScope(KernelApi& k, CCustomMessageBox& box,
                                                       ScreenUpdatePause& screen,
                                                       const ScopeTexts& texts);

/// Where a tool's walk starts: SelectionHome, and in selection mode
/// SelectionExpand(0, selection start).
void GoToChosenStart(KernelApi& k, const ToolScope& scope);

/// Puts the caret back beside the text it stood beside when the tool read the
/// document: SelectionHome, then SelectionExpand(0, the caret's offset moved
/// by the tool's length changes).
void PutCaretBack(KernelApi& k, const ToolScope& scope, const OffsetShift& shift);

/// The Yes/No question with the question icon (36); true only for Yes.
[[nodiscard]] bool ConfirmTool(CCustomMessageBox& box, std::u16string_view text,
                               std::u16string_view caption);

/// "varnoke  " + what: the caption of a tool's confirmation.
[[nodiscard]] std::u16string ToolCaption(std::u16string_view what);

/// A position or distance as the events carry it (32 bits), clamped.
[[nodiscard]] std::int32_t EventOffset(std::int64_t n);

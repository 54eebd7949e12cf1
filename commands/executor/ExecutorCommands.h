// commands/executor/ExecutorCommands.h - the small commands that the executor carries out itself.
//
// Removing highlighting, pasting the clipboard as text, the regular-expression
// library's version box and the help topics; the print dialog, closing and
// reopening the document and the hand-over of a template macro are single
// events or a NextCommand and stand in the executor's table itself.
#pragma once

#include <cstdint>

class KernelApi;

/// Help topics of the commands "h" and "help".
inline constexpr std::uintptr_t kCommandWindowHelpTopic = 10211;
inline constexpr std::uintptr_t kMainHelpTopic = 10001;

/// "hld": fires HLDelete(SelectionOnly false, Confirm false, ConfirmMsg ""),
/// so the Word side removes the highlighting of the whole document without a
/// question, then reports message 159 with "hld".
void RemoveAllHighlighting(KernelApi& k);

/// "pt": when the clipboard holds text, fires PasteText (the Word side pastes
/// the clipboard's text at the selection) and reports message 166 with "pt";
/// when it holds none (or cannot be opened), reports message 167 and fires
/// nothing. The clipboard is only read, never changed.
void PasteClipboardAsText(KernelApi& k);

/// "onigver": the information box captioned with ProductVersionText, saying
/// "Oniguruma Regular Expression Library Version " + CRegex::VersionText(),
/// a carriage return and the library's attribution. No status text.
void ShowRegexLibraryVersion(KernelApi& k);

/// "h" and "help": the help file (GetHelpFilePath) at `topic`, without an
/// owner window. No status text.
void OpenHelpTopic(KernelApi& k, std::uintptr_t topic);

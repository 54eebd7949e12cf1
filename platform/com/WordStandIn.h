// platform/com/WordStandIn.h - the stand-in Word that programs start by
// automation ("Word.Application").
//
// On Windows Word is a local server: a program creates its Application
// object from the ProgID "Word.Application" and drives it through IDispatch.
// Word is not here; InstallWordStandIn registers, in this process, a class
// object and the ProgID that create a small Application object answering
// from platform/ui/WordAnswers.h:
//   Application: Visible and ScreenUpdating (put), Version, Options and
//                StartupPath (get), Quit (method, its three optional
//                arguments accepted and ignored);
//   Options:     DefaultFilePath(kind) (get; kind 2, the user-templates
//                folder, is the only kind answered).
// While an Application object lives and has not quit, a "WINWORD.EXE"
// process stands in the process table (platform/os/Processes.h) unless the
// answers hide it; Quit ends it. Releasing the object without Quit leaves
// Word running, as a Word started by automation does. Every call is logged
// (WordCallLog); the call named by the answers' failingCall fails with
// 0x800706BE (the remote procedure call failed), "Create" with
// CO_E_SERVER_EXEC_FAILURE. With no answers set (Word not installed) the
// object cannot be created (REGDB_E_CLASSNOTREG).
#pragma once

#include "platform/com/Guid.h"

inline constexpr CLSID CLSID_WordApplication{
    0x000209FF, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
/// Word's Application interface.
inline constexpr IID IID_WordApplication{
    0x00020970, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace platform {

/// Registers the class object and the ProgID in this process; later calls
/// do nothing.
void InstallWordStandIn();

}  // namespace platform

// options/general/EditInfoWindowOptions.h - the commands "iwopt" and "iwreset" over section InfoWindow.
#pragma once

class KernelApi;

/// Reads FontSize ("9"), Height ("238.5") and Width ("239.25") of section
/// InfoWindow, runs dialog 218 with the help file and topic 10251, and after
/// an accepted OK sets Width, Height and FontSize, in this order, to the
/// texts as typed and saves. Writes nothing after Cancel. Shows a message only
/// when an accepted choice could not be saved (SaveSettingsOrTell; the file is
/// then unchanged) and returns false then; true otherwise.
bool EditInfoWindowOptions(KernelApi& k);

/// Asks (Yes/No, No the default, caption "情報ウインドウの設定") whether to
/// reset the recorded position and size; on Yes sets Left "0", Top "0",
/// Width "239.25" and Height "238.5", in this order, and saves; FontSize
/// stays. Writes nothing on No. Returns false when the reset could not be
/// saved (the file is then unchanged and the user is told so); true
/// otherwise.
bool ResetInfoWindowPosition(KernelApi& k);

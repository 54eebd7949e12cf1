// options/general/EditBaseOptions.h - the command "bopt" and the main menu's 基本オプション設定: dialog 228 over the stored options.
#pragma once

class KernelApi;

/// Reads the basic options from the settings file (a missing or zero font
/// size taken from the legacy size), runs dialog 228 with the help file and
/// topic 10402, and after a confirmed OK writes SBarOut, Accesskey (a to z
/// upper-cased), BeginGroup ("/" to ",", blanks removed), CmdWindowFontSize
/// and deletes CmdWindowSize, in the store loaded before the dialog. Writes
/// nothing after Cancel. Shows a message only when a confirmed choice could
/// not be saved (SaveSettingsOrTell; the file is then unchanged) and returns
/// false then; true otherwise.
bool EditBaseOptions(KernelApi& k);

// options/file/SaveOptionsCommand.h - the command "sv" and the main menu's ファイルへ設定を保存: chosen groups into an option file.
#pragma once

class KernelApi;

/// Dialog 230 (every group ticked, help topic 10502) chooses the groups, the
/// save dialog the file, starting in Option\LastAccessFolder (default
/// DotFolder); Cancel in either ends without a message and changes nothing.
/// Then Option\LastAccessFolder becomes the chosen file's folder (saved at
/// once; a failed save is told with SaveSettingsOrTell) and the option file
/// is written as UTF-8 with mark, replacing the
/// file whole. Reports the save log in an information box
/// ("設定ファイルの保存"), or, when the file could not be written, says so
/// and leaves any earlier file as it was.
void SaveOptionsCommand(KernelApi& k);

// installers/shared/InstallLog.h - the install log that each run leaves in its backup folder.
//
// The log is a list of lines: six header lines, then (added by the
// installer) an empty line, "(インストール作業の内容)" and the action lines, an
// empty line, "(確認結果)" and the check lines, an empty line and the verdict
// line "(作業結果の判定) **成功**" or "**失敗**". It is written once, at the end
// of the run, as code page 932 text whose lines are joined by single carriage
// returns (no line feed, nothing after the last line, no byte-order mark).
#pragma once

#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"

/// What the header reports, as texts.
struct InstallLogHeader {
  std::u16string title;           ///< "[varnokeインストールログ]"
  std::u16string timeStamp;       ///< the run's stamp, as the backup folder's name ends
  std::u16string programVersion;  ///< the installer's product version
  std::u16string wordVersion;     ///< Word's Version text
  int bitness = 0;                ///< 32, 64 or 0
  std::u16string folderLabel;     ///< "Wordから取得した、既定のテンプレートフォルダ（対象フォルダ）: "
  std::u16string targetFolder;
  std::u16string materialFolder;
};

/// "32bit", "64bit", or "64bitか32bitかは不明" for any other value (0: unknown).
[[nodiscard]] std::u16string BitnessText(int bitness);

/// The six header lines: title; "インストール作業日時: " + stamp;
/// "インストールプログラムのバージョン: " + version; "Wordから取得したWordのバージョン: "
/// + Word's version + " (" + bitness text + ")"; label + target folder;
/// "ファイルコピー元のフォルダ: " + material folder.
[[nodiscard]] BstrList InstallLogHeaderLines(const InstallLogHeader& header);

/// The verdict line: "(作業結果の判定) **" + verdict + "**".
[[nodiscard]] std::u16string VerdictLine(std::u16string_view verdict);

/// Writes the lines joined with "\r" in code page 932 to backupFolder + "\" +
/// fileName, replacing a file of that name. Nothing is reported: when the
/// folder is missing or not writable the log is simply not written.
void WriteInstallLog(const BstrList& lines, std::u16string_view backupFolder,
                     std::u16string_view fileName);

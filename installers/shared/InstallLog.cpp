/*
 * Builds the log's fixed texts and writes the finished list of lines. The header and verdict are
 * only returned, so their place in the log is decided by whoever assembles the list.
 */
#include "installers/shared/InstallLog.h"

#include "foundation/store/TextFile.h"

std::u16string BitnessText(int bitness) {
  if (bitness == 32) return u"32bit";
  if (bitness == 64) return u"64bit";
  return u"64bitか32bitかは不明";
}

BstrList InstallLogHeaderLines(const InstallLogHeader& h) {
  BstrList lines;
  lines.Add(h.title);
  lines.Add(u"インストール作業日時: " + h.timeStamp);
  lines.Add(u"インストールプログラムのバージョン: " + h.programVersion);
  // Version "16.0" with bitness 64 ends the line in "16.0 (64bit)".
  lines.Add(u"Wordから取得したWordのバージョン: " + h.wordVersion + u" (" + BitnessText(h.bitness) + u")");
  // The label is joined directly to the folder, so it must bring its own colon and space.
  lines.Add(h.folderLabel + h.targetFolder);
  lines.Add(u"ファイルコピー元のフォルダ: " + h.materialFolder);
  return lines;
}

std::u16string VerdictLine(std::u16string_view verdict) {
  return u"(作業結果の判定) **" + std::u16string(verdict) + u"**";
}

void WriteInstallLog(const BstrList& lines, std::u16string_view backupFolder,
                     std::u16string_view fileName) {
  // The lines hold no line feed, so the text-mode write adds none.
  WriteTextFileAnsi(std::u16string(backupFolder) + u"\\" + std::u16string(fileName), lines.Join(u"\r"));
}

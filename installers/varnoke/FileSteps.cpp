/*
 * Carries out the file work on a shared InstallWork and then checks it against the disk.
 * CopyEntries must run before VerifyCopies, which reads the failure flags it records;
 * DeleteEntries leaves no flags, so VerifyDeletes goes by the target folder alone. Action lines
 * and check lines go into separate lists. A failed entry doesn't stop the loop, so the remaining
 * entries are still handled.
 */
#include "installers/varnoke/FileSteps.h"

#include <string>

#include "foundation/strings/Numbers.h"
#include "installers/shared/ShellFiles.h"
#include "installers/varnoke/BackupFolder.h"
#include "platform/os/FileSystem.h"

namespace {

// Maps entry i of n into a band of 100 that starts at base. With base 200 and three entries the
// positions are 200, 233 and 266, so the next band's start is not reached. The division needs n
// above zero, which holds because the callers' loops don't run for an empty list.
std::int64_t Position(std::int64_t base, std::int64_t i, std::int64_t n) { return base + 100 * i / n; }

/// The action line of one copy entry; sets `failed` for a failure.
std::u16string CopyOne(const InstallWork& work, const CopyNames& names, bool& failed) {
  const std::u16string& a = names.source;
  const std::u16string& b = names.target;
  const bool renamed = a != b;
  const std::u16string source = work.materialFolder + u"\\" + a;
  const std::u16string target = work.targetFolder + u"\\" + b;
  // Failure is assumed from here on, so the early returns need not set it; only the two successful
  // paths clear it.
  failed = true;
  if (!platform::PathExists(source))
    return u"(失敗)コピー元のフォルダに " + a + u" がありませんので、コピーすることができません。";
  if (platform::PathExists(target)) {
    // The old file must be in the backup before the copy starts, because CopyToFolder replaces a
    // file without asking. If the move fails, the copy is not attempted.
    if (!MoveIntoBackup(target, b, work.backupFolder)) {
      const std::u16string r3 = renamed ? u" " + b + u" の（名前変更を伴う）" : u"";
      return u"(失敗)対象フォルダに " + b + u" が既に存在したので、" + r3 +
             u"上書きコピーのために削除を試みましたが、失敗しました。";
    }
    // When this copy fails, the old file stays in the backup folder and is not put back, so the
    // target folder may be left without the file.
    if (!CopyToFolder(source, target)) {
      const std::u16string r2 = renamed ? u" " + a + u" の（名前変更を伴う）" : u"";
      return u"(失敗)対象フォルダに " + b + u" が既に存在したので、削除に成功しましたが、その後の" + r2 +
             u"コピーに失敗しました。削除したファイルはバックアップ済です。";
    }
    failed = false;
    const std::u16string r1 = renamed ? a + u" の名前を " + b + u" に変更して" : u"";
    return u"対象フォルダに " + b + u" が既に存在したので、削除し、" + r1 +
           u"上書きコピーしました。削除したファイルはバックアップ済です。";
  }
  // Both outcomes share this beginning: a renamed entry reads "vndll64.dll を vndll.dll の名前で", a
  // plain one "vnkt.dotm を".
  const std::u16string p = a + u" を" + (renamed ? b + u" の名前で" : u"");
  if (!CopyToFolder(source, target))
    return u"(失敗)対象フォルダに " + p + u"コピーしようとしましたが、失敗しました。";
  failed = false;
  return u"対象フォルダに " + p + u"コピーしました。";
}

}  // namespace

void CopyEntries(InstallWork& work, ProgressSteps& progress) {
  const std::int64_t n = work.copyEntries.Count();
  // One flag per entry, in list order. VerifyCopies indexes this vector by the same i, so the copy
  // list must not change between the two calls.
  work.copyFailed.assign(static_cast<std::size_t>(n), false);
  for (std::int64_t i = 0; i < n; ++i) {
    const CopyNames names = SplitCopyEntry(work.copyEntries.GetAt(i));
    progress.Step(u"コピーしています(" + names.target + u")...", Position(200, i, n));
    progress.Pause(100);
    bool failed = false;
    work.actionLines.Add(CopyOne(work, names, failed));
    work.copyFailed[static_cast<std::size_t>(i)] = failed;
  }
}

void DeleteEntries(InstallWork& work, ProgressSteps& progress) {
  const std::int64_t n = work.deleteEntries.Count();
  for (std::int64_t i = 0; i < n; ++i) {
    const std::u16string name = work.deleteEntries.GetAt(i);
    progress.Step(u"削除を試みています(" + name + u")...", Position(300, i, n));
    progress.Pause(100);
    const std::u16string path = work.targetFolder + u"\\" + name;
    const std::u16string old = u"サポートが終了している古いファイル " + name;
    // A missing obsolete file is a normal outcome, so its line carries no failure mark.
    if (!platform::PathExists(path))
      work.actionLines.Add(old + u" は見つかりませんでした。");
    else if (MoveIntoBackup(path, name, work.backupFolder))
      work.actionLines.Add(old + u" の削除に成功しました。削除したファイルはバックアップ済です。");
    else
      work.actionLines.Add(old + u" が見つかりましたが、削除に失敗しました。");
  }
}

void VerifyCopies(InstallWork& work, ProgressSteps& progress) {
  const std::int64_t n = work.copyEntries.Count();
  for (std::int64_t i = 0; i < n; ++i) {
    progress.Step(u"作業結果を確認しています(ファイルコピー:" + IntToStr(i) + u")...", Position(500, i, n));
    progress.Pause(100);
    const std::u16string b = SplitCopyEntry(work.copyEntries.GetAt(i)).target;
    // Presence is tested before the flag, because a failed copy can end either way. If the source
    // was missing, an older file may still be in the target folder and gets the second message; if
    // the copy failed after the backup, the file may be absent and gets the first.
    if (!platform::PathExists(work.targetFolder + u"\\" + b))
      work.checkLines.Add(u"(エラー)" + b + u" が、対象フォルダに存在していません。");
    else if (work.copyFailed[static_cast<std::size_t>(i)])
      work.checkLines.Add(u"(エラー)" + b +
                          u" が対象フォルダに存在していますが、このファイルは今回のインストール作業によって正しくコピーされたファイルではありません。");
    else
      work.checkLines.Add(b + u" が対象フォルダに存在していることを確認しました。");
  }
}

void VerifyDeletes(InstallWork& work, ProgressSteps& progress) {
  const std::int64_t n = work.deleteEntries.Count();
  for (std::int64_t i = 0; i < n; ++i) {
    progress.Step(u"作業結果を確認しています(ファイル削除:" + IntToStr(i) + u")...", Position(600, i, n));
    progress.Pause(100);
    const std::u16string name = work.deleteEntries.GetAt(i);
    // Only presence counts here, so a file that was never there passes just like one that was
    // moved away.
    if (platform::PathExists(work.targetFolder + u"\\" + name))
      work.checkLines.Add(u"(エラー)" + name + u" が、対象フォルダに依然として存在しています。");
    else
      work.checkLines.Add(name + u" が、対象フォルダに存在しないことを確認しました。");
  }
}

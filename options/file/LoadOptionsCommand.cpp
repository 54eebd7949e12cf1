// options/file/LoadOptionsCommand.cpp - choosing, checking, confirming and taking an option file.
#include "options/file/LoadOptionsCommand.h"

#include <optional>

#include "foundation/store/IniFile.h"
#include "foundation/store/TextFile.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "options/file/OptionFileDialogs.h"
#include "options/file/OptionFileImport.h"
#include "options/file/OptionFileReader.h"

namespace {

constexpr char16_t kQuestionCaption[] = u"ファイルからの読込み";
constexpr char16_t kReportCaption[] = u"設定ファイルの読込み";

}  // namespace

void LoadOptionsCommand(KernelApi& k) {
  const std::u16string title = u"読み込みたいオプション設定ファイル名を指定してください - varnoke";
  // This store is saved here and not changed again, so that it never writes
  // over what LoadOptionFile stores.
  CIniFile ini(SettingsFilePath(k));
  const std::u16string start = ini.GetString(u"Option", kLastAccessFolderKey, k.State().DotFolder);
  const std::u16string path = OptionFileOpenDialog(title, start);
  if (path.empty()) return;
  {
    CCustomMessageBox box;
    InitMessageBox(k, box);
    SaveSettingsOrTell(ini, ini.SetString(u"Option", kLastAccessFolderKey, LeftOfLast(path, u"\\")), box,
                       kReportCaption);
  }

  std::u16string extension = RightOfLast(path, u".");
  MakeLower(extension);
  if (extension == u"vnopt") LoadOptionFile(k, path);
}

bool LoadOptionFile(KernelApi& k, std::u16string_view path) {
  CCustomMessageBox box;
  InitMessageBox(k, box);
  // The file is the user's: it is read as it is and never rewritten.
  const std::optional<OptionFileBody> body = ParseOptionFile(ReadTextFileLinesAsIs(path));
  if (!body) {
    box.ShowInfoText(u"読み込まれたファイルの形式にエラーがありました。");
    return false;
  }
  const int answer = box.Show(
      u"オプション設定をファイルから読み込む場合、今までに編集した設定内容は失われます。\r本当に読み込みますか？\r\r"
      u"特に、今までvarnokeに登録した自動引用入力フォーマットや数値展開フォーマット等が失われる場合があります。\r"
      u"設定が消えるのが困る場合は、このダイアログで[いいえ]をいったん選択して、ファイルへ設定を保存してから、この機能を再度実行してください。",
      kQuestionCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  if (answer != IDYES) {
    box.Show(u"オプション設定の読込みはキャンセルされました。", kQuestionCaption, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }

  CIniFile ini(SettingsFilePath(k));
  const OptionImport r = ImportOptionFile(ini, *body);
  // Nothing of the file rather than a part of it.
  if (!SaveSettingsOrTell(ini, box, kReportCaption, u"ファイルから読み込んだ設定")) return false;
  // The kernel keeps the quote formats in memory once read: they must be
  // read again from what was just stored.
  k.State().FormatListsLoaded = false;

  const std::u16string notes = OptionImportNotes(r);
  if (!r.AnyPresent()) {
    box.ShowInfo(u"ファイルから設定を読み込むことができませんでした。" + (notes.empty() ? std::u16string() : u"\r" + notes),
                 kReportCaption);
    return false;
  }
  box.ShowInfo(u"設定の読込みが完了しました。以下は読み込んだ内容のログです ;\r\r読込みファイル名 ; " +
                   std::u16string(path) + u"\r" + OptionReadLog(r) + notes,
               kReportCaption);
  return true;
}

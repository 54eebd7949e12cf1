/*
 * Saves a settings store or tells the user why its changes were dropped. Both failure paths reset
 * the store first, then open the box and return false. The texts come from the string table and
 * have their placeholders filled in before display.
 */
#include "foundation/ui/SettingsSave.h"

#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "resources/strings/StringTable.h"

namespace {

constexpr int kNotWritten = 175;
constexpr int kNotStorable = 176;
constexpr int kTooLarge = 179;

std::u16string Message(int id, std::u16string_view what, std::u16string_view path) {
  std::u16string text(resources::LoadStringResource(id));
  // Filled in this order, so an "@sprm2@" inside `what` would be replaced by the path too.
  ReplaceAll(text, u"@sprm1@", what);
  ReplaceAll(text, u"@sprm2@", path);
  return text;
}

}  // namespace

std::u16string SettingsNotWrittenMessage(std::u16string_view path, std::u16string_view what) {
  return Message(kNotWritten, what, path);
}

void TellSettingsNotWritten(CCustomMessageBox& box, std::u16string_view caption, std::u16string_view path,
                            std::u16string_view what) {
  box.Show(SettingsNotWrittenMessage(path, what), caption, MB_OK | MB_ICONEXCLAMATION);
}

void TellSettingsFileTooLarge(CCustomMessageBox& box, std::u16string_view path) {
  std::u16string text(resources::LoadStringResource(kTooLarge));
  // Here the first placeholder is the path, whereas in Message it is `what`.
  ReplaceAll(text, u"@sprm1@", path);
  // The shift rounds down to whole units of 1048576 bytes: a limit of 3500000 would read 3 MB.
  ReplaceAll(text, u"@sprm2@", IntToStr(static_cast<std::int64_t>(kMaxSettingsFileBytes >> 20)) + u" MB");
  box.Show(text, u"設定ファイル", MB_OK | MB_ICONEXCLAMATION);
}

bool SaveSettingsOrTell(CIniFile& ini, CCustomMessageBox& box, std::u16string_view caption,
                        std::u16string_view what) {
  return SaveSettingsOrTell(ini, true, box, caption, what);
}

bool SaveSettingsOrTell(CIniFile& ini, bool allSet, CCustomMessageBox& box, std::u16string_view caption,
                        std::u16string_view what) {
  // Save is not reached after a refused value, so the accepted values are dropped with it.
  if (!allSet) {
    ini.Reset();
    box.Show(Message(kNotStorable, what, u""), caption, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  const std::u16string path = ini.Path();
  if (ini.Save()) return true;
  ini.Reset();
  TellSettingsNotWritten(box, caption, path, what);
  return false;
}

/*
 * Turns message numbers and arguments into finished sentences and passes them on as the call's
 * status text. MessageTemplateList packs a success number, an error number and their arguments, so
 * the outcome can be settled later; the two Template functions unpack one number and end in
 * LoadMessage. SetStatusBar stores a text in the kernel, and StatusBarOutput reads it back and
 * sends it if the setting allows.
 */
#include "kernel/frame/Messages.h"

#include <climits>
#include <iterator>

#include "kernel/api/KernelApi.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "resources/strings/StringTable.h"

namespace {

std::u16string TemplateMessage(std::u16string_view templateList, std::u16string_view key) {
  CParamList list;
  // Must be the separator MessageTemplateList packs with, or the keys cannot be told apart.
  list.Set(kTemplateSeparator);
  list.Text = std::u16string(templateList);
  const std::int64_t id = StrToIntDef(list.GetValue(key), -1);
  // A number beyond int names no message; cutting it down would name another.
  if (id == -1 || id < INT_MIN || id > INT_MAX) return {};
  return LoadMessage(static_cast<int>(id), list.GetValue(u"sprm1"), list.GetValue(u"sprm2"),
                     list.GetValue(u"sprm3"));
}

}  // namespace

std::u16string DriveMessagePrefix(std::u16string_view driveName) {
  std::u16string p = u"varnoke発動（%#）。";
  ReplaceAll(p, u"%#", driveName);
  ReplaceAll(p, u"（）", u"");
  return p;
}

std::u16string LoadMessage(int id, std::u16string_view sprm1, std::u16string_view sprm2,
                           std::u16string_view sprm3) {
  std::u16string text(resources::LoadStringResource(id));
  ReplaceAll(text, u"@sprm1@", sprm1);
  ReplaceAll(text, u"@sprm2@", sprm2);
  ReplaceAll(text, u"@sprm3@", sprm3);
  static constexpr struct {
    std::u16string_view Marker, Drive;
  } kMarkers[] = {{u"@nd@", u"通常ドライブ"},
                  {u"@cd@", u"コマンドドライブ"},
                  {u"@fd@", u"フォーマットドライブ"},
                  {u"@d@", u""}};
  for (const auto& m : kMarkers) {
    // Runs after the arguments are in place, so a marker brought in by an argument is replaced
    // too. The prefix is built only for a marker that occurs.
    if (text.find(m.Marker) != std::u16string::npos)
      ReplaceAll(text, m.Marker, DriveMessagePrefix(m.Drive));
  }
  return text;
}

std::u16string MessageTemplateList(std::int64_t successId, std::int64_t errorId,
                                   std::initializer_list<std::u16string_view> sprms) {
  CParamList list;
  list.Set(kTemplateSeparator);
  list.AddNumber(u"tplsuc", successId);
  list.AddNumber(u"tplerr", errorId);
  static constexpr std::u16string_view kKeys[] = {u"sprm1", u"sprm2", u"sprm3"};
  std::size_t n = 0;
  for (std::u16string_view s : sprms) {
    // Arguments beyond the third are ignored, as there is no key for them.
    if (n < std::size(kKeys)) list.Add(kKeys[n++], s);
  }
  return list.Text;
}

std::u16string TemplateSuccessMessage(std::u16string_view templateList) {
  return TemplateMessage(templateList, u"tplsuc");
}

std::u16string TemplateErrorMessage(std::u16string_view templateList) {
  return TemplateMessage(templateList, u"tplerr");
}

void SetStatusBar(KernelApi& k, std::u16string_view text) {
  // Emptied first, so that nothing reported earlier in the call stays in front of the new text.
  k.PutStatusBar(u"");
  k.StatusBarAdd(text);
  StatusBarOutput(k, false);
}

void StatusBarOutput(KernelApi& k, bool warning) {
  std::int64_t mode = 2;
  {
    CIniFile ini(SettingsFilePath(k));
    mode = ini.GetInt(u"Option", u"SBarOut", 2);
  }
  std::u16string t = k.StatusBar();
  ReplaceAll(t, u"<exclm>", warning ? u"（！）" : u"");
  // Tested after the marker is replaced: in mode 2 a text whose only sign is "<exclm>" is sent
  // with `warning` true and held back with false. SetStatusBar passes false, so its text must hold
  // "（！）" itself to be sent in that mode.
  const bool send = mode == 1 || (mode == 2 && t.find(u"（！）") != std::u16string::npos);
  if (send) k.Fire_StatusBarOut(t, 0);
}

std::u16string ProductVersionText(KernelApi& k) { return u"varnoke  " + k.State().Version; }

std::u16string SettingsFilePath(KernelApi& k) { return k.State().DotFolder + u"\\vnkt_reg.ini"; }

void InitMessageBox(KernelApi& k, CCustomMessageBox& box) { box.SetHelpFile(k.GetHelpFilePath()); }

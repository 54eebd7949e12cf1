// kernel/frame/Messages.h - messages by number, drive prefixes, the status text.
//
// Every operation reports its outcome in one sentence of the string table:
//
//   SetStatusBar(k, LoadMessage(k, 142, word));
//
// Placeholders "@sprm1@".."@sprm3@" take the arguments; a marker "@nd@",
// "@cd@", "@fd@" or "@d@" becomes the prefix that names the kind of
// activation. Choices that are typed later carry their message as a template
// list (CParamList text with the separator kTemplateSeparator and the keys
// tplsuc, tplerr, sprm1..sprm3), loaded only when the choice is carried out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

class CCustomMessageBox;
class KernelApi;

/// Separator of the template lists: at sign, circumflex, tilde, backslash,
/// number sign, vertical bar, circumflex, at sign.
inline constexpr std::u16string_view kTemplateSeparator = u"@^~\\#|^@";

/// The string-table entry `id` (empty when there is none) with "@sprm1@",
/// "@sprm2@", "@sprm3@" replaced in that order, each over the previous result
/// (an argument holding a later placeholder is replaced too), then the drive
/// markers replaced by their prefixes.
[[nodiscard]] std::u16string LoadMessage(int id, std::u16string_view sprm1 = {},
                                         std::u16string_view sprm2 = {},
                                         std::u16string_view sprm3 = {});

/// "varnoke発動（" + driveName + "）。", or "varnoke発動。" for an empty name.
[[nodiscard]] std::u16string DriveMessagePrefix(std::u16string_view driveName);

/// A template list: tplsuc = `successId`, tplerr = `errorId`, then sprm1,
/// sprm2, … for the arguments given, in that order (keys of arguments not
/// given are left out).
[[nodiscard]] std::u16string MessageTemplateList(std::int64_t successId, std::int64_t errorId,
                                                 std::initializer_list<std::u16string_view> sprms);

/// LoadMessage of the template list's tplsuc (respectively tplerr) with its
/// sprm1..sprm3; empty when the key is missing or its value is not a number.
[[nodiscard]] std::u16string TemplateSuccessMessage(std::u16string_view templateList);
[[nodiscard]] std::u16string TemplateErrorMessage(std::u16string_view templateList);

/// Makes `text` the whole status text of the call (IResult::StatusBar), then
/// runs StatusBarOutput(k, false).
void SetStatusBar(KernelApi& k, std::u16string_view text);

/// Sends the status text to Word's status bar (event StatusBarOut, force 0)
/// as the setting Option\SBarOut decides, read afresh each time: 1 every
/// text, 2 (default) only a text holding "（！）", anything else none. The
/// marker "<exclm>" becomes "（！）" when `warning`, else nothing, in what is
/// sent; the status text itself is not changed.
void StatusBarOutput(KernelApi& k, bool warning);

/// "varnoke" + two blanks + the kernel object's Version text: the caption of
/// the information message boxes.
[[nodiscard]] std::u16string ProductVersionText(KernelApi& k);

/// Prepares the program's message box for a kernel operation: its help file
/// is the kernel's (GetHelpFilePath). The caller shows it.
void InitMessageBox(KernelApi& k, CCustomMessageBox& box);

/// DotFolder + "\vnkt_reg.ini": the settings file every operation opens.
[[nodiscard]] std::u16string SettingsFilePath(KernelApi& k);

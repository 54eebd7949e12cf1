// normaldrive/activation/IpcField.h - the field 【国際特許分類】 and the IPC search page.
//
//   NormalizeIpcLine(u"【国際特許分類】　Ｇ０６Ｆ　１７／３０") == u"G06F17/30"
#pragma once

#include <string>
#include <string_view>

class KernelApi;

/// The classification symbol of the caret's line: "【国際特許分類】", ideographic
/// spaces and blanks removed, full width made half width and a-z upper case;
/// then, when the whole line is a symbol (section A-H, class, subclass, main
/// group, "/", subgroup, ",", three-digit subdivision, each part only after
/// all before it), its parts joined without the comma ("G06F 17/30,101" gives
/// "G06F17/30101"); "" otherwise.
[[nodiscard]] std::u16string NormalizeIpcLine(std::u16string_view line);

/// The activation in 【国際特許分類】: asks (Yes/No) whether to open the IPC
/// search page, naming the symbol of the caret's line when there is one; on
/// Yes opens Option\IpcUrl2 and puts the symbol on the clipboard. Sets no
/// drive type, recognised text or status text.
void IpcFieldDrive(KernelApi& k);

/// The command that opens the IPC search page after asking.
void OpenIpcSearchPage(KernelApi& k);

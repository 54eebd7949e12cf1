// commands/sections/ParagraphJump.h - the four-digit command that selects a paragraph number.
//
//   ParagraphJump(k, u"0012", u"0012");   // selects 【００１２】, [0012] or 【0012】
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// Where paragraph number `digits` (four half-width digits) stands in the
/// condition's whole text, and the bracketed number as found. The forms are
/// tried in this order, the first form that occurs anywhere wins and its
/// first occurrence is reported: "【" + the digits in full-width + "】",
/// "[" + digits + "]", "【" + digits + "】". None: position -1, empty text.
void FindParagraphNumber(KernelApi& k, std::u16string_view digits, std::int64_t& position,
                         std::u16string& found);

/// Selects the paragraph number (SelectionExpand over its length, ending at
/// its end counted from the caret) and reports message 114; when there is
/// none, message 122 with "その段落番号" and nothing is fired. `cmdString` is
/// the command as typed.
void ParagraphJump(KernelApi& k, std::u16string_view digits, std::u16string_view cmdString);

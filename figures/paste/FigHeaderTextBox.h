// figures/paste/FigHeaderTextBox.h - a text box holding a figure header such as 【図３】.
//
//   InsertFigHeaderTextBox(k);   // "itb", Tools 111: asks, then FigHeaderTextBoxInsert
//
// The header and the landscape choice come back as they were last left
// (section ImagePaste: HeaderCode, shared with the image paste, and
// FigTextInsertForLandScape).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// Help topic of the command.
inline constexpr std::int64_t kFigHeaderTextBoxTopic = 10364;

/// The text put in the box for a header code and the number as typed:
/// 1 "【図" + HanToZen(number) + "】", 2 "Fig." + number as typed, 5 【数…】,
/// 6 【化…】, 7 【表…】 (full-width number), 4 and any other code "".
[[nodiscard]] std::u16string TextBoxHeaderText(std::int64_t headerCode, std::u16string_view number);

/// Dialog 263 in header-text-box mode on the stored header and landscape
/// choice; after OK stores both (SaveSettingsOrTell), fires
/// FigHeaderTextBoxInsert(header, landscape) and reports what was inserted,
/// or, when the Word side could not insert it, says so (exclamation icon).
/// Cancel leaves no trace.
void InsertFigHeaderTextBox(KernelApi& k);

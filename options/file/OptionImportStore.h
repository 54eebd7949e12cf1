// options/file/OptionImportStore.h - storing one value taken from an option file, and the notes about it.
//
// Loading never stores a value that the settings file could not give back,
// and tells the user about every value it refused or had to cut. A note is
// one line of the read log: "  ・" + what + CR.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CIniFile;

/// The note for a value that was not taken: names the line and says why.
[[nodiscard]] std::u16string RefusedValueNote(std::u16string_view lineName, std::u16string_view reason);

/// Stores `value` under section/key with SetString. False, with a note, when
/// the store refuses it.
bool StoreImportedText(CIniFile& ini, std::u16string_view section, std::u16string_view key,
                       std::u16string_view lineName, std::u16string_view value,
                       std::vector<std::u16string>& notes);

/// The text that SetLongString would keep of `value` (the store keeps at
/// most 20 pieces of 64 characters).
[[nodiscard]] std::u16string StoredLongForm(std::u16string_view value);

/// Stores `value` in pieces under section/key. When the store keeps only a
/// part of it, that part is stored and a note says so. False, with a note,
/// when the store refuses it.
bool StoreImportedLong(CIniFile& ini, std::u16string_view section, std::u16string_view key,
                       std::u16string_view lineName, std::u16string_view value,
                       std::vector<std::u16string>& notes);

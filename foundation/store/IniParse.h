// foundation/store/IniParse.h - the settings of a settings file's bytes, parsed once while the file stays the same.
//
// One activation opens the settings file for every option it reads, tens of
// times, and a file in use holds a thousand lines. The settings are a pure
// function of the file's bytes, so the last parse of each file is kept with
// the bytes it came from and handed out again while the file holds exactly
// those bytes: the same settings, for a read of the file and a comparison.
// Internal to foundation/store (CIniFile).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/store/IniSection.h"
#include "foundation/strings/BstrList.h"

/// The settings of the file's lines; lines of any other form are dropped. A
/// setting given twice keeps the place of the first and the later value.
/// Cost: linear in the lines.
[[nodiscard]] std::vector<IniSection> ParseIniLines(const BstrList& lines);

/// Settings shared between the kept parse and the stores that read it; never
/// changed (a store copies them before its first change).
using SharedIniSections = std::shared_ptr<const std::vector<IniSection>>;

/// The settings of the file at `path`, whose whole content `bytes` has just
/// been read, for a file that begins with the UTF-8 byte-order mark (the
/// caller reads other files the way that may convert them). The parse of the
/// same path and the same bytes is reused, shared rather than copied (a
/// thousand settings cost more to copy than the file to read); otherwise the
/// bytes are decoded as ReadTextFileLines decodes them and parsed. Never
/// null. Thread-safe; at most a few files are kept, the oldest let go.
[[nodiscard]] SharedIniSections ParseIniBytes(std::u16string_view path, const std::string& bytes);

/// Keeps `sections` as the parse of `bytes`, which the caller has just
/// written to the file at `path` from exactly these settings (every section
/// with at least one key, names lowered, no value with a line break), so that
/// the next read of the file parses nothing. Returns `sections`.
SharedIniSections KeepIniParse(std::u16string_view path, const std::string& bytes, SharedIniSections sections);

/// How many times ParseIniLines ran in this module (a settings file parsed,
/// not reused); for tests and benchmarks.
[[nodiscard]] std::uint64_t IniParseCount();

// fuzz/SettingsStoreFuzz.cpp - the settings store on a settings file someone else wrote.
//
// The input is the whole file vnkt_reg.ini. The target reads every setting
// in every way a feature reads one (plain, boolean, number, long, option-file
// line), imports option values from the file's text, stores long values
// and saves; then it opens the file again and checks that what was stored
// reads back and that the settings it did not touch kept their values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Utf8.h"

namespace {

constexpr char16_t kLong2[] = u"fuzzlong2";
constexpr char16_t kLong4[] = u"fuzzlong4";
constexpr char16_t kImport[] = u"fuzzimport";
constexpr char16_t kDefault[] = u"<default>";
constexpr std::size_t kMaxStored = 8;

struct Stored {
  std::u16string key;
  std::u16string value;
  bool four = false;
};

bool Storable(const std::u16string& value) {
  if (value.find_first_of(std::u16string_view(u"\r\n\0", 3)) != std::u16string::npos) return false;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const bool high = value[i] >= 0xD800 && value[i] <= 0xDBFF;
    const bool low = value[i] >= 0xDC00 && value[i] <= 0xDFFF;
    if (high && i + 1 < value.size() && value[i + 1] >= 0xDC00 && value[i + 1] <= 0xDFFF) {
      ++i;
    } else if (high || low) {
      return false;  // half a surrogate pair has no UTF-8 form
    }
  }
  return true;
}

void ReadEverything(const CIniFile& ini) {
  for (std::int64_t s = 0; s < ini.SectionCount(); ++s) {
    const IniSection section = ini.SectionAt(s);
    for (std::int64_t e = 0; e < section.EntryCount(); ++e) {
      const IniSection::Entry entry = section.EntryAt(e);
      const std::u16string& key = entry.first;
      (void)ini.GetString(section.Name, key, kDefault);
      (void)ini.GetBool(section.Name, key, true);
      (void)ini.GetInt(section.Name, key, -7);
      (void)ini.OptionLine(section.Name, key, kDefault);
      (void)ini.OptionLineBool(section.Name, key, false);
      (void)ini.OptionLineInt(section.Name, key, 3);
      // A piece key read as the stem of a long value.
      const std::u16string stem2 = key.size() >= 2 ? key.substr(0, key.size() - 2) : key;
      const std::u16string stem4 = key.size() >= 4 ? key.substr(0, key.size() - 4) : key;
      (void)ini.GetLongString(section.Name, stem2, kDefault);
      (void)ini.GetLongString4(section.Name, stem4, kDefault);
      (void)ini.OptionLineLong(section.Name, stem2, kDefault);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string path = fuzzing::PrivateDotFolder() + u"\\vnkt_reg.ini";
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (!platform::WriteFileAtomic(path, bytes)) fuzzing::Fail("could not write the settings file");

  std::vector<IniSection> before;
  std::vector<Stored> stored;
  bool checkStored = true;
  {
    CIniFile ini(path);
    ReadEverything(ini);
    for (std::int64_t s = 0; s < ini.SectionCount(); ++s) before.push_back(ini.SectionAt(s));
    checkStored = ini.FindSection(kLong2) < 0 && ini.FindSection(kLong4) < 0;

    // Values to store long: the file's own values, and its whole text.
    std::vector<std::u16string> values;
    for (const IniSection& section : before) {
      for (const auto& entry : section.Entries) {
        if (values.size() < kMaxStored) values.push_back(entry.second);
      }
    }
    values.push_back(platform::Utf8ToUtf16(bytes));
    std::u16string flat = values.back();
    std::erase_if(flat, [](char16_t c) { return c == u'\r' || c == u'\n'; });
    values.push_back(flat);

    for (std::size_t i = 0; i < values.size(); ++i) {
      const bool four = i % 2 == 1;
      Stored w{std::u16string(u"v") + static_cast<char16_t>(u'a' + i), values[i], four};
      const bool ok = four ? ini.SetLongString4(kLong4, w.key, w.value)
                           : ini.SetLongString(kLong2, w.key, w.value);
      fuzzing::Check(ok == Storable(w.value), "a long value is refused exactly when it holds CR, LF, NUL or a lone surrogate");
      if (ok) stored.push_back(std::move(w));
    }

    // Option-file lines: the file's text taken as a parameter list.
    const std::u16string text = platform::Utf8ToUtf16(bytes);
    for (const IniSection& section : before) {
      for (const auto& entry : section.Entries) {
        ini.ImportOptionValue(text, entry.first, kImport, entry.first);
        ini.ImportOptionLong(text, entry.first, kImport, entry.first + u"l");
      }
    }
    fuzzing::Check(ini.Save(), "saving a readable settings file succeeds");
  }

  CIniFile again(path);
  ReadEverything(again);
  for (const IniSection& section : before) {
    if (section.Name == kLong2 || section.Name == kLong4 || section.Name == kImport) continue;
    for (const auto& entry : section.Entries) {
      fuzzing::Check(again.GetString(section.Name, entry.first, kDefault) == entry.second,
                     "a setting the store did not change keeps its value through a save");
    }
  }
  if (checkStored) {
    for (const Stored& w : stored) {
      if (w.value.find(CIniFile::kNotFound) != std::u16string::npos) continue;
      const std::u16string got = w.four ? again.GetLongString4(kLong4, w.key, kDefault)
                                        : again.GetLongString(kLong2, w.key, kDefault);
      if (w.value.empty()) {
        fuzzing::Check(got == kDefault, "an empty long value reads as the default");
        continue;
      }
      // Pieces hold 64 units, 63 where a surrogate pair would be cut.
      const std::size_t pieces = w.four ? 1000 : 20;
      fuzzing::Check(w.value.starts_with(got), "a long value reads back as a start of what was stored");
      fuzzing::Check(got.size() == w.value.size() || got.size() >= pieces * 63,
                     "a long value that fits its pieces reads back whole");
    }
  }
  return 0;
}

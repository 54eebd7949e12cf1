// fuzz/OptionFileFuzz.cpp - an option file someone else wrote, loaded over a settings file.
//
// Field 0 is the option file (*.vnopt) byte for byte, field 1 the settings
// file vnkt_reg.ini it is loaded into. The target reads the option file as
// the load command does, takes every group into the settings file and builds
// the read log; then it writes an option file of all groups from the result,
// loads that into a fresh settings file and writes again.
// Promises: the option file is never changed by reading it; saving the
// settings succeeds; the counts stay within the lists' 99 entries; what the
// writer makes is an option file again, and when nothing of it had to be
// refused or cut, loading it and writing again gives the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/store/IniFile.h"
#include "foundation/store/TextFile.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "options/file/OptionFileImport.h"
#include "options/file/OptionFileReader.h"
#include "options/file/OptionFileWriter.h"
#include "platform/os/FileSystem.h"

namespace {

OptionGroupFlags AllGroups() {
  OptionGroupFlags all;
  all.fill(true);
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string dot = fuzzing::PrivateDotFolder();
  const std::u16string optionPath = dot + u"\\in.vnopt";
  const std::u16string settingsPath = dot + u"\\vnkt_reg.ini";
  const std::u16string againPath = dot + u"\\again.ini";
  platform::WriteFileAtomic(againPath, "");
  if (!platform::WriteFileAtomic(optionPath, in.Bytes(0)) ||
      !platform::WriteFileAtomic(settingsPath, in.Bytes(1)))
    fuzzing::Fail("could not write the input files");

  const auto body = ParseOptionFile(ReadTextFileLinesAsIs(optionPath));
  fuzzing::Check(platform::ReadFileBytes(optionPath).bytes == in.Bytes(0), "reading an option file leaves it as it was");
  if (!body) return 0;

  std::u16string written;
  {
    CIniFile ini(settingsPath);
    const OptionImport r = ImportOptionFile(ini, *body);
    fuzzing::Check(r.ClaimCount <= 99 && r.FigCount <= 99 && r.ExpandCount <= 99,
                   "a list takes at most 99 entries");
    (void)OptionReadLog(r);
    (void)OptionImportNotes(r);
    fuzzing::Check(ini.Save(), "saving the loaded settings succeeds");
    written = BuildOptionFileText(ini, AllGroups(), u"1.0").Text;
  }

  const auto reread = ParseOptionFile(BstrList(written, u"\r\n"));
  fuzzing::Check(reread.has_value(), "the writer's text is an option file");
  CIniFile again(againPath);
  const OptionImport r2 = ImportOptionFile(again, *reread);
  // A stored text equal to the store's own missing-piece marker reads as missing.
  if (r2.Notes.empty() && written.find(CIniFile::kNotFound) == std::u16string::npos)
    fuzzing::Check(BuildOptionFileText(again, AllGroups(), u"1.0").Text == written,
                   "an option file loaded and written again is the same text");
  return 0;
}

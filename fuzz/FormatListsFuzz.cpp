// fuzz/FormatListsFuzz.cpp - stored formats, drive strings and the continuation on settings someone else wrote.
//
// Fields: 0 the settings file vnkt_reg.ini (bytes as stored), 1 the text
// before the caret, 2 a stored drive string to continue. The target reads the
// three format lists, writes each back into a store of its own and reads it
// again, builds the drive pattern of every claim and figure format and
// searches the text before the caret with it, continues the stored drive
// string, and round-trips the texts through the escapes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/FormatEscapes.h"
#include "formats/FormatStore.h"
#include "formats/drive/DriveContinuation.h"
#include "formats/drive/FormatDrive.h"
#include "foundation/regex/Regex.h"
#include "foundation/store/IniFile.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "platform/os/FileSystem.h"

namespace {

constexpr FormatSection kSections[] = {FormatSection::Claim, FormatSection::Fig, FormatSection::Expand};

bool IsDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }

void CheckContinuation(const std::u16string& stored) {
  const std::u16string next = ContinueDriveString(stored);
  if (next == stored) return;
  std::size_t keep = stored.size();
  while (keep > 0 && IsDigit(stored[keep - 1])) --keep;
  fuzzing::Check(keep < stored.size() && next.compare(0, keep, stored, 0, keep) == 0,
                 "a continuation changes only the trailing number");
  fuzzing::Check(next.size() > keep && IsDigit(next.back()), "a continued string ends in its new number");
}

void CheckEscapes(const std::u16string& text) {
  if (text.find(u"<~@") != std::u16string::npos) return;  // holds what reads as an escape
  fuzzing::Check(FormatEscapeDecode(FormatEscapeEncode(text)) == text, "a text survives its escapes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string dot = fuzzing::PrivateDotFolder();
  const std::u16string path = dot + u"\\vnkt_reg.ini";
  const std::u16string copy = dot + u"\\copy.ini";
  if (!platform::WriteFileAtomic(path, in.Bytes(0))) fuzzing::Fail("could not write the settings file");
  if (!platform::WriteFileAtomic(copy, "\xEF\xBB\xBF")) fuzzing::Fail("could not empty the copy");
  const std::u16string left = in.Text(1);

  const CIniFile ini(path);
  CIniFile written(copy);
  for (const FormatSection section : kSections) {
    const std::vector<FormatEntry> list = ReadFormatList(ini, section);
    fuzzing::Check(static_cast<std::int64_t>(list.size()) <= kMaxFormatEntries, "a list holds at most 99 entries");
    for (const FormatEntry& e : list) {
      fuzzing::Check(!e.Text.empty(), "a list ends at the first empty text");
      CheckEscapes(e.Text);
      CheckEscapes(e.DriveString);
      if (section == FormatSection::Expand || e.DriveString.empty()) continue;
      const DrivePattern p = BuildDrivePattern(e.DriveString, section == FormatSection::Fig);
      if (p.Pattern.empty()) continue;
      CRegex re;
      const std::int64_t m = MatchDriveAtCaret(re, p.Pattern, left);
      if (m < 0) continue;
      const auto n = static_cast<std::int64_t>(left.size());
      fuzzing::Check(re.MatchFirstIndex(m) + re.MatchLength(m) == n &&
                         re.MatchFirstIndex(m) >= n - static_cast<std::int64_t>(kDriveStringReach),
                     "a typed drive string ends at the caret and begins within reach");
      fuzzing::Check(re.SubMatchCount(m) >= 1, "a drive pattern has a number group");
    }
    if (WriteFormatList(written, section, list)) {
      fuzzing::Check(ReadFormatList(written, section) == list, "a list written reads back as it was");
    }
  }
  CheckContinuation(in.Text(2));
  return 0;
}

#include "formats/lists/FormatLists.h"

#include <vector>

#include "formats/FormatStore.h"
#include "foundation/store/IniFile.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"

namespace {

std::vector<HeldFormat> Held(const std::vector<FormatEntry>& entries) {
  std::vector<HeldFormat> held;
  held.reserve(entries.size());
  for (const FormatEntry& e : entries) held.push_back({e.Text, e.DriveString});
  return held;
}

void GetFormat(const std::vector<HeldFormat>& list, std::int64_t n, std::u16string& text,
               std::u16string& driveString) {
  if (n < 1 || n > static_cast<std::int64_t>(list.size())) {
    text.clear();
    driveString.clear();
    return;
  }
  const HeldFormat& f = list[static_cast<std::size_t>(n - 1)];
  text = f.Text;
  driveString = f.DriveString;
}

}  // namespace

void LoadFormatLists(KernelApi& k) {
  KernelState& s = k.State();
  if (s.FormatListsLoaded) return;
  std::vector<HeldFormat> claims, figs;
  {
    const CIniFile ini(SettingsFilePath(k));
    claims = Held(ReadFormatList(ini, FormatSection::Claim));
    figs = Held(ReadFormatList(ini, FormatSection::Fig));
  }
  s.ClaimFormats = std::move(claims);
  s.FigFormats = std::move(figs);
  s.FormatListsLoaded = true;
}

void GetClaimFormat(KernelApi& k, std::int64_t n, std::u16string& text, std::u16string& driveString) {
  LoadFormatLists(k);
  GetFormat(k.State().ClaimFormats, n, text, driveString);
}

void GetFigFormat(KernelApi& k, std::int64_t n, std::u16string& text, std::u16string& driveString) {
  LoadFormatLists(k);
  GetFormat(k.State().FigFormats, n, text, driveString);
}

std::int64_t GetClaimFormatCount(KernelApi& k) {
  LoadFormatLists(k);
  return static_cast<std::int64_t>(k.State().ClaimFormats.size());
}

std::int64_t GetFigFormatCount(KernelApi& k) {
  LoadFormatLists(k);
  return static_cast<std::int64_t>(k.State().FigFormats.size());
}

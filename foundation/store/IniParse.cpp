// foundation/store/IniParse.cpp - the settings of a settings file's bytes, parsed once while the file stays the same.
#include "foundation/store/IniParse.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <unordered_map>

#include "foundation/store/TextFile.h"
#include "foundation/strings/StringOps.h"

namespace {

// An entry answers only when both path and bytes are equal; the path is compared as spelled, so
// another spelling of the same file gets an entry of its own.
struct Parsed {
  std::u16string path;
  std::string bytes;
  SharedIniSections sections;
};

// Settings files of the module (one per template folder in use).
constexpr std::size_t kKeptFiles = 4;

std::atomic<std::uint64_t> parses{0};

std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}

std::deque<Parsed>& Cache() {
  static std::deque<Parsed> kept;
  return kept;
}

}  // namespace

std::vector<IniSection> ParseIniLines(const BstrList& lines) {
  parses.fetch_add(1, std::memory_order_relaxed);
  std::vector<IniSection> sections;
  std::unordered_map<std::u16string, std::size_t> sectionAt;
  // Runs parallel to `sections`: keyAt[i] maps the lowered keys of sections[i] to their index in
  // Entries, so both vectors must grow together.
  std::vector<std::unordered_map<std::u16string, std::size_t>> keyAt;
  for (std::int64_t n = 0; n < lines.Count(); ++n) {
    const std::u16string& line = lines.ItemAt(n);
    if (line.find(u'=') == std::u16string::npos) continue;
    const std::u16string name = LeftOfFirst(line, u"=");
    if (name.find(u'\\') == std::u16string::npos) continue;
    // The last backslash divides section from key, the first equals sign ends the name:
    // `Opt\Sub\Key=a=b` gives section `opt\sub`, key `key`, value `a=b`.
    const auto [s, newSection] = sectionAt.try_emplace(Lowered(LeftOfLast(name, u"\\")), sections.size());
    if (newSection) {
      sections.emplace_back().Name = s->first;
      keyAt.emplace_back();
    }
    IniSection& section = sections[s->second];
    const auto [k, newKey] =
        keyAt[s->second].try_emplace(Lowered(RightOfLast(name, u"\\")), section.Entries.size());
    if (newKey) {
      section.Entries.emplace_back(k->first, RightOfFirst(line, u"="));
    } else {
      section.Entries[k->second].second = RightOfFirst(line, u"=");
    }
  }
  return sections;
}

SharedIniSections ParseIniBytes(std::u16string_view path, const std::string& bytes) {
  {
    // The lock ends with this block, because KeepIniParse takes the same non-recursive mutex.
    // Parsing runs unlocked, so two threads may both parse the same bytes; the later result
    // replaces the earlier.
    const std::lock_guard lock(CacheMutex());
    for (const Parsed& p : Cache())
      if (p.path == path && p.bytes == bytes) return p.sections;
  }
  return KeepIniParse(path, bytes,
                      std::make_shared<const std::vector<IniSection>>(ParseIniLines(DecodeTextLines(bytes))));
}

SharedIniSections KeepIniParse(std::u16string_view path, const std::string& bytes, SharedIniSections sections) {
  const std::lock_guard lock(CacheMutex());
  std::deque<Parsed>& kept = Cache();
  // Dropping this path's old entry before the size check keeps a rewritten file from pushing out
  // another one. The front is the entry kept longest ago; a reuse in ParseIniBytes does not move
  // it.
  std::erase_if(kept, [&](const Parsed& p) { return p.path == path; });
  if (kept.size() >= kKeptFiles) kept.pop_front();
  kept.push_back(Parsed{std::u16string(path), bytes, sections});
  return sections;
}

std::uint64_t IniParseCount() { return parses.load(std::memory_order_relaxed); }

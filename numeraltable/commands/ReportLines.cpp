// numeraltable/commands/ReportLines.cpp - the table lines and the variant section of a report.
#include "numeraltable/commands/ReportLines.h"

#include "foundation/strings/Numbers.h"
#include "platform/ui/UiBackend.h"

namespace {

constexpr std::uint32_t kLinePauseMs = 10;

// The events take a flag as a number, with -1 for true as in COM's VARIANT_BOOL.
int Bool(bool on) { return on ? -1 : 0; }

// at() makes an index that does not belong to this entry list throw std::out_of_range. A negative
// one becomes a huge size_t in the cast and throws too.
const FugouEntry& EntryAt(const std::vector<FugouEntry>& entries, std::int64_t index) {
  return entries.at(static_cast<std::size_t>(index));
}

}  // namespace

std::int64_t WriteTableLines(KernelApi& k, const std::vector<FugouEntry>& entries,
                             const FugouLineList& lines, const FugouReportSettings& settings,
                             CProgress& progress) {
  progress.SetText(u"レポートに書込み中...");
  progress.SetPos(100);
  std::int64_t total = 0;
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    // Counts an entry once for each line that lists it, while the loop below skips immediate
    // repeats. The bar can therefore stop short of 200: with 4 counted and one skipped, the last
    // position is 100 + 3 * 100 / 4 = 175.
    for (std::int64_t index : lines.ItemAt(i).EntryIndexes) total += EntryAt(entries, index).Disabled ? 0 : 1;
  }

  std::int32_t current = kReportYellow;
  std::int32_t next = kReportYellow;
  std::int64_t lastPrinted = -1;
  std::int64_t printed = 0;
  std::int64_t characters = 0;
  std::int64_t shownPos = 100;
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    const FugouLine& line = lines.ItemAt(i);
    std::int32_t colour = 0;
    if (line.ElementMismatch) {
      // The line prints in current, and the switch is only noted in next until the line is done,
      // so its entries share one colour. Lines marked, unmarked, marked get 7, 0, 3.
      colour = current;
      next = current == kReportTurquoise ? kReportYellow : kReportTurquoise;
    }
    for (std::int64_t index : line.EntryIndexes) {
      const FugouEntry& e = EntryAt(entries, index);
      // lastPrinted starts at -1, which equals no valid index, and disabled entries do not change
      // it. Lines {4, 5} and {5, 6} write 4, 5, 6; with a line {7} between them, 5 is written
      // twice.
      if (e.Disabled || index == lastPrinted) continue;
      const std::u16string_view left = settings.GrayOut ? std::u16string_view(e.EFLeft) : u"";
      const std::u16string_view right = settings.GrayOut ? std::u16string_view(e.EFRight) : u"";
      k.Fire_FTTypeText(left, e.Element, e.Fugou, right, settings.DisUniteCheck ? colour : 0,
                        static_cast<std::int32_t>(e.ShijigoCheckHighLightLen), Bool(settings.RightAlign));
      lastPrinted = index;
      characters += static_cast<std::int64_t>(e.Element.size() + e.Fugou.size());
      ++printed;
      progress.SetText(u"レポートに書込み中(" + IntToStr(printed) + u")...");
      // Multiplying first keeps the integer division useful: entry 1 of 3 gives 133. total cannot
      // be 0 here, because the entry being written was counted above.
      const std::int64_t pos = 100 + printed * 100 / total;
      progress.SetPos(pos);
      // The window needs a moment to repaint only when its bar moved.
      if (pos != shownPos) {
        // With 1000 entries the position moves once in ten, so 100 pauses are made instead of
        // 1000.
        shownPos = pos;
        platform::PauseForRepaint(kLinePauseMs);
      }
    }
    current = next;
  }
  return characters;
}

void WriteVariantSection(KernelApi& k, const std::vector<FugouEntry>& entries, std::int64_t groups,
                         const FugouReportSettings& settings, CProgress& progress) {
  progress.SetText(u"符号の揺れをレポートに書込み中...");
  progress.SetPos(200);
  // Must come before the vector below is sized, since a negative count cast to size_t would be
  // enormous.
  if (groups <= 0) {
    k.Fire_FTTypeTextSec(kNoVariantsHeading);
    return;
  }
  k.Fire_FTTypeTextSec(kVariantsFoundHeading);
  // Each group's enabled entries in list order, gathered in one pass.
  std::vector<std::vector<const FugouEntry*>> members(static_cast<std::size_t>(groups));
  std::int64_t count = 0;
  for (const FugouEntry& e : entries) {
    // The range test also guards the index below: members has one slot per group, and VariantGroup
    // - 1 has to fall inside it. Entries with group 0 belong to no variant group and drop out
    // here.
    if (e.Disabled || e.VariantGroup < 1 || e.VariantGroup > groups) continue;
    members[static_cast<std::size_t>(e.VariantGroup - 1)].push_back(&e);
    ++count;
  }
  std::int64_t printed = 0;
  for (std::size_t g = 0; g < members.size(); ++g) {
    const std::int32_t colour = g % 2 == 0 ? kReportYellow : kReportTurquoise;  // group g + 1
    for (const FugouEntry* e : members[g]) {
      k.Fire_FTTypeText(e->EFLeft, e->Element, e->Fugou, e->EFRight, colour, 0, Bool(settings.RightAlign));
      ++printed;
      progress.SetText(u"符号の揺れをレポートに書込み中(" + IntToStr(printed) + u")...");
      // count holds just the entries gathered above, so it is at least 1 whenever this line is
      // reached. Four entries give 225, 250, 275 and 300.
      progress.SetPos(200 + printed * 100 / count);
    }
  }
}

/*
 * Holds the lines in a vector, with a hash lookup from each numeral to its first line. Appending
 * extends the lookup, whereas changes that may move a numeral only mark it stale. Find pays for
 * the rebuild when next called, so a sort with many swaps costs one rebuild.
 */
#include "numeraltable/FugouLineList.h"

#include <stdexcept>
#include <utility>

std::size_t FugouLineList::Checked(std::int64_t i) const {
  if (i < 0 || i >= Count()) throw std::out_of_range("FugouLineList index out of range");
  return static_cast<std::size_t>(i);
}

FugouLine FugouLineList::GetAt(std::int64_t i) const { return lines_[Checked(i)]; }

const FugouLine& FugouLineList::ItemAt(std::int64_t i) const { return lines_[Checked(i)]; }

void FugouLineList::SetAt(std::int64_t i, FugouLine line) {
  FugouLine& target = lines_[Checked(i)];
  // Compared before the move replaces the old numeral; writing back other members, such as a mark,
  // leaves the lookup valid.
  if (target.Fugou != line.Fugou) stale_ = true;
  target = std::move(line);
}

std::int64_t FugouLineList::Add(FugouLine line) {
  lines_.push_back(std::move(line));
  NoteAdded(lines_.size() - 1);
  return Count() - 1;
}

void FugouLineList::Swap(std::int64_t i, std::int64_t j) {
  const std::size_t a = Checked(i);
  const std::size_t b = Checked(j);
  if (a == b) return;
  std::swap(lines_[a], lines_[b]);
  stale_ = true;
}

void FugouLineList::Clear() {
  lines_.clear();
  first_.clear();
  stale_ = false;
}

void FugouLineList::NoteAdded(std::size_t at) {
  // An earlier line with the same numeral keeps its place as the first.
  if (!stale_) first_.try_emplace(lines_[at].Fugou, static_cast<std::int64_t>(at));
}

std::int64_t FugouLineList::Find(const std::u16string& numeral) const {
  if (stale_) {
    first_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      // try_emplace ignores a numeral already present, so with duplicates the lowest index wins.
      first_.try_emplace(lines_[i].Fugou, static_cast<std::int64_t>(i));
    }
    stale_ = false;
  }
  const auto it = first_.find(numeral);
  return it == first_.end() ? -1 : it->second;
}

void FugouLineList::AddEntry(const std::u16string& numeral, std::int64_t index) {
  const std::int64_t i = Find(numeral);
  if (i == -1) {
    FugouLine line;
    line.Fugou = numeral;
    line.EntryIndexes.push_back(index);
    Add(std::move(line));
    return;
  }
  // Changing only EntryIndexes leaves the numeral alone, so the lookup stays valid.
  lines_[static_cast<std::size_t>(i)].EntryIndexes.push_back(index);
}

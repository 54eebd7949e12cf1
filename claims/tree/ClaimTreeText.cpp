// claims/tree/ClaimTreeText.cpp - the tree and the reverse tree drawn in full-width box characters.
#include <algorithm>

#include "claims/tree/ClaimTree.h"
#include "foundation/strings/Numbers.h"

namespace {

constexpr char16_t kBlank = u'\u3000';
constexpr char16_t kCr = u'\r';
// A full drawn line: head, "：" and the content, 40 characters in all.
constexpr std::int64_t kLineContentBudget = 38;
// Reverse-tree indentation is cut at four blanks, however long the number.
constexpr std::size_t kMaxIndent = 4;

std::u16string Blanks(std::size_t n) { return std::u16string(n, kBlank); }

}  // namespace

std::u16string ClaimTree::FormatTreeLine(const std::u16string& head, const std::u16string& continuationPrefix,
                                         const std::u16string& content) {
  std::u16string body = content;
  if (!body.empty() && body.front() == kCr) body.erase(0, 1);
  if (body.empty() || body.front() != kBlank) body.insert(body.begin(), kBlank);

  const std::size_t padLength =
      head.size() + 1 > continuationPrefix.size() ? head.size() + 1 - continuationPrefix.size() : 0;
  const std::u16string continued = continuationPrefix + Blanks(padLength);
  // Compared without sign: a head longer than the budget closes lines only at CRs.
  const std::uint64_t budget = static_cast<std::uint64_t>(kLineContentBudget - static_cast<std::int64_t>(head.size()));

  std::u16string out;
  std::u16string current;
  std::uint64_t count = 0;
  bool first = true;
  const auto emit = [&] {
    out += first ? head + u"：" + current : continued + current;
    if (current.empty() || current.back() != kCr) out += kCr;
    first = false;
    current.clear();
    count = 0;
  };
  for (const char16_t c : body) {
    current += c;
    ++count;
    if (c == kCr || count > budget) emit();
  }
  if (!current.empty()) emit();
  out += continued;
  return out;
}

void ClaimTree::BuildTreeText() {
  // One flag per level: the vertical line of that level continues below the
  // current line. Sized by the deepest relation, so long chains of claims
  // each citing the one before draw as well as short ones.
  std::int64_t deepest = 0;
  for (const ClaimTreeRelation& r : relations_) deepest = std::max(deepest, r.Level);
  std::vector<bool> flags(static_cast<std::size_t>(std::max<std::int64_t>(deepest, 1)) + 2, false);
  const auto flag = [&](std::int64_t level) { return level >= 0 && flags[static_cast<std::size_t>(level)]; };
  const auto clearFrom = [&](std::int64_t level) {
    for (std::size_t l = static_cast<std::size_t>(std::max<std::int64_t>(level, 0)); l < flags.size(); ++l)
      flags[l] = false;
  };

  for (auto it = relations_.rbegin(); it != relations_.rend(); ++it) {
    ClaimTreeRelation& r = *it;
    const std::u16string number = IntToZenStr(r.Claim);
    const char16_t x = flag(r.Level + 1) ? u'│' : kBlank;
    if (r.Level > 1) {
      std::u16string prefix;
      for (std::int64_t j = 1; j < r.Level; ++j) {
        prefix += flag(j) ? u'│' : kBlank;
        prefix += kBlank;
      }
      const bool siblingBelow = flag(r.Level);
      const std::u16string head = prefix + (siblingBelow ? u"├─" : u"└─") + number;
      const std::u16string cont = prefix + (siblingBelow ? u'│' : kBlank) + kBlank + x;
      r.TreeLine = FormatTreeLine(head, cont, r.Content);
      flags[static_cast<std::size_t>(r.Level)] = true;
      clearFrom(r.Level + 1);
    } else {
      r.TreeLine = FormatTreeLine(std::u16string(1, kBlank) + u"独" + number, std::u16string{kBlank, kBlank, x},
                                  r.Content);
      clearFrom(1);
    }
  }
}

void ClaimTree::BuildReverseTree() {
  if (aborted_) return;
  // Lines of each block, known before the block is built: a claim's block
  // holds the lines of the blocks it cites, so the drawing grows with the
  // chains of citations and is bounded as the tree is.
  std::vector<std::int64_t> lines(static_cast<std::size_t>(claimCount_) + 1, 0);
  std::int64_t total = 0;
  for (std::int64_t i = 1; i <= claimCount_; ++i) {
    ClaimTreeRec* rec = Find(i);
    const Int64List parents = ParentsOf(i);
    std::vector<std::int64_t> cited;
    for (std::int64_t k = 0; k < parents.Count(); ++k) cited.push_back(parents.At(k));
    std::sort(cited.begin(), cited.end());
    cited.erase(std::unique(cited.begin(), cited.end()), cited.end());

    std::int64_t blockLines = 0;
    if (cited.empty()) {
      blockLines = 1;
    } else {
      for (const std::int64_t j : cited)
        blockLines += (j >= 1 && j < i) ? std::max<std::int64_t>(lines[static_cast<std::size_t>(j)], 1) : 1;
    }
    if (rec == nullptr) continue;  // a number without a block draws nothing
    if (blockLines >= kMaxTreeLines - total) {
      Abort(kTooManyLinesText);
      return;
    }
    lines[static_cast<std::size_t>(i)] = blockLines;
    total += blockLines;

    const std::u16string z = IntToZenStr(i);
    const std::u16string indent = Blanks(std::min(z.size(), kMaxIndent));
    if (cited.empty()) {
      rec->ReverseTreeText = z + kCr;
      continue;
    }
    std::u16string text;
    for (auto it = cited.rbegin(); it != cited.rend(); ++it) {
      const std::int64_t j = *it;
      const bool largest = it == cited.rbegin();
      const bool smallest = j == cited.front();
      char16_t a = u'├';
      char16_t b = u'│';
      if (largest && smallest) {
        a = u'─';
        b = kBlank;
      } else if (largest) {
        a = u'┬';
      } else if (smallest) {
        a = u'└';
        b = kBlank;
      }
      text += largest ? z : indent;
      std::u16string u;
      const ClaimTreeRec* c = (j >= 1 && j < i) ? Find(j) : nullptr;
      for (const char16_t ch : c ? c->ReverseTreeText : std::u16string()) {
        u += ch;
        if (ch == kCr) {
          u += indent;
          u += b;
        }
      }
      const std::size_t drop = indent.size() + 1;
      u = u.size() > drop ? u.substr(0, u.size() - drop) : std::u16string();
      text += a;
      text += u;
      if (text.back() != kCr) text += kCr;
    }
    rec->ReverseTreeText = std::move(text);
  }
}

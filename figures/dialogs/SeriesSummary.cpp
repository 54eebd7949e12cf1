// figures/dialogs/SeriesSummary.cpp - lines, errors and the warning of the series summary.
#include "figures/dialogs/SeriesSummary.h"

#include <set>

#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"

namespace {

bool IsError(const std::u16string& s) { return s.starts_with(u"(！)"); }

/// The header as the line shows it. The number goes in for the "@" (as
/// written) and "＠" (full width) of the numbered templates only; a file name
/// or header word is shown as it is, even when it holds such a character.
std::u16string HeaderText(const ImageFileEntry& e, const std::u16string& displayName,
                          const SeriesSummaryChoice& c, std::int64_t k) {
  std::u16string half, full;
  if (c.numberMode == 1) {
    half = e.Number;
    full = HanToZen(e.Number);
  } else if (c.numberMode == 2) {
    half = IntToStrSigned(c.startNumber + k - 1);
    full = HanToZen(half);
  } else if (c.numberMode == 3) {
    half = u" ";
    full = u"　";
  }
  switch (c.headerCode) {
    case 1: return u"【図" + full + u"】";
    case 2: return u"Fig." + half;
    case 3: return displayName;
    case 5: return u"【数" + full + u"】";
    case 6: return u"【化" + full + u"】";
    case 7: return u"【表" + full + u"】";
    case 8: return u"【" + e.HeaderWord + u"】";
    default: return {};
  }
}

}  // namespace

std::u16string SummaryDisplayName(std::u16string_view fileName) {
  if (fileName.size() <= 25) return std::u16string(fileName);
  return Left(fileName, 12) + u" … " + Right(fileName, 12);
}

SeriesSummary BuildSeriesSummary(const ImageFileList& list, const SeriesSummaryChoice& c) {
  SeriesSummary out;
  std::u16string s;
  std::set<std::u16string> seen;
  const ImageFileEntry* previous = nullptr;  // the nearest earlier entry of a ticked kind
  std::int64_t k = 0;
  for (const ImageFileEntry& e : list.Entries()) {
    if (!c.kinds.Includes(e.FileName)) continue;
    std::u16string warning;
    if (e.SortKey.empty()) {
      if (c.orderCode == 1) {
        s = u"(！)「" + e.FileName +
            u"」から番号を生成することができないので、イメージを貼り付ける順番を決めることができません。";
      } else if (c.orderCode == 2 && c.numberMode == 1) {
        s = u"(！)「" + e.FileName + u"」から番号を生成することができないので、貼り付けることができません。";
      }
    }
    if (seen.count(e.Number) != 0) {
      if (c.orderCode == 1) {
        s = u"(！)同一の番号「" + e.Number + u"」が、２つのファイル（" +
            (previous ? previous->FileName : u"") + u"，" + e.FileName +
            u"）から検出されてしまいました。イメージを貼り付ける順番を決めることができません。";
      } else if (c.orderCode == 2 && c.numberMode == 1) {
        warning = u"◆警告；番号の重複が検出されました。";
      }
    }
    seen.insert(e.Number);
    previous = &e;
    if (IsError(s)) {
      out.text = s;
      out.ok = false;
      return out;
    }
    ++k;
    const std::u16string display = SummaryDisplayName(e.FileName);
    s += display + u"を";
    const std::u16string header = HeaderText(e, display, c, k);
    if (!header.empty()) s += u"「" + header + u"」 として";
    s += c.htmlMode ? u"リンクします。" : u"貼り付けます。";
    s += warning + u"\r\n";
  }
  if (k == 0) {
    out.text = u"(！)貼り付けるイメージファイルがありません。「拡張子」の欄を適切に設定して下さい。";
    out.ok = false;
    return out;
  }
  out.text = s;
  out.ok = true;
  return out;
}

// host/vnword/PageModel.h - the pages of a document as this Word side lays them out.
//
// Nothing is typeset here: a page ends at each page break "\f" (the break
// belongs to the page it ends), so a document without breaks is one page.
// The printing macros ask it which pages hold a revision or a decoration.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/vnword/Document.h"

class PageModel {
 public:
  explicit PageModel(const Document& doc);

  [[nodiscard]] int Count() const { return static_cast<int>(breaks_.size()) + 1; }
  /// The page (from 1) that holds the character at pos.
  [[nodiscard]] int PageOf(std::size_t pos) const;
  /// The pages (first, last) each stretch [begin, end) lies on, in the order
  /// given; an empty stretch lies on the page of its position.
  [[nodiscard]] std::vector<std::pair<int, int>> PagesOf(
      const std::vector<std::pair<std::size_t, std::size_t>>& stretches) const;

 private:
  std::vector<std::size_t> breaks_;  // positions of the page breaks, in order
};

/// The words the printing macros hand to PagePrint for what they searched:
/// "変更が記録" for revisions (code 0), "下線が設定", "太下線が設定",
/// "蛍光ペンが設定", "斜体が設定" for decorations 1 to 4.
[[nodiscard]] std::u16string PrintedFindingWords(int code);

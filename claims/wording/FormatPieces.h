// claims/wording/FormatPieces.h - a claim format being expanded: its own text apart from what it took from the claim.
//
// The expansion replaces elements of the format ("<cn>", "<hms>", "\t") step
// after step. Text that comes from the claim (its content, its title, its
// citation, its number) is sealed when it goes in: later steps look only at
// the format's own text, so a claim that itself holds "\t" or "<cn>" comes out
// as written.
//
//   FormatPieces f(u"<cn>:<hms>\\t");
//   f.Replace(u"<hms>", u"装置\\t");   // sealed
//   f.Replace(u"\\t", u"\t");          // only the format's own \t
//   f.Text() == u"<cn>:装置\\t\t"
#pragma once

#include <string>
#include <string_view>
#include <vector>

class FormatPieces {
 public:
  /// The whole format as the format's own text.
  explicit FormatPieces(std::u16string format);

  /// True when `find` occurs inside one piece of the format's own text.
  [[nodiscard]] bool Contains(std::u16string_view find) const;

  /// Every occurrence of `find` in the format's own text, left to right and
  /// without overlap, replaced by `value`, which is sealed. An empty `value`
  /// joins the own text around it, so "<c<dai>n>" without a citation reads
  /// "<cn>" afterwards. Nothing happens for an empty `find`.
  void Replace(std::u16string_view find, const std::u16string& value);

  /// Every match of `pattern` (multiline) in each piece of own text replaced
  /// by `replacement` ("$1" is group 1); the result stays own text. A piece
  /// in which nothing is replaced, or the pattern fails, stays as it is.
  void RegexReplace(const std::u16string& pattern, const std::u16string& replacement);

  /// The first match of `pattern` (without multiline) in the own text, piece
  /// by piece in order; "" when none.
  [[nodiscard]] std::u16string FirstMatch(const std::u16string& pattern) const;

  /// Everything, own and sealed, in order.
  [[nodiscard]] std::u16string Text() const;

 private:
  struct Piece {
    std::u16string text;
    bool sealed = false;
  };
  std::vector<Piece> pieces_;
};

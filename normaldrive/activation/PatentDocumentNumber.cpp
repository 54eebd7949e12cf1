// normaldrive/activation/PatentDocumentNumber.cpp - a patent document number at the caret.
#include "normaldrive/activation/PatentDocumentNumber.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"

const std::u16string& PatentDocumentNumberPattern() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::u16string pattern = [] {
    std::u16string p = u"(?:@1|@2)号?(?:公報)?";
    ReplaceAll(p, u"@1",
               u"(?:特許(?:公開|公告|公表)|特[開公表]|実用新案(?:公開|公告|全文)|実[開公全])"
               u"(?:20[0-9]{2}|２０[０-９]{2}|(?:平|平成|H|Ｈ|昭|昭和|S|Ｓ|大|大正|T|Ｔ|明|明治|M|Ｍ)"
               u"[0-9０-９]{1,2})(年第|年|第|-|−)(?:[0-9０-９]{1,6})");
    ReplaceAll(p, u"@2", u"(?:特許|実登|実案登録|実用新案登録)第?(?:[0-9０-９]{1,8})");
    return p;
  }();
  return pattern;
}

std::u16string DetectPatentDocumentNumber(const std::u16string& window, std::int64_t caretIndex) {
  CRegex re;
  const std::int64_t count = re.ExecuteGlobal(PatentDocumentNumberPattern(), window);
  // Matches of one global search do not overlap, so at most one can satisfy the test. For
  // 特許第1234567 at 3, ten characters long, carets 4 to 13 hit and 3 does not.
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t start = re.MatchFirstIndex(i);
    if (start < caretIndex && caretIndex <= start + re.MatchLength(i)) return re.MatchValue(i);
  }
  return u"";
}

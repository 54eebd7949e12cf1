#include "comserver/com/ConditionReaders.h"

std::u16string FieldHeadingBeforeCaret(std::u16string_view t, bool paragraphOnly) {
  // Work in document order on the tail of t: what follows the last 【.
  const std::size_t open = t.rfind(u'【');
  if (open == std::u16string_view::npos) return {};
  std::u16string_view kept = t.substr(open);
  // Cutting the reversed text at the first mark keeps, in document order,
  // what follows the last mark.
  auto cutAfterLast = [&kept](std::u16string_view mark) {
    const std::size_t at = kept.rfind(mark);
    if (at != std::u16string_view::npos) kept = kept.substr(at + mark.size());
  };
  cutAfterLast(u"\f");
  cutAfterLast(u"\r\r");
  if (paragraphOnly) cutAfterLast(u"\r");
  if (kept.find(u'【') == std::u16string_view::npos) return {};
  const std::size_t close = kept.find(u'】');
  if (close == std::u16string_view::npos) return {};
  return std::u16string(kept.substr(0, close + 1));
}

std::u16string WorkFolderOf(std::u16string_view docFolder, std::u16string_view dotFolder) {
  if (!docFolder.empty()) return std::u16string(docFolder);
  if (dotFolder.empty()) return {};
  return std::u16string(dotFolder.substr(0, dotFolder.find(u'\\'))) + u'\\';
}

std::u16string HelpFilePathOf(std::u16string_view dotFolder) {
  return std::u16string(dotFolder) + u"\\vnktHelp.chm";
}

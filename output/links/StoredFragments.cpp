/*
 * Converts a fragment to one-line stored text and back by successive replacements over the whole
 * text, where each step also sees what the earlier ones put in.
 */
#include "output/links/StoredFragments.h"

#include "foundation/strings/StringOps.h"

std::u16string EncodeStoredFragment(std::u16string_view fragment, std::u16string_view docFolder) {
  std::u16string text(fragment);
  ReplaceAll(text, u"\r", u"<@LC@>");
  ReplaceAll(text, u"=", u"<@EQ@>");
  ReplaceAll(text, docFolder, u"*");
  return text;
}

std::u16string DecodeStoredFragment(std::u16string_view stored, std::u16string_view storedDocFolder) {
  std::u16string text(stored);
  ReplaceAll(text, u"<@LC@>", u"\r");
  ReplaceAll(text, u"<@EQ@>", u"=");
  // Last, so that the folder put back is not itself searched for the two markers.
  ReplaceAll(text, u"*", storedDocFolder);
  return text;
}

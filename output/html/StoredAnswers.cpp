// output/html/StoredAnswers.cpp - reading the stored document and storing one export's answers.
#include "output/html/StoredAnswers.h"

#include "foundation/store/IniFile.h"
#include "output/links/ImageLinks.h"
#include "output/links/StoredFragments.h"

StoredSource ReadStoredSource(const CIniFile& ini) {
  return {ini.GetLongString(kHtmlCreateSection, kStoredDocFolderKey, u""),
          ini.GetLongString(kHtmlCreateSection, kStoredDocNameKey, u"")};
}

bool StoreAnswers(CIniFile& ini, const ExportAnswers& answers, const ImageLinkRecord& record) {
  bool all = ini.SetLongString(kHtmlCreateSection, kStoredDocFolderKey, answers.docFolder);
  // The setter stands left of the && so that it runs even after an earlier one failed; with all in
  // front, short-circuiting would skip the remaining values.
  all = ini.SetLongString(kHtmlCreateSection, kStoredDocNameKey, answers.docName) && all;
  all = ini.SetBool(kHtmlCreateSection, kStoredIncludeItalicKey, answers.includeItalic) && all;
  all = ini.SetBool(kHtmlCreateSection, kStoredCreateDrawingsKey, answers.createDrawings) && all;
  // Marks, by position in kHeadingKinds, the kinds this export handled. The kinds and fragments of
  // the record are read with the same index, so both lists must stay parallel.
  bool written[std::size(kHeadingKinds)] = {};
  for (std::int64_t i = 0; i < record.kinds.Count(); ++i) {
    for (std::size_t k = 0; k < std::size(kHeadingKinds); ++k) {
      if (record.kinds.GetAt(i) != kHeadingKinds[k].text) continue;
      all = ini.SetLongString4(kHtmlCreateSection, kHeadingKinds[k].storedKey,
                               EncodeStoredFragment(record.fragments.GetAt(i), answers.docFolder)) &&
            all;
      written[k] = true;
    }
  }
  for (std::size_t k = 0; k < std::size(kHeadingKinds); ++k) {
    // Without this, a fragment kept from an earlier export would be taken for an answer of this
    // one at the re-creation.
    if (!written[k]) all = ini.SetLongString4(kHtmlCreateSection, kHeadingKinds[k].storedKey, u"") && all;
  }
  return all;
}

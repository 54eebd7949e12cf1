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
  ini.SetLongString(kHtmlCreateSection, kStoredDocFolderKey, answers.docFolder);
  ini.SetLongString(kHtmlCreateSection, kStoredDocNameKey, answers.docName);
  ini.SetBool(kHtmlCreateSection, kStoredIncludeItalicKey, answers.includeItalic);
  ini.SetBool(kHtmlCreateSection, kStoredCreateDrawingsKey, answers.createDrawings);
  bool written[std::size(kHeadingKinds)] = {};
  for (std::int64_t i = 0; i < record.kinds.Count(); ++i) {
    for (std::size_t k = 0; k < std::size(kHeadingKinds); ++k) {
      if (record.kinds.GetAt(i) != kHeadingKinds[k].text) continue;
      ini.SetLongString4(kHtmlCreateSection, kHeadingKinds[k].storedKey,
                         EncodeStoredFragment(record.fragments.GetAt(i), answers.docFolder));
      written[k] = true;
    }
  }
  for (std::size_t k = 0; k < std::size(kHeadingKinds); ++k) {
    if (!written[k]) ini.SetLongString4(kHtmlCreateSection, kHeadingKinds[k].storedKey, u"");
  }
  return ini.Save();
}

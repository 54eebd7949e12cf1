// output/html/StoredAnswers.h - the answers an archive export with numeral XML keeps for its re-creation.
//
// An archive export with numeral XML stores, in section "HtmlCreate" of the
// settings file, the document it was made from, the italic and drawings
// answers and the image-link fragment of each heading kind. A re-creation
// (the command "mhtxu" and the export of type 2) is allowed only for that
// same document and then asks nothing of what the answers cover.
//
//   CIniFile ini(SettingsFilePath(k));
//   const StoredSource from = ReadStoredSource(ini);
//   if (!from.Is(state.DocFolder, state.DocName)) ...refuse...
#pragma once

#include <string>
#include <string_view>

class CIniFile;
struct ImageLinkRecord;

/// The document of the stored answers ("" for what was never stored).
struct StoredSource {
  std::u16string docFolder;
  std::u16string docName;
  /// Exact, case-sensitive comparison of both; nothing stored matches only an
  /// empty folder and name.
  [[nodiscard]] bool Is(std::u16string_view folder, std::u16string_view name) const {
    return docFolder == folder && docName == name;
  }
};

[[nodiscard]] StoredSource ReadStoredSource(const CIniFile& ini);

/// The answers of one archive export with numeral XML.
struct ExportAnswers {
  std::u16string docFolder;
  std::u16string docName;
  bool includeItalic = true;
  bool createDrawings = false;
};

/// Replaces every stored answer in `ini`: the document, the italic and
/// drawings answers, the fragment of each kind `record` handled (coded with
/// EncodeStoredFragment against the document folder) and "" for every kind
/// it did not. The caller saves the store. False when the store refused a
/// value (then the caller saves none of them).
bool StoreAnswers(CIniFile& ini, const ExportAnswers& answers, const ImageLinkRecord& record);

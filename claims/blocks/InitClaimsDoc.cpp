/*
 * Prepares a claims model with the condition's whole text and the current title settings.
 * InitClaimsDoc must run before ParseClaims, since it supplies both the text and the settings that
 * go with it.
 */
#include "claims/blocks/InitClaimsDoc.h"

#include "claims/ClaimsDoc.h"
#include "claims/TitleExtract.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "recognition/snapshot/PatternSnapshot.h"
#include "foundation/store/IniFile.h"

TitleExtractSettings KernelTitleSettings(KernelApi& k) {
  EdePatternSet patterns;
  LoadPatternsFromMPattern(k, patterns);
  TitleExtractSettings settings;
  settings.SetEde(patterns);
  CIniFile ini(SettingsFilePath(k));
  // The value is taken unchecked; a method other than "RUTA" or "EDE" later makes title extraction
  // give kTitleNotFound.
  settings.Method = ini.GetString(u"Option", u"MeishouDetectMethod", u"RUTA");
  return settings;
}

void InitClaimsDoc(KernelApi& k, ClaimsDoc& doc) {
  doc.SetText(k.GetWholeText());
  doc.SetTitleSettings(KernelTitleSettings(k));
}

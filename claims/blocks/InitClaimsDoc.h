// claims/blocks/InitClaimsDoc.h - a claims model of the document, ready to parse.
//
//   ClaimsDoc doc;
//   InitClaimsDoc(k, doc);
//   doc.ParseClaims();
#pragma once

#include "claims/TitleExtract.h"

class ClaimsDoc;
class KernelApi;

/// The title settings of this moment: the 22 patterns of the kernel's
/// MPattern object and the method Option\MeishouDetectMethod (default "RUTA")
/// of the settings file, read anew at every call.
[[nodiscard]] TitleExtractSettings KernelTitleSettings(KernelApi& k);

/// Gives `doc` the condition's whole text (SetText) and KernelTitleSettings
/// (SetTitleSettings). Does not parse. Throws std::bad_alloc when a text
/// cannot be copied.
void InitClaimsDoc(KernelApi& k, ClaimsDoc& doc);

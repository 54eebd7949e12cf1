// claims/TitleDetectSettings.h - the title method and patterns an operation extracts titles with.
#pragma once

#include <string>

#include "claims/TitleExtract.h"
#include "recognition/patterns/MPattern.h"

// Fills `out`: Ede with the 22 patterns of `pattern` as it holds them now,
// Method with Option\MeishouDetectMethod of the settings file `iniPath`
// (default "RUTA"), read anew at every call so a change made in dialog 243
// applies to the next operation. The value is taken as stored.
void LoadTitleDetectSettings(const CMPattern& pattern, const std::u16string& iniPath,
                             TitleExtractSettings& out);

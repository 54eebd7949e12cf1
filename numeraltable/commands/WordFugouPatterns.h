// numeraltable/commands/WordFugouPatterns.h - letting words such as 符号 and 番号 form element names.
#pragma once

#include "kernel/api/KernelApi.h"

/// Guard words the numeral table adds to the user's own with the option
/// DetectWordFugou.
inline constexpr char16_t kWordFugouGuardExtra[] = u"|(?:参照)?(?:符号|数字|記号|番号)";

/// Rebuilds the kernel's pattern object with kWordFugouGuardExtra in its
/// guard words: PatternInit_EDE (the marker back in place), the user's EDE
/// parameters of the settings file spliced in with that extra (ApplyEdePrm),
/// PatternInit. The object keeps the change until its patterns are prepared
/// again. Throws std::bad_alloc when a text cannot be copied.
void ApplyWordFugouPatterns(KernelApi& k);

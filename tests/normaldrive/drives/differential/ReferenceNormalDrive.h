// tests/normaldrive/drives/differential/ReferenceNormalDrive.h - the normal drive as it stood before its scans were sped up.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/strings/BstrList.h"

class KernelApi;

/// The normal drive with one full search of the element search pattern per
/// restart; same arguments, result and effects as NormalDrive.
std::int64_t ReferenceNormalDrive(KernelApi& k, std::u16string& searchWord, const std::u16string& tail,
                                  BstrList tailWords, bool elementOnly);

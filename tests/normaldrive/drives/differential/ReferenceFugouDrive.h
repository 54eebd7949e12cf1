// tests/normaldrive/drives/differential/ReferenceFugouDrive.h - the numeral drive as it stood before its search was sped up.
#pragma once

#include <cstdint>
#include <string>

class KernelApi;

/// The numeral drive with one search of the whole text per round; same
/// arguments, result and effects as FugouDrive.
std::int64_t ReferenceFugouDrive(KernelApi& k, std::u16string& numeralText);

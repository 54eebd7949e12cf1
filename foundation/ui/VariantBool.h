// foundation/ui/VariantBool.h - the test of an automation boolean.
#pragma once

#include "platform/com/Variant.h"

/// True exactly when `value` is VARIANT_TRUE (-1); 1 and every other value
/// are false.
[[nodiscard]] constexpr bool IsVariantTrue(VARIANT_BOOL value) { return value == VARIANT_TRUE; }

#include "comserver/com/PendingOperations.h"

#include <array>

namespace {

// Every operation is built; a new one that is not yet goes here under its name.
constexpr std::array<std::u16string_view, 0> kPending{};

}  // namespace

std::span<const std::u16string_view> PendingOperations() { return kPending; }

#pragma once
// The saved coin balance. Additions saturate at the 32-bit limits instead of wrapping, so a huge
// balance can never turn negative (or a negative one positive).

#include <cstdint>

namespace Coins {

// Saved "Coins" (absent = 0).
int32_t balance();
// Saves balance + amount, held within the 32-bit range; returns the new balance.
int32_t add(int64_t amount);

}  // namespace Coins

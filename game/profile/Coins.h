#pragma once
// The saved coin balance. Additions saturate at the 32-bit limits instead of wrapping, so a huge
// balance can never turn negative (or a negative one positive).

#include <cstdint>

namespace Coins {

// Saved "Coins" (absent = 0).
int32_t balance();
// Saves balance + amount, held within the 32-bit range, tells every BalanceWatcher of the scene, and
// returns the new balance.
int32_t add(int64_t amount);

// A scene object that shows the balance: told of every change made through add(), so whoever pays
// or spends needs to know none of the places that show it.
class BalanceWatcher {
public:
    virtual void balanceChanged(int32_t balance) = 0;

protected:
    ~BalanceWatcher() = default;
};

}  // namespace Coins

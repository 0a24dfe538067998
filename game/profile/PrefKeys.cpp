/*
 * Builds numbered keys by appending the decimal number: "BestTime" and 7 give "BestTime7".
 */
#include "profile/PrefKeys.h"

#include <cassert>

namespace PrefKeys {

std::string composed(std::string_view prefix, int number) {
    assert(number >= 0 && "composed keys take numbers without sign");
    std::string key(prefix);
    key += std::to_string(number);
    return key;
}

}  // namespace PrefKeys

#pragma once
// std::bit_cast where the standard library has it, else the compiler's built-in that it is made of
// (the web build's libc++ 13 lacks it; clang and GCC both have __builtin_bit_cast).

#include <bit>
#include <type_traits>

namespace engine::compat {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace engine::compat

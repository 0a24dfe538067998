#pragma once
// C++20 coroutines on every toolchain the game builds with. The web build's libc++ (emscripten 3.1)
// still keeps them in <experimental/coroutine>; there the names the engine uses are brought into std,
// where the standard puts them, so Routine and its callers read the same in both builds. The compiler
// finds the traits in std::experimental there by itself.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

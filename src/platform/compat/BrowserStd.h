#pragma once
// Read before every file of the browser build: its standard library (libc++ 13) lacks floating-point
// from_chars / to_chars and std::bit_cast, which the game uses as C++20 has them. Its <coroutine>
// comes from platform/compat/browser/.
#include "platform/compat/BitCast.h"
#include "platform/compat/FloatChars.h"

#include <bit>
#include <charconv>

namespace std {
using compat::bit_cast;
using compat::from_chars;
using compat::to_chars;
}  // namespace std

// The two ways of rounding, and the limit that keeps pixel arithmetic from overflowing.
#pragma once

#include <climits>

#include "framework/Platform.h"

namespace vexo {

// Halves go to the even neighbour. What does not fit gives the nearest number that does.
inline int RoundToEven(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::lrint(std::clamp<double>(value, INT_MIN, INT_MAX)));
}

inline int RoundDown(double value) { return RoundToEven(std::floor(value)); }

constexpr bool IsOdd(int value) { return value % 2 != 0; }

// A host may store any length. Geometry takes it through here, far beyond every screen and far
// below an overflow.
constexpr int LimitPixels(int64_t pixels) {
  constexpr int64_t kLimit = 1 << 22;
  return static_cast<int>(std::clamp(pixels, -kLimit, kLimit));
}

}  // namespace vexo

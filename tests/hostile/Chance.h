// Choices that a seed repeats.
#pragma once

#include <random>

#include "framework/Platform.h"

namespace vexo::hostile {

class Chance {
 public:
  explicit Chance(unsigned seed) : mEngine(seed) {}

  int Any() { return static_cast<int>(mEngine()); }
  int Below(size_t limit) { return mEngine() % limit; }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool OneIn(int times) { return Below(times) == 0; }

  auto Of(const std::ranges::sized_range auto& choices) { return choices[Below(std::size(choices))]; }
  template <class T>
  T Of(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }

 private:
  std::mt19937 mEngine;
};

}  // namespace vexo::hostile

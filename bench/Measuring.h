// Clocks, medians and the size of the heap.
#pragma once

#include "framework/Platform.h"

namespace vexo::bench {

// Gives the time of one run in milliseconds, so that it can leave its preparation out.
using Run = std::function<double()>;

double Milliseconds(const std::function<void()>& work);

struct Medians {
  double Subject;
  double Yardstick;
};

// The two take turns, so that a busy moment of the machine falls on both.
Medians Compare(const Run& subject, const Run& yardstick, int runs = 7);

// What the process has allocated from all its heaps, with their overhead.
size_t HeapBytes();
// What the process has committed of its address space: heaps, bitmaps and all.
size_t CommittedBytes();

}  // namespace vexo::bench

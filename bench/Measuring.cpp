/*
 * Times work on a steady clock, reduces alternating runs of two contestants to their medians, and
 * adds up the process's memory by walking its heaps or its address space.
 */
#include "bench/Measuring.h"

#include <chrono>

namespace vexo::bench {
namespace {

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // Seven values give the fourth. An even count gives the upper of the middle two, and there must
  // be at least one.
  return values[values.size() / 2];
}

}  // namespace

double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Medians Compare(const Run& subject, const Run& yardstick, int runs) {
  std::vector<double> subjectTimes, yardstickTimes;
  for (int run = 0; run < runs; ++run) {
    subjectTimes.push_back(subject());
    yardstickTimes.push_back(yardstick());
  }
  return {Median(subjectTimes), Median(yardstickTimes)};
}

size_t HeapBytes() {
  // The first call only asks for the number of heaps.
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  GetProcessHeaps(heaps.size(), heaps.data());
  size_t bytes = 0;
  for (const HANDLE heap : heaps) {
    // A zeroed entry starts the walk at the heap's beginning.
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData + entry.cbOverhead;
    }
  }
  return bytes;
}

size_t CommittedBytes() {
  size_t bytes = 0;
  MEMORY_BASIC_INFORMATION region;
  // Steps from region to region until VirtualQuery returns 0 past the last user address.
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region);
       at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT) bytes += region.RegionSize;
  }
  return bytes;
}

}  // namespace vexo::bench

#include "items/CaptionOrder.h"

namespace vexo {
namespace {

using Stretch = std::span<VexoItem*>;

// Good pivots never split this often.
constexpr int kSuspectDepth = 64;

// The two stretches that remain to be sorted.
std::array<Stretch, 2> Partition(Stretch items) {
  const int last = static_cast<int>(items.size()) - 1;
  const std::wstring& pivot = items[last / 2]->Caption();
  int low = 0;
  int high = last;
  while (low <= high) {
    while (low < last && items[low]->Caption() < pivot) ++low;
    while (high > 0 && pivot < items[high]->Caption()) --high;
    if (low <= high) std::swap(items[low++], items[high--]);
  }
  return {items.first(high + 1), items.subspan(low)};
}

// Captions that all differ have only one order, so any way of reaching it will do.
bool SortIfDistinct(Stretch items) {
  std::vector<VexoItem*> sorted(items.begin(), items.end());
  std::ranges::sort(sorted, {}, &VexoItem::Caption);
  if (std::ranges::adjacent_find(sorted, {}, &VexoItem::Caption) != sorted.end()) return false;
  std::ranges::copy(sorted, items.begin());
  return true;
}

}  // namespace

void SortByCaption(std::span<VexoItem*> items) {
  std::vector<std::pair<Stretch, int>> pending{{items, 0}};
  while (!pending.empty()) {
    const auto [stretch, depth] = pending.back();
    pending.pop_back();
    if (stretch.size() < 2 || (depth == kSuspectDepth && SortIfDistinct(stretch))) continue;
    for (const Stretch part : Partition(stretch)) pending.emplace_back(part, depth + 1);
  }
}

int SortedIndex(const VexoItems& items, const std::wstring& caption) {
  int low = 1;
  int high = items.Count();
  if (caption >= items.At(high)->Caption()) return 0;
  const std::wstring upper = UpperCase(caption);
  const auto compareAt = [&](int index) { return UpperCase(items.At(index)->Caption()).compare(upper); };
  do {
    const int middle = RoundToEven((low + high) / 2.0);
    const int order = compareAt(middle);
    if (order == 0 && high - low >= 2) return middle;
    if (order != 0) (order < 0 ? low : high) = middle;
  } while (high - low >= 2);
  return compareAt(low) < 0 ? low + 1 : low;
}

}  // namespace vexo

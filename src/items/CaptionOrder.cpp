#include "items/CaptionOrder.h"

namespace vexo {
namespace {

// The first characters in which captions can differ settle most comparisons without a visit to the
// item, which in a long list is a cache miss.
struct Entry {
  std::array<wchar_t, 8> Lead;
  VexoItem* Item;

  bool operator<(const Entry& other) const {
    const auto [mine, theirs] = std::ranges::mismatch(Lead, other.Lead);
    return mine != Lead.end() ? *mine < *theirs
                              : Item != other.Item && Item->Caption() < other.Item->Caption();
  }
};

using Stretch = std::span<Entry>;

std::vector<Entry> EntriesOf(std::span<VexoItem*> items) {
  std::wstring_view common = items.front()->Caption();
  for (const VexoItem* item : items) {
    common = {common.begin(), std::ranges::mismatch(common, item->Caption()).in1};
  }
  std::vector<Entry> entries;
  entries.reserve(items.size());
  for (VexoItem* item : items) {
    Entry& entry = entries.emplace_back(Entry{{}, item});
    item->Caption().copy(entry.Lead.data(), entry.Lead.size(), common.size());
  }
  return entries;
}

// Good pivots never split this often.
constexpr int kSuspectDepth = 64;

// The two stretches that remain to be sorted.
std::array<Stretch, 2> Partition(Stretch items) {
  const int last = static_cast<int>(items.size()) - 1;
  const Entry pivot = items[last / 2];
  int low = 0;
  int high = last;
  while (low <= high) {
    while (low < last && items[low] < pivot) ++low;
    while (high > 0 && pivot < items[high]) --high;
    if (low <= high) std::swap(items[low++], items[high--]);
  }
  return {items.first(high + 1), items.subspan(low)};
}

// Captions that all differ have only one order, so any way of reaching it will do.
bool SortIfDistinct(Stretch items) {
  std::vector<Entry> sorted(items.begin(), items.end());
  std::sort(sorted.begin(), sorted.end());
  if (std::ranges::adjacent_find(sorted, std::not_fn(std::less())) != sorted.end()) return false;
  std::ranges::copy(sorted, items.begin());
  return true;
}

}  // namespace

void SortByCaption(std::span<VexoItem*> items) {
  if (items.empty()) return;
  std::vector<Entry> entries = EntriesOf(items);
  std::vector<std::pair<Stretch, int>> pending{{entries, 0}};
  while (!pending.empty()) {
    const auto [stretch, depth] = pending.back();
    pending.pop_back();
    if (stretch.size() < 2 || (depth == kSuspectDepth && SortIfDistinct(stretch))) continue;
    for (const Stretch part : Partition(stretch)) pending.emplace_back(part, depth + 1);
  }
  std::ranges::transform(entries, items.begin(), &Entry::Item);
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

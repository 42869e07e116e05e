// Sums and searches over the shown top-level items without visiting each of them. The items are taken
// in blocks, and the blocks in runs of two, four, eight and so on. The totals of each block and run are
// worked out when first needed and kept until one of their items changes, so that a sum from the first
// item costs the same at any count.
#pragma once

#include "items/VexoItems.h"

namespace vexo {

// An item's size along the direction in which the items flow.
inline int ExtentOf(VexoItem& item) {
  return std::max(item.IsVerticalFlow() ? item.CalcHeight() : item.CalcWidth(), 0);
}

// Of a run of items. Items that are not shown add nothing.
struct Totals {
  int64_t Extent = 0;
  // The same without the springs.
  int64_t FixedExtent = 0;
  int Shown = 0;
  int LeastIndent = INT_MAX;
  // A caption's width is due to change at the next paint.
  bool AwaitsMeasuring = false;

  friend Totals operator+(const Totals& a, const Totals& b);
};

class ExtentIndex : Pinned {
 public:
  explicit ExtentIndex(const VexoItems& items) : mItems(items) {}

  // Of the items before `index`, and of all.
  Totals Before(int index);
  Totals All() { return Before(mItems.Count() + 1); }

  // The first index from `first` on at which the totals counted from `first` satisfy `reached`, or 0.
  // Once `reached` holds, it must hold for every longer run.
  int Find(int first, const std::function<bool(const Totals&)>& reached);
  int NextShown(int first);

  void ItemReshaped(int index);
  void ItemsRearranged(int index);
  void CaptionsMeasured();

 private:
  static constexpr int kBlockSize = 64;

  // The last block may be short.
  size_t BlockCount() const;
  bool HasRun(size_t level, size_t run) const { return (run + 1) << level <= BlockCount(); }
  // The highest level of a run that starts at `block`, which is a multiple of 2^level.
  size_t LongestRunAt(size_t block, size_t level) const;
  Totals OfItem(int index) const;
  // Of the 2^level blocks from run × 2^level on.
  Totals OfRun(size_t level, size_t run);
  void ForgetAwaiting(size_t level, size_t run);

  const VexoItems& mItems;
  // For each level, the totals of its runs that are known; level 0 holds the blocks.
  std::vector<std::vector<std::optional<Totals>>> mRuns;
};

}  // namespace vexo

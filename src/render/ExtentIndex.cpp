/*
 * Answers sums and searches over the items from cached totals of 64-item blocks and of runs of
 * 2^level blocks. Before adds up a few runs and the leftover items, while Find steps over runs
 * that fall short and then narrows down to one item; both get their run totals from OfRun, which
 * fills mRuns on demand. ItemReshaped, ItemsRearranged and CaptionsMeasured drop what is out of
 * date, and have to be called before the next query for its totals to be right.
 */
#include "render/ExtentIndex.h"

#include <bit>

namespace vexo {

Totals operator+(const Totals& a, const Totals& b) {
  return {a.Extent + b.Extent, a.FixedExtent + b.FixedExtent, a.Shown + b.Shown,
          std::min(a.LeastIndent, b.LeastIndent), a.AwaitsMeasuring || b.AwaitsMeasuring};
}

Totals ExtentIndex::Before(int index) {
  const int count = std::clamp(index - 1, 0, mItems.Count());
  // With count 450 of 1000 there are 7 whole blocks: runs of 4, 2 and 1 blocks, then items 449 and
  // 450 one by one. When all items are asked for, a short last block counts too and no item is
  // left over.
  const size_t blocks = count == mItems.Count() ? BlockCount() : count / kBlockSize;
  // One run for each bit of the number of blocks.
  Totals totals;
  size_t counted = 0;
  for (size_t level = std::bit_width(blocks); level-- > 0;) {
    if (!(blocks >> level & 1)) continue;
    totals = totals + OfRun(level, counted >> level);
    counted += size_t{1} << level;
  }
  for (int item = std::min<int>(counted * kBlockSize, count); item < count;) totals = totals + OfItem(++item);
  return totals;
}

int ExtentIndex::Find(int first, const std::function<bool(const Totals&)>& reached) {
  const int count = mItems.Count();
  Totals totals;
  int index = std::max(first, 1);
  // Most searches end within a few items, so the block that one starts in is never summed for it.
  for (; index <= count && (index == first || (index - 1) % kBlockSize != 0); ++index) {
    totals = totals + OfItem(index);
    if (reached(totals)) return index;
  }
  if (index > count) return 0;

  // The longest runs that do not reach, then the items of the block that does.
  size_t block = (index - 1) / kBlockSize;
  size_t level = LongestRunAt(block, 0);
  while (block < BlockCount()) {
    // A run that would reach is not added but split, by going down a level; at level 0 the block
    // itself holds the answer. If no run reaches, block ends at BlockCount() and the last loop has
    // nothing to visit.
    const Totals beyond = totals + OfRun(level, block >> level);
    if (!reached(beyond)) {
      totals = beyond;
      block += size_t{1} << level;
      level = LongestRunAt(block, level);
    } else if (level > 0) {
      --level;
    } else {
      break;
    }
  }
  const int last = std::min<int>((block + 1) * kBlockSize, count);
  for (index = block * kBlockSize + 1; index <= last; ++index) {
    totals = totals + OfItem(index);
    if (reached(totals)) return index;
  }
  return 0;
}

int ExtentIndex::NextShown(int first) {
  if (const VexoItem* item = mItems.At(first); item && item->IsShown()) return first;
  return Find(first, [](const Totals& run) { return run.Shown > 0; });
}

void ExtentIndex::ItemReshaped(int index) {
  const size_t block = (index - 1) / kBlockSize;
  for (size_t level = 0; level < mRuns.size(); ++level) {
    // Item 200 lies in block 3, so block 3, run 1 of level 1 and run 0 of level 2 are reset.
    if (const size_t run = block >> level; run < mRuns[level].size()) mRuns[level][run].reset();
  }
}

void ExtentIndex::ItemsRearranged(int index) {
  const size_t block = std::max(index - 1, 0) / kBlockSize;
  for (size_t level = 0; level < mRuns.size(); ++level) {
    // Every later position may have shifted, so only runs wholly before the block stay: for index
    // 200, blocks 0 to 2 and run 0 of level 1.
    mRuns[level].resize(std::min(mRuns[level].size(), block >> level));
  }
}

void ExtentIndex::CaptionsMeasured() {
  const size_t blocks = BlockCount();
  size_t counted = 0;
  for (size_t level = std::bit_width(blocks); level-- > 0;) {
    if (!(blocks >> level & 1)) continue;
    ForgetAwaiting(level, counted >> level);
    counted += size_t{1} << level;
  }
}

size_t ExtentIndex::BlockCount() const { return (mItems.Count() + kBlockSize - 1) / kBlockSize; }

// At block 4 of 7, a run of two blocks fits but one of four would need 8, so the level is at most
// 1.
size_t ExtentIndex::LongestRunAt(size_t block, size_t level) const {
  while (block % (size_t{2} << level) == 0 && HasRun(level + 1, block >> (level + 1))) ++level;
  while (level > 0 && !HasRun(level, block >> level)) --level;
  return level;
}

Totals ExtentIndex::OfItem(int index) const {
  VexoItem& item = *mItems.At(index);
  if (!item.IsShown()) return {};
  const int extent = ExtentOf(item);
  // ExtentOf takes heights in a vertical flow, so a size still to be measured is flagged only in
  // the other direction.
  return {extent, item.IsSpring() ? 0 : extent, 1, item.Indent(), item.SizeDirty() && !item.IsVerticalFlow()};
}

Totals ExtentIndex::OfRun(size_t level, size_t run) {
  if (level >= mRuns.size()) mRuns.resize(level + 1);
  if (run >= mRuns[level].size()) mRuns[level].resize(run + 1);
  if (!mRuns[level][run]) {
    Totals totals;
    if (level > 0) {
      totals = OfRun(level - 1, 2 * run) + OfRun(level - 1, 2 * run + 1);
    } else {
      const int before = run * kBlockSize;
      const int last = std::min(before + kBlockSize, mItems.Count());
      for (int index = before + 1; index <= last; ++index) totals = totals + OfItem(index);
    }
    mRuns[level][run] = totals;
  }
  return *mRuns[level][run];
}

// A run that is known and awaits nothing holds no block that does, and a run is known only while all
// its blocks are.
void ExtentIndex::ForgetAwaiting(size_t level, size_t run) {
  if (mRuns.empty() || run << level >= mRuns[0].size()) return;
  std::optional<Totals>* known =
      level < mRuns.size() && run < mRuns[level].size() ? &mRuns[level][run] : nullptr;
  if (known && *known && !(*known)->AwaitsMeasuring) return;
  if (known) known->reset();
  if (level > 0) {
    ForgetAwaiting(level - 1, 2 * run);
    ForgetAwaiting(level - 1, 2 * run + 1);
  }
}

}  // namespace vexo

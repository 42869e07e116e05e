#include "render/ExtentIndex.h"

namespace vexo {

Totals operator+(const Totals& a, const Totals& b) {
  return {a.Extent + b.Extent, a.FixedExtent + b.FixedExtent, a.Shown + b.Shown,
          std::min(a.LeastIndent, b.LeastIndent), a.AwaitsMeasuring || b.AwaitsMeasuring};
}

Totals ExtentIndex::Before(int index) {
  const int count = std::clamp(index - 1, 0, mItems.Count());
  Totals totals;
  int counted = 0;
  for (; counted < count && std::min(counted + kBlockSize, mItems.Count()) <= count; counted += kBlockSize) {
    totals = totals + OfBlock(counted / kBlockSize);
  }
  while (counted < count) totals = totals + OfItem(++counted);
  return totals;
}

int ExtentIndex::Find(int first, const std::function<bool(const Totals&)>& reached) {
  Totals totals;
  for (int index = std::max(first, 1); index <= mItems.Count();) {
    // Most searches end within a few items, so the block that one starts in is never summed for it.
    if (index > first && (index - 1) % kBlockSize == 0) {
      const Totals beyond = totals + OfBlock((index - 1) / kBlockSize);
      if (!reached(beyond)) {
        totals = beyond;
        index += kBlockSize;
        continue;
      }
    }
    totals = totals + OfItem(index);
    if (reached(totals)) return index;
    ++index;
  }
  return 0;
}

int ExtentIndex::NextShown(int first) {
  if (const VexoItem* item = mItems.At(first); item && item->IsShown()) return first;
  return Find(first, [](const Totals& run) { return run.Shown > 0; });
}

void ExtentIndex::ItemReshaped(int index) {
  const size_t block = (index - 1) / kBlockSize;
  if (block < mBlocks.size()) mBlocks[block].reset();
}

void ExtentIndex::ItemsRearranged(int index) {
  mBlocks.resize(std::min<size_t>(mBlocks.size(), std::max(index - 1, 0) / kBlockSize));
}

void ExtentIndex::CaptionsMeasured() {
  for (auto& block : mBlocks) {
    if (block && block->AwaitsMeasuring) block.reset();
  }
}

Totals ExtentIndex::OfItem(int index) const {
  VexoItem& item = *mItems.At(index);
  if (!item.IsShown()) return {};
  const int extent = ExtentOf(item);
  return {extent, item.IsSpring() ? 0 : extent, 1, item.Indent(), item.SizeDirty() && !item.IsVerticalFlow()};
}

Totals ExtentIndex::OfBlock(size_t block) {
  if (block >= mBlocks.size()) mBlocks.resize(block + 1);
  if (!mBlocks[block]) {
    const int before = block * kBlockSize;
    const int last = std::min(before + kBlockSize, mItems.Count());
    Totals totals;
    for (int index = before + 1; index <= last; ++index) totals = totals + OfItem(index);
    mBlocks[block] = totals;
  }
  return *mBlocks[block];
}

}  // namespace vexo

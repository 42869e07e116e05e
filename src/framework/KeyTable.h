// Elements by their keys, compared without regard to case, in one block: a look-up reads one place
// before the element, and dropping every key at once is one release, not one per key.
#pragma once

#include "framework/Text.h"

namespace vexo {

// T answers Key(), which stays as it is while the element is in the table.
template <class T>
class KeyTable {
 public:
  T* Find(std::wstring_view key) const {
    if (mCount == 0 || key.empty()) return nullptr;
    const uint32_t hash = HashOf(key);
    for (uint32_t at = Home(hash);; at = Next(at)) {
      const Slot& slot = mSlots[at];
      if (!slot.Element) return nullptr;
      if (slot.Hash == hash && EqualIgnoringCase(slot.Element->Key(), key)) return slot.Element;
    }
  }

  // For an element whose key is not empty and not in the table yet.
  void Add(T& element) {
    // At most half full, so that a key that is not here is told after a probe or two.
    if (2 * (mCount + 1) > mSlots.size()) Grow();
    Place({HashOf(element.Key()), &element});
    ++mCount;
  }

  // Nothing for an element that is not in the table.
  void Remove(const T& element) {
    if (mCount == 0) return;
    uint32_t hole = Home(HashOf(element.Key()));
    while (mSlots[hole].Element != &element) {
      if (!mSlots[hole].Element) return;
      hole = Next(hole);
    }
    // Closes the gap, so that no later probe stops at it: an entry moves back when the hole is
    // on its way from its home.
    for (uint32_t at = Next(hole); mSlots[at].Element; at = Next(at)) {
      if (((at - Home(mSlots[at].Hash)) & Mask()) >= ((at - hole) & Mask())) {
        mSlots[hole] = mSlots[at];
        hole = at;
      }
    }
    mSlots[hole] = {};
    --mCount;
  }

  void Clear() {
    mSlots = {};
    mCount = 0;
  }

 private:
  struct Slot {
    uint32_t Hash = 0;
    T* Element = nullptr;  // null for a free slot
  };

  static uint32_t HashOf(std::wstring_view key) { return static_cast<uint32_t>(IgnoringCase{}(key)); }

  uint32_t Mask() const { return static_cast<uint32_t>(mSlots.size() - 1); }
  // Keys that differ in their last letter only, as numbered keys do, get hashes close together. An odd
  // factor keeps them apart, and a small one keeps them near, so that items asked for in the order
  // they were added are found in memory that is read in turn.
  uint32_t Home(uint32_t hash) const { return (hash * 33) & Mask(); }
  uint32_t Next(uint32_t at) const { return (at + 1) & Mask(); }

  void Place(Slot slot) {
    uint32_t at = Home(slot.Hash);
    while (mSlots[at].Element) at = Next(at);
    mSlots[at] = slot;
  }

  void Grow() {
    std::vector<Slot> old = std::exchange(mSlots, std::vector<Slot>(std::max<size_t>(16, 2 * mSlots.size())));
    for (const Slot& slot : old) {
      if (slot.Element) Place(slot);
    }
  }

  std::vector<Slot> mSlots;  // a power of two of them, or none
  uint32_t mCount = 0;
};

}  // namespace vexo

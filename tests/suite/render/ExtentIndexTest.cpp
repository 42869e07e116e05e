// The sums and searches over the items, each against a plain walk of them, after random edits.
#include <random>

#include "render/ExtentIndex.h"
#include "tests/suite/items/ItemModel.h"

namespace vexo {
namespace {

// Packs the totals into a tuple so that one assertion compares them all.
auto Fields(const Totals& totals) {
  return std::tuple(totals.Extent, totals.FixedExtent, totals.Shown, totals.LeastIndent,
                    totals.AwaitsMeasuring);
}

// Holds the index next to a slow but obvious reference: OfItem gives the totals of one item, and
// the Plainly methods add them up from scratch at every call.
class ExtentIndexTest : public ItemModel, public testing::WithParamInterface<OrientationConstants> {
 protected:
  ExtentIndexTest() { owner.metrics.Orientation = GetParam(); }

  // Passes on what the items told their owner, as the layout does.
  void Settle() {
    // Each list is emptied as it is taken, so no index is passed on twice.
    for (const int index : std::exchange(owner.rearranged, {})) extents.ItemsRearranged(index);
    for (const int index : std::exchange(owner.reshaped, {})) extents.ItemReshaped(index);
  }

  Totals OfItem(int index) const {
    VexoItem& item = *items->At(index);
    // A hidden item adds nothing, not even its indent.
    if (!item.IsShown()) return {};
    const int extent = ExtentOf(item);
    // A spring counts towards the whole extent but not the fixed one, and an item in vertical flow
    // never awaits measuring.
    return {extent, item.IsSpring() ? 0 : extent, 1, item.Indent(),
            item.SizeDirty() && !item.IsVerticalFlow()};
  }

  // The item at the index itself is left out. An index past the end gives the totals of all, which
  // is what INT_MAX is used for.
  Totals PlainlyBefore(int index) const {
    Totals totals;
    for (int at = 1; at < index && at <= items->Count(); ++at) totals = totals + OfItem(at);
    return totals;
  }

  // Sums from the first item given, not from the top, and returns the item that makes the
  // condition true, or 0 if none does. A start below 1 counts as 1.
  int PlainlyFind(int first, const std::function<bool(const Totals&)>& reached) const {
    Totals totals;
    for (int at = std::max(first, 1); at <= items->Count(); ++at) {
      if (reached(totals = totals + OfItem(at))) return at;
    }
    return 0;
  }

  VexoItem& Any() { return *items->At(1 + random() % items->Count()); }
  // Ranges from -1 to Count + 1, so positions just outside either end are tried as well.
  int AnyIndex() { return static_cast<int>(random() % (items->Count() + 3)) - 1; }

  ExtentIndex extents{*items.Get()};
  // The fixed seed repeats the same edits in every run, so a reported step can be reproduced.
  std::mt19937 random{11};
};
INSTANTIATE_TEST_SUITE_P(, ExtentIndexTest, testing::Values(orVertical, orHorizontal));

TEST_P(ExtentIndexTest, AgreesWithAPlainWalkAfterAnyEdit) {
  for (int index = 0; index < 1500; ++index) items->AddItem(0, {}, L"Item", ListItemDefault);
  for (int step = 0; step < 600; ++step) {
    // With fewer than 100 items a step can only add, so Any() always has something to choose from.
    const int edit = items->Count() < 100 ? 0 : random() % 11;
    if (edit == 0) {
      const int at = 1 + random() % (items->Count() + 1);
      items->AddItem(at, {}, std::wstring(random() % 9, L'w'), random() % 4 ? ListItemDefault : PanelSpring);
    }
    if (edit == 1) items->RemoveItem(Any().Index());
    if (edit == 2) Any().SetIndex(Any().Index());
    if (edit == 3) items->SortBetween(Any().Index(), Any().Index());
    if (edit == 4) Any().SetFixedHeight(random() % 40);
    if (edit == 5) Any().SetFixedWidth(random() % 40);
    if (edit == 6) Any().SetVisibility(random() % 2 ? viHide : viVisible);
    if (edit == 7) Any().SetIndent(random() % 4);
    if (edit == 8) Any().SetExpanded(!Any().Expanded());
    if (edit == 9) Any().SetCaption(std::wstring(random() % 12, L'c'));
    if (edit == 10) {
      ++owner.passes.Last;
      Settle();
      extents.CaptionsMeasured();
    }
    Settle();

    ASSERT_EQ(Fields(extents.All()), Fields(PlainlyBefore(INT_MAX))) << step;
    const Totals all = extents.All();
    for (int probe = 0; probe < 4; ++probe) {
      const int index = AnyIndex();
      ASSERT_EQ(Fields(extents.Before(index)), Fields(PlainlyBefore(index))) << step << " before " << index;

      // Limits may lie one past the total, so some searches cannot succeed and have to return 0.
      const int64_t extent = random() % (all.Extent + 2);
      const int shown = random() % (all.Shown + 2);
      const int indent = random() % 4;
      // Once true, each condition stays true as the run grows: the sums never fall and the least
      // indent never rises. A search that skips over groups of items depends on that.
      const std::function<bool(const Totals&)> searches[] = {
          [&](const Totals& run) { return run.Extent > extent; },
          [&](const Totals& run) { return run.FixedExtent >= extent; },
          [&](const Totals& run) { return run.Shown >= shown; },
          [&](const Totals& run) { return run.LeastIndent <= indent; },
      };
      for (const auto& reached : searches) {
        ASSERT_EQ(extents.Find(index, reached), PlainlyFind(index, reached)) << step << " from " << index;
      }
      ASSERT_EQ(extents.NextShown(index), PlainlyFind(index, [](const Totals& run) { return run.Shown > 0; }))
          << step << " from " << index;
    }
  }
}

}  // namespace
}  // namespace vexo

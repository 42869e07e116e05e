// The collection's short cuts, each against the plain way of getting the same result.
#include <numeric>
#include <random>

#include "tests/suite/items/ItemModel.h"

namespace vexo {
namespace {

// Checks the collection's quicker methods by working out each result again the slow way and
// comparing. The order is read through All as bare pointers, which hold no reference and are good
// only until the next edit that removes items.
class ItemOrder : public ItemModel {
 protected:
  std::vector<VexoItem*> All() const {
    std::vector<VexoItem*> all;
    for (int index = 1; index <= items->Count(); ++index) all.push_back(items->At(index));
    return all;
  }

  // The fixed seed repeats the same edits on each run, so a failure reported for a round or step
  // can be reached again.
  std::mt19937 random{7};
};

// The reference for SortAll. This sort is not stable: where equal captions end up depends on the
// choice of the middle item and on each swap, so changing either changes the expected order. The
// range must hold at least one item.
void PlainQuickSort(std::vector<VexoItem*>& items, int first, int last) {
  // The caption is kept rather than the position, because the swaps below may move the middle
  // item.
  const std::wstring pivot = items[(first + last) / 2]->Caption();
  int i = first;
  int j = last;
  while (j >= i) {
    while (items[i]->Caption() < pivot && i < last) ++i;
    while (pivot < items[j]->Caption() && j > first) --j;
    if (j < i) break;
    // Items equal to the pivot stop both scans and are swapped as well, even when i and j meet.
    // That moves both indices on, without which the loop would not end.
    std::swap(items[i++], items[j--]);
  }
  if (first < j) PlainQuickSort(items, first, j);
  if (i < last) PlainQuickSort(items, i, last);
}

// Captions for which the middle item is the greatest every time, so that a split takes off only that one.
std::vector<std::wstring> WorstCaptions(int count) {
  // Works backwards from the sorted end. For a count of 4 the numbers come out as 1, 3, 0, 2 (each
  // plus 1000000): the middle one, at (0 + 3) / 2 = 1, is the greatest, and once it is swapped to
  // the end the remaining 1, 2, 0 again has its greatest in the middle.
  std::vector<int> places(count);
  std::iota(places.begin(), places.end(), 0);
  std::vector<std::wstring> captions(count);
  for (int last = count - 1; last >= 0; --last) {
    // Starting at 1000000 gives all captions the same number of digits, so that their order as
    // text is their order as numbers.
    captions[places[last / 2]] = std::to_wstring(1000000 + last);
    std::swap(places[last / 2], places[last]);
  }
  return captions;
}

// Round 0 takes the worst input with 300 items, the others 1 to 59 items with letters from A to H.
// The floor of "1000020" makes the lowest 21 captions of round 0 equal and leaves letters alone,
// as they sort after digits.
TEST_F(ItemOrder, SortLeavesEqualCaptionsWhereAPlainQuicksortDoes) {
  for (int round = 0; round < 60; ++round) {
    items->RemoveAll();
    for (std::wstring caption : WorstCaptions(round == 0 ? 300 : round)) {
      if (round > 0) caption = static_cast<wchar_t>(L'A' + random() % 8);
      Add(ListItemDefault, std::max<std::wstring>(caption, L"1000020"));
    }
    std::vector<VexoItem*> expected = All();
    PlainQuickSort(expected, 0, expected.size() - 1);
    items->SortAll();
    // Compares the items themselves, not their captions, since only that tells equal captions
    // apart.
    ASSERT_EQ(All(), expected) << round;
  }
}

TEST_F(ItemOrder, SortOrdersTheWorstInput) {
  for (const std::wstring& caption : WorstCaptions(1000)) Add(ListItemDefault, caption);
  items->SortAll();
  EXPECT_TRUE(std::ranges::is_sorted(All(), {}, &VexoItem::Caption));
}

TEST_F(ItemOrder, CollapsingAndSpringsAgreeWithAWholePassAfterRandomEdits) {
  // Positions start at 1. The collection must not be empty here, or the remainder would divide by
  // zero.
  const auto any = [&] { return items->At(1 + random() % items->Count()); };
  for (int step = 0; step < 6000; ++step) {
    // Below 12 items the step always adds, which keeps any() usable. Edits 8 and 9 change nothing
    // here and go on to the toggling below.
    const int edit = items->Count() < 12 ? 0 : random() % 10;
    if (edit == 0)
      items->AddItem(random() % 30, {}, std::to_wstring(random()), random() % 3 ? Progress : PanelSpring);
    if (edit == 1) items->RemoveItem(any()->Index());
    if (edit == 2) any()->SetIndex(any()->Index());
    if (edit == 3) any()->SetParentItem(any());
    if (edit == 4) items->SortBetween(any()->Index(), any()->Index());
    if (edit == 5) any()->SetIndent(static_cast<int>(random() % 5) - 1);
    if (edit == 6) any()->SetItemType(random() % 2 ? Progress : GroupHeaderObject);
    if (edit == 7) any()->SetVisibility(random() % 3);

    std::vector<ComPtr<VexoItem>> springs;
    for (VexoItem* item : All()) {
      if (item->IsSpring() && item->Visibility() != viHide) springs.push_back(item);
    }
    // Both the members and their order must match those found by walking the whole collection.
    ASSERT_TRUE(items->Springs() == springs) << step;
    if (edit < 8) continue;

    VexoItem* toggled = any();
    toggled->SetExpanded(!toggled->Expanded());
    // The collapsed item whose subtree the walk is in. With indents 0, 1, 2, 0 and the first item
    // collapsed, the second and third are hidden, and the fourth, being no deeper than the first,
    // ends the subtree.
    const VexoItem* collapsed = nullptr;
    for (const VexoItem* item : All()) {
      if (collapsed && item->Indent() <= collapsed->Indent()) collapsed = nullptr;
      ASSERT_EQ(item->IsShown(), !collapsed && item->Visibility() != viHide) << step;
      // An inner collapsed item must not replace the outer one, whose subtree reaches further. A
      // hidden item counts here too: its Visibility does not matter to what it collapses.
      if (!collapsed && !item->Expanded()) collapsed = item;
    }
  }
}

TEST_F(ItemOrder, CollapsingTellsTheLayoutAndMovesTheSelectionUp) {
  for (const int indent : {0, 1, 2, 1, 0}) Add(ListItemDefault).SetIndent(indent);
  owner.selected = 3;
  // Drops what adding and indenting may have noted, so that only the collapse is looked at.
  owner.reshaped.clear();
  items->At(1)->SetExpanded(false);
  std::ranges::sort(owner.reshaped);
  // The collapsed item and the three below it are reported, but not the fifth, which is back at
  // indent 0. Sorting first leaves the order of the reports open. The selection at 3 is now hidden
  // and goes to the item that hides it.
  EXPECT_EQ(owner.reshaped, (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(owner.selected, 1);
}

TEST_F(ItemOrder, NestingEndsAtItsLimitAndASearchOfItIsShort) {
  ComPtr<VexoItems> level = items;
  // Each level holds a single item, so the keys k1, k2 and so on form one chain. All kMaxNesting
  // levels must be accepted and only the next refused.
  for (int depth = 1; depth <= kMaxNesting; ++depth) {
    level = level->AddItem(0, L"k" + std::to_wstring(depth), {}, MenuPopup)->SubItems();
  }
  EXPECT_THROW(level->AddItem(0, {}, {}, MenuPopup), Error);
  // The key lies at the deepest level and is asked for in the other case, so the search must go
  // all the way down and ignore case.
  EXPECT_TRUE(items->Item(L"K" + std::to_wstring(kMaxNesting)));
  EXPECT_FALSE(items->Item(L"none"));
}

TEST_F(ItemOrder, AnAddressNamesAnItemOnlyWhileItLives) {
  // A plain reference that does not keep the item alive, so RemoveAll can end it. After that only
  // the number in dispatch is used, never item.
  VexoItem& item = Add(ToolDefault);
  const auto dispatch = reinterpret_cast<uintptr_t>(item.Dispatch());
  EXPECT_EQ(VexoItem::FromAddress(dispatch).Get(), &item);
  EXPECT_EQ(VexoItem::FromAddress(reinterpret_cast<uintptr_t>(item.Identity())).Get(), &item);
  // A number that belongs to no item gives an empty result instead of being followed as a pointer.
  EXPECT_FALSE(VexoItem::FromAddress(1));
  items->RemoveAll();
  EXPECT_FALSE(VexoItem::FromAddress(dispatch));
}

}  // namespace
}  // namespace vexo

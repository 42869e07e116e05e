// Items and their collections, as a host uses them.
#include "framework/Error.h"
#include "host/ScriptObject.h"
#include "tests/suite/Fixture.h"
#include "tests/suite/Images.h"

namespace vexo {
namespace {

// Drives the control by property and method names, as a script would, and checks results, errors
// and events together. Fill builds a small list and Outline turns order and nesting into one
// string, so that most structural checks here are a single comparison.
class Items : public ControlTest {
 protected:
  // One list item for each letter, which is its key and its caption.
  void Fill(std::wstring_view letters) {
    // Starts from nothing, so a test may fill the list again halfway through without clashing
    // keys.
    items.Call(L"Clear");
    for (const wchar_t letter : letters) Add({letter}, ListItemDefault);
  }

  // A dot stands for each level of indent.
  std::wstring Outline() const {
    std::wstring outline;
    for (const Object& item : items.Each())
      outline += std::wstring(item.Int(L"Indent"), L'.') + item.Text(L"Caption");
    return outline;
  }
};

// An object whose end runs a host's code.
class Farewell : public host::ScriptObject {
 public:
  explicit Farewell(std::function<void()> atEnd) : mAtEnd(std::move(atEnd)) {}

 private:
  // Runs when the last reference goes. In the tests below a Tag holds the only one, so this marks
  // the moment the item lets go of its Tag.
  void FinalRelease() override { mAtEnd(); }

  std::function<void()> mAtEnd;
};

TEST_F(Items, AddPlacesTheItemAndRepeatsTheLastType) {
  // Nothing was added before, so there is no type to repeat and 0 is used. Further down, an Add
  // without a type takes the ListItemDefault of the one before.
  EXPECT_EQ(Object(items.Call(L"Add")).Int(L"ItemType"), 0);
  Fill(L"abc");
  Item(3).Set(L"Selected", true);
  const Object added = items.Call(L"Add", 2, L"x", L"x");
  EXPECT_EQ(added.Int(L"ItemType"), ListItemDefault);
  EXPECT_EQ(ui[L"NewItem"], added);
  // The insertion at 2 pushes "c" from 3 to 4, and the selection goes with it.
  EXPECT_EQ(SelectedKey(), L"c");
  // An index outside the list appends, whether too small or too large. Empty keys may occur more
  // than once.
  for (const int index : {-5, 99}) items.Call(L"Add", index, L"", L"z");
  EXPECT_EQ(Outline(), L"axbczz");

  EXPECT_EQ(ErrorOf([&] { Add(L"X", ListItemDefault); }), errDuplicateKey);
  // The item's own key is "x", and even changing only its case is refused as a duplicate.
  EXPECT_EQ(ErrorOf([&] { added.Set(L"Key", L"X"); }), errDuplicateKey);
  // From here an error arrives as an event: Add returns nothing instead of failing, and the list
  // stays at 6 items.
  ui.Set(L"EventOnError", true);
  EXPECT_FALSE(Add(L"X", ListItemDefault));
  EXPECT_EQ(events.Count("Error"), 1);
  EXPECT_EQ(items.Count(), 6);
}

TEST_F(Items, TypesBringTheirOwnDefaults) {
  EXPECT_TRUE(Add(L"first", GroupHeaderObject).Bool(L"Expanded"));
  // Only the first group header opens by itself.
  EXPECT_FALSE(Add(L"second", GroupHeaderObject).Bool(L"Expanded"));
  const Object group = Add(L"group", PropertyGroup);
  // The row was given no parent; coming after a property group is enough to make it a child.
  EXPECT_EQ(Add(L"row", PropertyEdit)[L"ParentItem"], group);
  EXPECT_TRUE(group.Bool(L"Bold") && group.Bool(L"HasChildren"));

  // Setting the type the item already has must not bring the defaults back, so the colour survives
  // and no Change is raised.
  const Object item = Add(L"item", MiscInternetURL).Set(L"BackColor", 255).Set(L"ItemType", MiscInternetURL);
  EXPECT_EQ(item.Int(L"BackColor"), 255);
  EXPECT_EQ(events.Take({"Change"}), Lines{});
  item.Set(L"ItemType", PanelCaps);
  // A real change of type does reset the colour, and only the caption is reported.
  EXPECT_EQ(item.Int(L"BackColor"), -1);
  EXPECT_EQ(item.Text(L"Caption"), L" CAPS ");
  EXPECT_TRUE(item.Bool(L"UnderLine") && item.Bool(L"HandPointer"));
  EXPECT_EQ(events.Take({"Change"}), Lines{"Change(item,Caption)"});
}

TEST_F(Items, ItemTakesPositionsKeysAndKeysOfSubTreesButRemoveOnlyItsOwn) {
  Fill(L"2b7");
  const Object sub = AddSub(AddSub(Item(2), L"sub", MenuPopup), L"deep", MenuDefault);
  // Text is tried as a position first: "2" finds the second item although the first has that key,
  // while "7" is past the end and so is looked up as a key. "02" is not the usual way to write a
  // number, so it can only be a key. Sub-trees are searched as well.
  const std::pair<Variant, Object> cases[] = {{L"2", Item(2)}, {L"7", Item(3)}, {L"B", Item(2)},
                                              {1.5, Item(2)},  {L"DEEP", sub},  {L"02", {}},
                                              {0, {}},         {4, {}}};
  for (const auto& [keyOrIndex, expected] : cases) {
    EXPECT_EQ(Item(keyOrIndex), expected) << Describe(keyOrIndex);
    EXPECT_EQ(items.Bool(L"Exists", keyOrIndex), static_cast<bool>(expected));
  }
  // Here "2" means the key, so the first item goes and not the second. "deep" belongs to another
  // collection and 9 is out of range, and both leave the list as it is.
  for (const Variant& keyOrIndex : {Variant(L"deep"), Variant(9), Variant(L"2")})
    items.Call(L"Remove", keyOrIndex);
  EXPECT_EQ(Outline(), L"b7");
  EXPECT_EQ(ui[L"NewItem"], sub);
}

TEST_F(Items, ATextWrittenAsANumberIsAPositionAndAnyOtherAKey) {
  for (const wchar_t* key : {L"2.", L"1e2", L"1.50", L" 3"}) Add(key, ListItemDefault);
  // Halves go to the even neighbour: 1.5 and 2.5 both give 2, 3.5 gives 4, and 0.5 gives 0, which
  // is no position. A trailing dot, an exponent, a closing zero, a leading blank or a plus sign
  // makes the text a key.
  const std::pair<const wchar_t*, Object> cases[] = {
      {L"1.5", Item(2)}, {L"2.5", Item(2)}, {L"3.5", Item(4)}, {L"4", Item(4)},    {L"-1.5", {}},
      {L"0.5", {}},      {L"2.", Item(1)},  {L"1e2", Item(2)}, {L"1.50", Item(3)}, {L" 3", Item(4)},
      {L"1.5x", {}},     {L"+1.5", {}},     {L"0.6", Item(1)}, {L".6", {}},        {L"-0", {}},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Item(text), expected) << host::Narrow(text);
    EXPECT_EQ(items.Bool(L"Exists", text), static_cast<bool>(expected)) << host::Narrow(text);
  }
  items.Call(L"Sort", L"1.5", L"4");
  // "1.5" stands for position 2, so the first item keeps its place and only the other three are
  // ordered.
  EXPECT_EQ(KeyList(items), L"2., 3,1.50,1e2");
  // Removing goes by key alone.
  items.Call(L"Remove", L"1.5");
  // No item has the key "1.5", so nothing goes, though the same text found an item above.
  EXPECT_EQ(items.Count(), 4);
}

TEST_F(Items, NumbersThatNoTypeHasFollowTheRulesOfTheirRange) {
  // Among the checks and among the options; a list item for comparison.
  const Object check = Add(L"check", static_cast<VexoItemType>(550));
  // 550 lies among the checks, where Value and Checked follow each other both ways. 650 lies among
  // the options, where only Checked writes Value. The list item links neither.
  EXPECT_TRUE(check.Set(L"Value", L"1").Bool(L"Checked"));
  EXPECT_EQ(check.Set(L"Checked", false).Text(L"Value"), L"0");
  const Object option = Add(L"option", static_cast<VexoItemType>(650));
  EXPECT_FALSE(option.Set(L"Value", L"1").Bool(L"Checked"));
  EXPECT_EQ(option.Set(L"Value", L"0").Set(L"Checked", true).Text(L"Value"), L"1");
  EXPECT_EQ(Add(L"row", ListItemDefault).Set(L"Value", L"0").Set(L"Checked", true).Text(L"Value"), L"0");

  // Centred in a bar, as a check box is.
  MakePlain();
  ui.Set(L"Orientation", orHorizontal);
  const double pixel = form->UnitsPerPixel();
  // The bar needs an item much taller than the others; with equal heights, centred and top-aligned
  // items would start at the same place. Sizes are given in the container's units, hence the
  // factor.
  const Object tall = Add(L"tall", ToolDefault).Set(L"Height", 40 * pixel);
  const Object listed = Add(L"listed", CheckDefault);
  const Object unlisted = Add(L"unlisted", static_cast<VexoItemType>(1650));
  for (const Object& item : {listed, unlisted}) item.Set(L"Width", 30 * pixel).Set(L"Height", 10 * pixel);
  EXPECT_GT(RectOf(listed).top, RectOf(tall).top);
  EXPECT_EQ(RectOf(unlisted).top, RectOf(listed).top);
}

TEST_F(Items, SortingGoesByCharacterCodeAndSortedAddingIgnoresCase) {
  Fill(L"edCba");
  // Orders positions 2 to 4 only, the end being given by key: "d", "C", "b" become "C", "b", "d",
  // as capitals have the lower codes. "e" and "a" stay outside.
  items.Call(L"Sort", 2, L"b");
  EXPECT_EQ(Outline(), L"eCbda");
  EXPECT_EQ(Item(L"d").Int(L"Index"), 4);
  EXPECT_EQ(ErrorOf([&] { items.Call(L"Sort", L"none"); }), errNoObject);

  Fill(L"ECA");
  ui.Set(L"Sorted", true);
  // A new caption equal to an existing one goes in front of it: "A" is at 1, the new "C" at 2 and
  // the old one at 3.
  EXPECT_EQ(Object(items.Call(L"Add", 0, L"", L"C")).Int(L"Index"), 2);
  // The index 1 is passed over while Sorted is on, as the caption decides the place.
  for (const wchar_t* caption : {L"D", L"B", L"F", L"a"}) items.Call(L"Add", 1, L"", caption);
  EXPECT_EQ(Outline(), L"ABCCDEFa");
  Item(L"A").Set(L"Caption", L"G");
  EXPECT_EQ(Outline(), L"BCCDEFGa");
}

// Sorted orders the items when it is turned on, and each one that is added or renamed; a move stays.
// Sorting keeps the selected position, not the selected item.
TEST_F(Items, SortedOrdersWhenTurnedOnButLeavesAMoveAndTheSelectedIndex) {
  Fill(L"cab");
  Item(L"c").Set(L"Selected", true);
  events.Clear();
  ui.Set(L"Sorted", true);
  EXPECT_EQ(Outline(), L"abc");
  EXPECT_EQ(SelectedKey(), L"a");
  Item(L"a").Set(L"Index", 3);
  EXPECT_EQ(Outline(), L"bca");
  // The property is already on, so setting it again does not sort, and the move of "a" stays.
  // Calling Sort does order the list again, and so does switching the property off and on.
  ui.Set(L"Sorted", true);
  EXPECT_EQ(Outline(), L"bca");
  EXPECT_EQ(SelectedKey(), L"b");
  items.Call(L"Sort");
  EXPECT_EQ(Outline(), L"abc");
  EXPECT_EQ(SelectedKey(), L"a");
  // Another item became the selected one several times, yet none of this counts as a click.
  EXPECT_EQ(events.Count("Click"), 0);
  ui.Set(L"Sorted", false);
  Item(L"a").Set(L"Index", 3);
  ui.Set(L"Sorted", true);
  EXPECT_EQ(Outline(), L"abc");
}

TEST_F(Items, MovesKeepKeysAndParents) {
  Fill(L"abcd");
  // Taking a parent moves the item behind it and indents it: "abcd" becomes "ab.dc", and the next
  // line gives "b.dc.a".
  Item(L"d").Set(L"ParentItem", Item(L"b"));
  Item(L"a").Set(L"ParentItem", Item(L"c"));
  EXPECT_EQ(Outline(), L"b.dc.a");
  // The move keeps the indent, and the parent follows from the position: "d" now stands below "c",
  // and "b" has no children left.
  Item(L"d").Set(L"Index", 4);
  EXPECT_EQ(Outline(), L"bc.a.d");
  EXPECT_FALSE(Item(L"b").Bool(L"HasChildren"));
  EXPECT_EQ(Item(L"d")[L"ParentItem"], Item(L"c"));

  Object foreign;
  // Ends with the ninth sub-item, whose index is larger than this list of four. Taken as a parent
  // from another collection, it must not lead to a position outside this one; "b" ends up last, at
  // 4.
  for (int count = 0; count < 9; ++count) foreign = AddSub(Item(L"a"), L"", MenuDefault);
  Item(L"b").Set(L"ParentItem", foreign);
  EXPECT_EQ(Item(L"b").Int(L"Index"), 4);
  // An indent above the limit is cut to 50 rather than refused.
  EXPECT_EQ(Item(L"b").Set(L"Indent", 80).Int(L"Indent"), 50);
}

TEST_F(Items, RefusedValuesChangeNothing) {
  const Object item = Add(L"a", MenuDefault).Set(L"Shortcut", L"ctrl+s").Set(L"Image", L"key");
  // With a single item in the list, index 2 is already out of range.
  const std::tuple<const wchar_t*, Variant, int> cases[] = {
      {L"Index", 2, errInvalidValue},
      {L"Visibility", 3, errInvalidValue},
      {L"ParentItem", host::ToVariant(nullptr), errInvalidValue},
      {L"Shortcut", L"Ctrl+Foo", 30006},
  };
  for (const auto& [property, value, number] : cases) {
    const Variant before = item.Get(property);
    EXPECT_EQ(ErrorOf([&] { item.Set(property, value); }), number) << property;
    EXPECT_TRUE(item.Get(property).Equals(before)) << property;
  }
  // Let hands over an object where a name or number is expected. Only the fact that it fails is
  // pinned down, not the error number.
  EXPECT_NE(ErrorOf([&] { item.Let(L"Image", item); }), 0);
  EXPECT_EQ(item.Text(L"Image"), L"key");
}

TEST_F(Items, ValuesCompleteThemselvesAndGoWithChecks) {
  const Object combo = Add(L"combo", ListItemCombo);
  for (const wchar_t* choice : {L"Apple", L"apricot", L"ap"}) AddSub(combo, choice, ListItemDefault);
  // Typed text is completed to the first choice that begins with it, whatever the case. "ap" also
  // begins "Apple", but the choice that matches it exactly wins, and text without a match is kept
  // as typed.
  const std::pair<const wchar_t*, const wchar_t*> typed[] = {
      {L"a", L"Apple"}, {L"APR", L"apricot"}, {L"ap", L"ap"}, {L"x", L"x"}, {L"", L""}};
  for (const auto& [text, value] : typed) EXPECT_EQ(combo.Set(L"Value", text).Text(L"Value"), value);

  const Object check = Add(L"check", CheckDefault);
  events.Clear();
  EXPECT_TRUE(check.Set(L"Value", L"tRuE").Bool(L"Checked"));
  EXPECT_FALSE(check.Set(L"Value", 0).Set(L"Value", L"0").Bool(L"Checked"));
  EXPECT_EQ(ErrorOf([&] { check.Set(L"Value", L"maybe"); }), errTypeMismatch);
  // Four values were set but only two changes are reported: the text "0" after the number 0 is no
  // change, and "maybe" is refused.
  EXPECT_EQ(events.Take(), Lines(2, "Change(check,Value)"));
  EXPECT_EQ(check.Set(L"Checked", true).Text(L"Value"), L"1");
  // Checking by code also raises Click, between two reports of the same change.
  EXPECT_EQ(events.Take(), (Lines{"Change(check,Checked)", "Click(check)", "Change(check,Checked)"}));
}

TEST_F(Items, AHandlerThatKeepsUncheckingATabDoesNotLoop) {
  const Object tab = Add(L"tab", TabFlat);
  // Unchecking inside the handler is itself a change and may call the handler again, so the
  // control has to stop the chain; Set must return with the tab not selected.
  events.On("Change", [](const Event& event) { event.Item().Set(L"Checked", false); });
  EXPECT_FALSE(tab.Set(L"Checked", true).Bool(L"Selected"));
}

TEST_F(Items, SizesAreInTheContainersUnits) {
  // The scale has to be set before Reopen, which starts the control with these options.
  formOptions.Scale = host::Units::Twips;
  Reopen();
  const float twips = form->UnitsPerPixel();
  const Object item = Add(L"a", ListItemDefault);
  const double natural = item.Number(L"Width");
  // Widths are kept in whole pixels, so 40.4 pixels comes back as 40, expressed in twips.
  EXPECT_EQ(item.Set(L"Width", 40.4 * twips).Number(L"Width"), 40 * twips);
  // Zero and negative widths mean automatic and bring the natural width back.
  for (const double automatic : {0.0, -1e30})
    EXPECT_EQ(item.Set(L"Width", automatic).Number(L"Width"), natural);
}

TEST_F(Items, AHandlerMayClearTheCollectionInTheMiddleOfAnAdd) {
  Fill(L"abc");
  ui.Set(L"Sorted", true);
  events.On("Change", [&](const Event& event) {
    // Index 0 shows that the item is not in the list yet when Change comes, so clearing here
    // removes only the others. The Add then goes on and puts the item at 1, although 3 was asked
    // for.
    EXPECT_EQ(event.Item().Int(L"Index"), 0);
    items.Call(L"Clear");
  });
  EXPECT_EQ(Object(items.Call(L"Add", 3, L"b", L"b", ListItemDefault, 1)).Int(L"Index"), 1);

  Item(1).Set(L"Selected", true);
  // Now the clearing takes the new item too: Add still returns it, but with index 0, and NewItem
  // is empty.
  events.On("Click", [&](const Event&) { items.Call(L"Clear"); });
  EXPECT_EQ(Object(items.Call(L"Add", 1, L"", L"a")).Int(L"Index"), 0);
  EXPECT_FALSE(ui[L"NewItem"]);
}

TEST_F(Items, ATagEndsOnlyOnceTheCollectionIsWhole) {
  Fill(L"abc");
  // The handler adds an item with the key of the one being removed. That works only if the key is
  // free and the list closed up before the Tag is let go.
  Item(2).Set(L"Tag", Make<Farewell>([&] { Add(L"b", ListItemDefault); }));
  items.Call(L"Remove", 2);
  EXPECT_EQ(Outline(), L"acb");
  // An item added from inside Clear is not swept away with the old ones.
  Item(2).Set(L"Tag", Make<Farewell>([&] { Add(L"a", ListItemDefault); }));
  items.Call(L"Clear");
  EXPECT_EQ(Outline(), L"a");
}

// A Tag that ends during Clear finds every item already gone, the one the host keeps too.
TEST_F(Items, ClearEndsItemsFromTheLastOnceAllAreOut) {
  std::wstring ends;
  Fill(L"abcd");
  // This reference keeps "b" alive through Clear, so the handlers can ask a removed item for its
  // index.
  const Object kept = Item(L"b");
  for (const wchar_t* key : {L"a", L"c", L"d"}) {
    Item(key).Set(L"Tag", Make<Farewell>([&, key] {
                    ends += key;
                    ends += std::to_wstring(kept.Int(L"Index")) + std::to_wstring(items.Int(L"Count"));
                    if (items.Bool(L"Exists", L"b") || items.Bool(L"Exists", L"a")) ends += L" found";
                  }));
  }
  items.Call(L"Clear");
  // Each ending Tag writes its key, the index of the kept item and the count. The order d, c, a
  // shows that items end from the last, and the zeros that all were out of the list before the
  // first of them ended.
  EXPECT_EQ(ends, L"d00c00a00");
  EXPECT_EQ(kept.Text(L"Key"), L"b");
  // The kept item still has its key "b", but no longer occupies it in the collection.
  EXPECT_EQ(Add(L"B", ListItemDefault).Int(L"Index"), 1);
}

TEST_F(Items, WhatAHostKeepsOutlivesRemovalAndTheControl) {
  const Object item = Add(L"old", GroupHeaderObject);
  const Object sub = AddSub(item, L"sub", MenuCheck);
  const Object top = items;
  // Fill clears the list first, so item and sub are now outside it and live only through these
  // references.
  Fill(L"ab");
  Item(1).Set(L"Selected", true);
  const Object kept = Item(2);

  // Puts an item through a wide range of calls, including becoming its own parent. With no list or
  // control behind it, each must still return, and the item must never count as selected.
  const auto work = [](const Object& target) {
    for (const wchar_t* flag : {L"Selected", L"Checked", L"Expanded", L"Bold", L"Enabled"}) {
      target.Set(flag, !target.Bool(flag));
    }
    for (const wchar_t* number : {L"Indent", L"Width", L"Height", L"Image", L"Value"}) {
      target.Set(number, target.Int(L"Indent") + 1).Get(number);
    }
    target.Set(L"Caption", L"new").Set(L"ParentItem", target).Call(L"EnsureVisible");
    AddSub(target, L"", PanelTime).Set(L"ItemType", PanelText);
    EXPECT_FALSE(target.Bool(L"Selected"));
  };
  work(item);
  work(sub);
  // "a" is in use in the list, but an item outside it may take the key. Its index stays 0 and
  // cannot be set, and the checks that follow show the live list untouched.
  EXPECT_EQ(item.Set(L"Key", L"a").Int(L"Index"), 0);
  EXPECT_EQ(ErrorOf([&] { item.Set(L"Index", 1); }), errInvalidValue);
  EXPECT_EQ(SelectedKey(), L"a");
  EXPECT_EQ(Outline(), L"ab");

  // The area colours ask the control itself, as PopupMenu does. They keep the value all the same.
  const auto colour = [](const Object& target, int error) {
    for (const wchar_t* name : {L"AreaBackColor", L"HotAreaBackColor"}) {
      // Differs from the present value on purpose, because an unchanged colour does not reach the
      // control and so raises no error, as the last check in this loop shows.
      const int changed = target.Int(name) + 2;
      EXPECT_EQ(ErrorOf([&] { target.Set(name, changed); }), error) << name;
      EXPECT_EQ(target.Int(name), changed) << name;
      EXPECT_EQ(ErrorOf([&] { target.Set(name, changed); }), 0) << name << ", unchanged";
    }
  };
  colour(item, 0);
  colour(kept, 0);

  CloseControl();
  // The collection outlives the control as well and still hands out new items.
  for (const Object& target : {item, sub, kept, Object(top.Call(L"Add"))}) {
    work(target);
    colour(target, errNoObject);
  }
  // A bad value is still refused with its own error, while PopupMenu, which needs the control,
  // reports errNoObject.
  EXPECT_EQ(ErrorOf([&] { item.Set(L"Visibility", 9); }), errInvalidValue);
  EXPECT_EQ(ErrorOf([&] { item.Call(L"PopupMenu"); }), errNoObject);
}

}  // namespace
}  // namespace vexo

/*
 * Puts native text boxes of the form on items of the control and checks that a box follows its
 * item through scrolling, moving, hiding, disabling and removal, and that focus and selection stay
 * in step. An item hosts a box by carrying the box's name as its Value. LiesOn compares screen
 * rectangles and asks the system which window is on top there, while IsShown settles before it
 * looks.
 */
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

class HostedControlsTest : public BothWaysTest {
 protected:
  void SetUp() override {
    BothWaysTest::SetUp();
    MakePlain();
    ui.Set(L"Orientation", orVertical);
  }

  ComPtr<host::NativeControl> AddBox(const wchar_t* name) {
    // The list of controls grows with each box, so boxes are 25 pixels apart and, at 20 high, do
    // not overlap.
    const int y = 240 + 25 * form->Controls().size();
    return form->AddNative(WC_EDITW, name, Rect::At({30, y}, 100, 20));
  }

  Object Host(const wchar_t* key, const wchar_t* name) {
    return Add(key, PropertyObject).Set(L"Value", name);
  }

  bool LiesOn(const ComPtr<host::NativeControl>& box, const Object& item) {
    const Rect row = RectOf(item).Offset(ToScreen({}));
    const Rect window = WindowRect(box->Handle());
    // An empty rectangle or a box covered by another window could pass the comparison alone, hence
    // the tests around it.
    return !window.IsEmpty() && row.Intersect(window) == window &&
           WindowFromPoint(window.Middle()) == box->Handle();
  }

  bool IsShown(const ComPtr<host::NativeControl>& box) {
    Settle();
    return box->Visible();
  }

  std::wstring SelectedAfter(int key, int shift = 0) {
    keyboard::Press(key, shift);
    LetTimersRun();
    return SelectedKey();
  }
};
VEXO_BOTH_WAYS(HostedControlsTest);

TEST_P(HostedControlsTest, AControlFollowsItsItemInAnyUnits) {
  for (const auto scale : {host::Units::Pixels, host::Units::Twips}) {
    formOptions.Scale = scale;
    SetUp();
    const auto other = AddBox(L"Text1(1)");
    const auto box = AddBox(L"Text1(2)");
    // Starts the box at the bottom of the stacking order, so that LiesOn also shows that hosting
    // leaves it uncovered.
    SetWindowPos(box->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const Rect otherPlace = other->Position();
    AddMany(2, PropertyLabel);
    // The name is found without regard to case, but its index counts: Text1(1) must stay where it
    // is.
    const Object item = Host(L"host", L"text1(2)");
    for (int i = 0; i < 40; ++i) Add(L"", PropertyLabel);
    EXPECT_TRUE(LiesOn(box, item));
    EXPECT_EQ(other->Position(), otherPlace);

    const int paints = form->Paints() + events.Count("Paint");
    LetTimersRun();
    EXPECT_EQ(form->Paints() + events.Count("Paint"), paints);

    ui.Set(L"TopIndex", 10);
    EXPECT_FALSE(IsShown(box));
    // Two labels come first, so the host is item 3: top index 10 scrolls it off, and 2 shows it in
    // the second row.
    ui.Set(L"TopIndex", 2);
    EXPECT_TRUE(LiesOn(box, item));
    site->Move(site->Position().Offset(50, 9));
    EXPECT_TRUE(LiesOn(box, item));
  }
}

TEST_P(HostedControlsTest, AnItemThatHostsNothingLeavesAnothersControlAlone) {
  const auto box = AddBox(L"Text1");
  // Both items name the same box, but this one is hidden, so changing it must not pull the box
  // away from the other.
  const Object previous = Host(L"previous", L"Text1").Set(L"Visibility", viHide);
  const Object item = Host(L"host", L"Text1");
  previous.Set(L"Value", L"");
  EXPECT_TRUE(LiesOn(box, item));
}

TEST_P(HostedControlsTest, AControlHidesAndIsDisabledWithItsHost) {
  const auto box = AddBox(L"Text1");
  const Object item = Host(L"host", L"Text1");
  for (const bool on : {false, true}) {
    item.Set(L"Visibility", on ? viVisible : viHide);
    EXPECT_EQ(IsShown(box), on);
  }
  for (const bool on : {false, true}) {
    site->SetVisible(on);
    EXPECT_EQ(IsShown(box), on);
    ui.Set(L"Enabled", on);
    EXPECT_EQ(box->Enabled(), on);
  }
}

TEST_P(HostedControlsTest, AnOldItemDoesNotTakeTheControlFromItsSuccessor) {
  const auto box = AddBox(L"Text1");
  Object old = Host(L"host", L"Text1");
  items.Call(L"Clear");
  const Object item = Host(L"host", L"Text1");
  EXPECT_TRUE(LiesOn(box, item));
  // Releases the reference that outlived Clear. The box now belongs to the new item with the same
  // key and must stay with it.
  old = Object();
  items.Call(L"Add", 1, L"above", L"above", PropertyLabel);
  EXPECT_TRUE(LiesOn(box, item));
}

TEST_P(HostedControlsTest, AControlThatTheContainerRemovedIsPassedOver) {
  AddBox(L"Gone");
  const auto box = AddBox(L"Text1");
  const Object orphan = Host(L"orphan", L"Gone");
  const Object item = Host(L"host", L"Text1");
  Settle();
  // Index 1 is Gone, so its item now names a removed control. The calls below must pass over it
  // and still reach Text1.
  form->Controls()[1]->Remove();
  orphan.Set(L"Selected", true);
  ui.Set(L"Enabled", false);
  EXPECT_FALSE(box->Enabled());
  ui.Set(L"Enabled", true);
  orphan.Set(L"Visibility", viHide);
  EXPECT_TRUE(LiesOn(box, item));
}

TEST_P(HostedControlsTest, TabGoesThroughHostedControlsAndOut) {
  const auto box = AddBox(L"Text1");
  const auto scrolledOut = AddBox(L"Text2");
  const auto outside = AddBox(L"Outside");
  Add(L"edit", PropertyEdit);
  Host(L"host", L"Text1");
  const Object check = Add(L"check", CheckDefault);
  AddMany(40, PropertyLabel);
  Host(L"far", L"Text2");
  outside->Focus();

  EXPECT_EQ(SelectedAfter(VK_TAB), L"edit");
  EXPECT_EQ(SelectedAfter(VK_TAB), L"host");
  EXPECT_EQ(GetFocus(), box->Handle());
  EXPECT_EQ(SelectedAfter(VK_UP), L"edit");
  EXPECT_EQ(SelectedAfter(VK_TAB), L"host");
  EXPECT_EQ(SelectedAfter(VK_TAB), L"check");
  keyboard::Press(VK_SPACE);
  EXPECT_TRUE(check.Bool(L"Checked"));
  // Labels are no Tab stops, so far comes next, although it starts out of view below forty of
  // them.
  EXPECT_EQ(SelectedAfter(VK_TAB), L"far");
  EXPECT_EQ(GetFocus(), scrolledOut->Handle());

  EXPECT_EQ(SelectedAfter(VK_TAB), L"");
  EXPECT_EQ(SelectedAfter(VK_DOWN), L"") << "the keys are no longer the control's";
  EXPECT_EQ(GetFocus(), outside->Handle());
  Focus();
  LetTimersRun();
  mouse::Click(outside->ToScreen({5, 5}));
  EXPECT_EQ(SelectedAfter(VK_TAB), L"edit");
}

TEST_P(HostedControlsTest, ClickingAHostedControlSelectsItsItem) {
  const auto box = AddBox(L"Text1");
  const auto outside = AddBox(L"Outside");
  Host(L"host", L"Text1");
  Focus();
  // The second round shows that a click selects the item again after the focus has left once.
  for (int round = 0; round < 2; ++round) {
    mouse::Click(box->ToScreen({5, 5}));
    EXPECT_TRUE(WaitUntil([&] { return SelectedKey() == L"host"; }));
    mouse::Click(outside->ToScreen({5, 5}));
    EXPECT_TRUE(WaitUntil([&] { return SelectedKey().empty(); }));
  }
}

}  // namespace
}  // namespace vexo

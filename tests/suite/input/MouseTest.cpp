/*
 * Drives the control with simulated mouse input and checks what comes of it: the events in their
 * order, the selection, the hot item, the cursor, the scroll position and the presses that get
 * through to the form. SetUp gives each test a newly opened form and a plain control, to which the
 * test adds its items. Reading the log with events.Take also empties it of what was read, so
 * successive expectations cover only what happened in between. The fixture's own Click and MoveTo
 * take points in the control, while the helpers in mouse:: take screen points.
 */
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

class MouseTest : public BothWaysTest {
 protected:
  // Tests also call this midway, to apply changed form options or to start again after a handler
  // has closed the control or the form.
  void SetUp() override {
    Reopen();
    MakePlain();
  }

  Point OnBareForm() const { return ToScreen({400, 300}); }
  // In the column of the plus/minus box of an item with an indent of 1.
  Point ExpanderOf(const Object& item) { return {8, MiddleOf(item).y}; }
  // A vertical scroll bar at its start.
  static constexpr Point kThumb{292, 20};
  // Like the thumb, a point in the control: it needs ToScreen before it goes to a mouse:: helper.
  static constexpr Point kDownArrow{292, 192};
};
VEXO_BOTH_WAYS(MouseTest);

TEST_P(MouseTest, AClickRaisesItsEventsInOrderAndNeverReachesTheForm) {
  const Object check = Add(L"a", CheckDefault);
  Paint();
  events.Clear();
  Click({10, 5});
  // Change and Click belong to the release, yet come before its MouseUp.
  EXPECT_EQ(events.Take(), (Lines{"MouseOver(a)", "MouseDown(1,0,10,5)", "Change(a,Checked)", "Click(a)",
                                  "MouseUp(1,0,10,5)"}));
  EXPECT_TRUE(check.Bool(L"Checked"));
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 0);

  mouse::Click(OnBareForm());
  EXPECT_EQ(events.Take(), Lines{"MouseOut()"});
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 1);
}

TEST_P(MouseTest, OtherButtonsReportInTheFormsUnitsAndClickNothing) {
  // The option takes effect when a form opens, hence the second SetUp. At 15 twips to a pixel, the
  // point 10,4 is reported as 150,60.
  formOptions.Scale = host::Units::Twips;
  SetUp();
  Add(L"a", CheckDefault);
  Paint();
  MoveTo({10, 4});
  EXPECT_TRUE(events.Has("MouseMove(0,0,150,60)"));
  events.Clear();
  keyboard::Hold(VK_CONTROL);
  Click({10, 4}, bmRight);
  keyboard::Release(VK_CONTROL);
  Click({10, 4}, bmMiddle);
  // The first argument is the button (2 right, 4 middle), the second the keys held (2 for Ctrl).
  // Click is in the filter to show that none came.
  EXPECT_EQ(events.Take({"MouseDown", "MouseUp", "Click"}),
            (Lines{"MouseDown(2,2,150,60)", "MouseUp(2,2,150,60)", "MouseDown(4,0,150,60)",
                   "MouseUp(4,0,150,60)"}));
}

TEST_P(MouseTest, TheHotItemAndItsDescriptionFollowThePointer) {
  const Object first = Add(L"first", ListItemDefault).Set(L"Description", L"The first");
  const Object label = Add(L"label", ToolLabel);
  const Object panel = Add(L"panel", PanelDescription, L"");
  MoveTo(first);
  // A second move within the same item must not raise another MouseOver.
  MoveTo(MiddleOf(first) + Point(1, 1));
  EXPECT_EQ(ui[L"HotItem"], first);
  EXPECT_EQ(panel.Text(L"Caption"), L"The first");
  Click(label);
  MoveTo(first);

  // Straight off the form, which only the poll notices.
  mouse::MoveAway();
  ASSERT_TRUE(WaitUntil([&] { return !ui[L"HotItem"]; }));
  // Going from one item to another raises only the MouseOver of the new one; MouseOut comes when
  // no item is left under the pointer. The label is hot like the others but raises no Click.
  EXPECT_EQ(events.Take({"MouseOver", "MouseOut", "Click"}),
            (Lines{"MouseOver(first)", "MouseOver(label)", "MouseOver(first)", "MouseOut()"}));
  EXPECT_EQ(panel.Text(L"Caption"), L"");
}

TEST_P(MouseTest, ThePointerShowsLinksAndEditBoxes) {
  const Object link = Add(L"link", ListItemDefault).Set(L"HandPointer", true);
  const Object dead = Add(L"dead", ListItemDefault).Set(L"HandPointer", true).Set(L"Enabled", false);
  const Object edit = Add(L"edit", EditFlat, L"");
  const auto pointerAt = [&](Point point) {
    MoveTo(point);
    const HCURSOR first = GetCursor();
    MoveTo(point + Point(1, 0));
    EXPECT_EQ(GetCursor(), first) << "It must last while the pointer moves";
    return first;
  };
  // LoadCursorW returns the same shared handle for the same resource each time, so cursors can be
  // compared by handle.
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const HMODULE server = GetModuleHandleW(L"KytVexoUI.ocx");
  EXPECT_EQ(pointerAt(MiddleOf(link)), LoadCursorW(server, MAKEINTRESOURCEW(1001)));
  EXPECT_EQ(pointerAt(MiddleOf(dead)), LoadCursorW(server, MAKEINTRESOURCEW(1002)));
  EXPECT_EQ(pointerAt({200, MiddleOf(edit).y}), LoadCursorW(nullptr, IDC_IBEAM));
  EXPECT_EQ(pointerAt({200, 180}), arrow);
  // Starting from the link makes the arrow over the form a real change, not one left from the
  // check before.
  MoveTo(link);
  EXPECT_EQ(pointerAt({400, 300}), arrow);
}

TEST_P(MouseTest, DraggingMovesTheSelectionAndClicksOnlyWhereItEnds) {
  AddMany(3, ListItemDefault);
  MoveTo(Item(1));
  mouse::Press();
  EXPECT_EQ(SelectedKey(), L"i1");
  MoveTo(Item(3));
  EXPECT_EQ(SelectedKey(), L"i3");
  MoveTo(Item(2));
  mouse::Release();
  EXPECT_EQ(SelectedKey(), L"i2");
  EXPECT_EQ(events.Take({"Click"}), Lines{"Click(i2)"});
}

TEST_P(MouseTest, APressThatEndsElsewhereLeavesNothingPressed) {
  const Object button = Add(L"a", ToolDefault).Set(L"Alignment", alLeftJustify);
  MoveTo(button);
  // The look with the pointer over the button and nothing pressed, to which each round must
  // return.
  const Screenshot hot = Capture();
  for (const Point away : {OnBareForm(), Point(900, 700)}) {
    mouse::Press();
    EXPECT_NE(Capture(), hot);
    mouse::MoveTo(away);
    mouse::Release();
    MoveTo(button);
    EXPECT_EQ(Capture(), hot);
  }
  EXPECT_EQ(events.Count("Click"), 0);
}

TEST_P(MouseTest, TheExpanderAndADoubleClickToggleABranch) {
  ui.Set(L"PlusMinusStyle", pmButtonFlat);
  const Object branch = Add(L"branch", ListItemDefault).Set(L"Indent", 1);
  const Object leaf = Add(L"leaf", ListItemDefault).Set(L"Indent", 2);
  const EventLog::Names names{"BeforeCollapse", "Collapse", "BeforeExpand", "Expand", "Click", "DblClick"};
  Click(ExpanderOf(branch));
  // An item with a deeper indent after it is its parent's child, so the branch starts expanded and
  // the first click collapses it. The expander does not select.
  EXPECT_EQ(events.Take(names), (Lines{"BeforeCollapse(branch,False)", "Collapse(branch)"}));
  EXPECT_EQ(SelectedKey(), L"");

  DoubleClick({40, MiddleOf(branch).y});
  // On a branch the second click toggles in place of DblClick; on the leaf, which has nothing to
  // toggle, DblClick comes.
  EXPECT_EQ(events.Take(names), (Lines{"Click(branch)", "BeforeExpand(branch,False)", "Expand(branch)"}));
  DoubleClick({40, MiddleOf(leaf).y});
  EXPECT_EQ(events.Take(names), (Lines{"Click(leaf)", "DblClick()"}));

  events.On("BeforeCollapse", [](const Event& event) { event.Cancel(); });
  Click(ExpanderOf(branch));
  EXPECT_TRUE(branch.Bool(L"Expanded"));
}

TEST_P(MouseTest, APressGoesToTheItemThatHasComeUnderTheRestingPointer) {
  // Odd items get indent 1 and even ones 2, so each odd item is a branch with one leaf; i5 is one
  // of them.
  for (int i = 1; i <= 40; ++i) Add(L"i" + std::to_wstring(i), ListItemDefault).Set(L"Indent", 2 - i % 2);
  MoveTo(ExpanderOf(Item(1)));
  ui.Set(L"TopIndex", 5);
  Paint();
  // The pointer has not moved since i1 was there, so the press itself must find out that i5 is now
  // under it.
  mouse::Press();
  mouse::Release();
  EXPECT_EQ(events.Take({"Collapse"}), Lines{"Collapse(i5)"});
}

TEST_P(MouseTest, ADoubleClickOnAButtonIsTwoClicks) {
  const Object browse = Add(L"b", EditBrowseFlat);
  DoubleClick({288, MiddleOf(browse).y});
  EXPECT_EQ(events.Take({"Browse", "DblClick"}), (Lines{"Browse(b)", "Browse(b)"}));
}

TEST_P(MouseTest, ADisabledControlSwallowsOnlyWhatIsOverItAndAHiddenOneNothing) {
  const Object button = Add(L"a", ListItemDefault);
  const Point point = MiddleOf(button);
  ui.Set(L"Enabled", false);
  events.Clear();
  Click(point);
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 0);
  mouse::Click(OnBareForm());
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 1);

  ui.Set(L"Enabled", true);
  site->SetVisible(false);
  // The same point as before: the form's count goes from 1 to 2 because a hidden control lets the
  // press through.
  Click(point);
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 2);
  EXPECT_EQ(events.All(), Lines{});
}

TEST_P(MouseTest, RestingSelectsAnItemThatAsksForItOnce) {
  AddMany(2, ListItemDefault);
  const Object eager = Item(2).Set(L"HotTrackSelect", true);
  const auto hover = [&](Point point) {
    // Without a window of its own the control gets its mouse messages through the form's surface,
    // so the hover message goes there.
    const HWND window = site->Handle() ? site->Handle() : form->Surface();
    MoveTo(point);
    SendMessageW(window, WM_MOUSEHOVER, 0, modAPI::Packed(modAPI::GetCursorClientPos(window)));
  };
  hover(MiddleOf(Item(1)));
  EXPECT_EQ(SelectedKey(), L"");
  MoveTo(eager);
  ASSERT_TRUE(WaitUntil([&] { return SelectedKey() == L"i2"; }));
  // A second hover over the item already selected must not click it again.
  hover(MiddleOf(eager) + Point(1, 0));
  EXPECT_EQ(events.Take({"Click"}), Lines{"Click(i2)"});
}

TEST_P(MouseTest, AHeldThumbFollowsThePointerBeyondTheWindowUntilTheCaptureIsLost) {
  // Puts the control against the right edge of the form, so that 25 pixels right of the thumb is
  // outside the window.
  site->Move(site->Position().Offset(form->ClientArea().right - site->Position().right, 0));
  AddMany(100, ListItemDefault);
  Paint();
  MoveTo(kThumb);
  mouse::Press();
  MoveTo(kThumb + Point(25, 50));
  const int halfway = ui.Int(L"TopIndex");
  EXPECT_GT(halfway, 10);
  LetTimersRun();
  MoveTo(kThumb + Point(25, 100));
  const int further = ui.Int(L"TopIndex");
  EXPECT_GT(further, halfway);

  // From here on moves must no longer scroll, and the position reached stays.
  ReleaseCapture();
  MoveTo(kThumb + Point(0, 20));
  mouse::Release();
  EXPECT_EQ(ui.Int(L"TopIndex"), further);
}

TEST_P(MouseTest, AHeldArrowRepeatsUntilItIsReleasedAnywhere) {
  AddMany(200, ListItemDefault);
  // Makes an item hot first, so that the check below shows the arrow taking that away.
  MoveTo(Item(1));
  MoveTo(kDownArrow);
  EXPECT_FALSE(ui[L"HotItem"]);
  mouse::Press();
  ASSERT_TRUE(WaitUntil([&] { return ui.Int(L"TopIndex") > 3; }));
  mouse::MoveAway();
  mouse::Release();
  EXPECT_EQ(GetCapture(), nullptr);
  const int top = ui.Int(L"TopIndex");
  MoveTo(kDownArrow);
  LetTimersRun();
  EXPECT_EQ(ui.Int(L"TopIndex"), top);
}

TEST_P(MouseTest, TheWheelScrollsTheFocusedControlWhereverThePointerIs) {
  AddMany(100, ListItemDefault);
  mouse::MoveTo(OnBareForm());
  mouse::Wheel(-1);
  EXPECT_EQ(ui.Int(L"TopIndex"), 1);
  EXPECT_EQ(form->Received(WM_MOUSEWHEEL), 1);

  Click(Item(1));
  mouse::Wheel(-1);
  // With the focus, one notch scrolls three items: 1, 4, 7. Before the click the form got the
  // message and the list stayed at 1.
  EXPECT_EQ(ui.Int(L"TopIndex"), 4);
  mouse::MoveTo(OnBareForm());
  mouse::Wheel(-1);
  EXPECT_EQ(ui.Int(L"TopIndex"), 7);
  EXPECT_EQ(form->Received(WM_MOUSEWHEEL), 1);
}

TEST_P(MouseTest, AnItemThatIsRemovedWhileItIsPressedIsNotClicked) {
  for (const char* event : {"MouseOver", "MouseDown", "Change"}) {
    const Point point = MiddleOf(Add(L"a", CheckDefault));
    // Each of these events comes before Click, so the item is gone by the time its Click would be
    // due.
    events.On(event, [&](const Event&) { items.Call(L"Clear"); });
    Click(point);
    events.On(event, {});
    EXPECT_EQ(items.Count(), 0) << event;
    EXPECT_EQ(events.Take({"Click"}), Lines{}) << event;
    EXPECT_FALSE(ui[L"HotItem"]) << event;
    mouse::MoveTo(OnBareForm());
  }
}

TEST_P(MouseTest, AnyHandlerMayClearTheItemsOrEndTheControlOrTheForm) {
  const std::function<void()> deeds[] = {[&] { items.Call(L"Clear"); }, [&] { CloseControl(); },
                                         [&] { form->Close(); }};
  for (const char* event : {"MouseOver", "MouseOut", "MouseMove", "MouseDown", "MouseUp", "DblClick",
                            "Change", "Click", "BeforeCollapse", "Collapse", "Scroll"}) {
    for (const auto& deed : deeds) {
      SCOPED_TRACE(event);
      // The deed of the round before may have closed the control or the form, so each round builds
      // both anew.
      SetUp();
      Add(L"option", OptionDefault);
      // With the rival checked, the click on the option has something to change.
      Add(L"rival", OptionDefault).Set(L"Checked", true);
      Add(L"branch", ListItemDefault).Set(L"Indent", 1);
      Add(L"leaf", ListItemDefault).Set(L"Indent", 2);
      // Makes the list too long for the control, so that the arrow has something to scroll.
      AddMany(15, ListItemDefault);
      // Worked out in advance, as the items and the control may be gone once the handler has run.
      const Point option = ToScreen(MiddleOf(Item(1))), expander = ToScreen(ExpanderOf(Item(3)));
      const Point arrow = ToScreen(kDownArrow);
      bool done = false;
      events.On(event, [&](const Event&) {
        // The flag is set before the deed runs, so events raised by the deed itself cannot start
        // it again.
        if (!std::exchange(done, true)) deed();
      });
      mouse::DoubleClick(option);
      // Each further step runs only if the event has not come yet: the expander brings the
      // collapse events, the arrow Scroll. After the deed a click could land on whatever lies
      // where the form was.
      if (!done) mouse::Click(expander);
      if (!done) mouse::Click(arrow);
      events.On(event, {});
      EXPECT_TRUE(done);
      // A control that ends in the middle of a press must not leave the mouse captured.
      EXPECT_EQ(GetCapture(), nullptr);
    }
  }
}

}  // namespace
}  // namespace vexo

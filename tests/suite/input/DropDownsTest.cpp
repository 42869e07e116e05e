/*
 * Drives the drop-down of a combo item with real mouse and keyboard input and watches both the
 * list's window and the events raised. The fixture builds a flat combo with three entries of equal
 * height, gives it the focus and clears the events, so each test starts with a closed list and no
 * history. ClickButton or F4 opens the list, ListWindow tells whether it is open, and Told takes
 * the relevant events out of the log. Later tests let the host offer its own window through
 * CustomDropDown, or remove things in the middle of an event.
 */
#include "framework/Error.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kRowHeight = 16;

// Null means that no list is open. The helpers below measure this window, so they need an open
// list.
HWND ListWindow() {
  const auto windows = VisibleWindows(L"KytVexoDropDown");
  return windows.empty() ? nullptr : windows.front();
}

Rect ListRect() { return WindowRect(ListWindow()); }
// Aims at the middle of a row counted from the top of what is visible, not from the first entry:
// row 1 lies 24 pixels down. The half row of slack absorbs the list's one-pixel border.
Point RowPoint(int row) { return ListRect().TopLeft() + Point(30, row * kRowHeight + kRowHeight / 2); }

Screenshot ListPixels() {
  Settle();
  return Screenshot::OfScreen(ListRect());
}

class DropDownsTest : public BothWaysTest {
 protected:
  // Also called from within tests that need a fresh control, after a removal or with other form
  // options, so it has to work more than once.
  void SetUp() override {
    BothWaysTest::SetUp();
    MakePlain();
    combo = Add(L"combo", ComboFlat, L"");
    AddEntries(1, 3);
    Focus();
    combo.Set(L"Selected", true);
    Paint();
    events.Clear();
  }

  void AddEntries(int first, int last, VexoItemType type = ListItemFullRow) {
    for (int i = first; i <= last; ++i)
      AddSub(combo, L"e" + std::to_wstring(i), type).Set(L"Height", kRowHeight);
  }
  void ClickButton() {
    const Rect item = RectOf(combo);
    Click({item.right - 10, item.Middle().y});
  }
  // A flat combo leaves the last row of its item free.
  Point UnderCell() { return ToScreen(RectOf(combo).Bottommost(1).TopLeft()); }
  // Takes the events out as it reads them, so a second call reports only what has happened since.
  Lines Told() { return events.Take({"BeforeDropDown", "CustomDropDown", "Change", "AfterDropDown"}); }

  ComPtr<host::Form> OfferHostForm() {
    const auto popup = Make<host::Form>(
        host::FormOptions{.Position = Rect::At({600, 500}, 90, 70), .Frame = host::Border::None});
    // Argument 1 of the event is where the host puts its own window. The handler holds a reference
    // to the popup, so the popup lives at least until the handler is replaced.
    events.On("CustomDropDown", [popup](const Event& event) { event.Set(1, popup); });
    return popup;
  }

  Object combo;
};
VEXO_BOTH_WAYS(DropDownsTest);

TEST_P(DropDownsTest, TheMouseOpensTheListAndChoosesWithoutTakingTheFocus) {
  const HWND focus = GetFocus();
  ClickButton();
  ASSERT_TRUE(ListWindow());
  EXPECT_EQ(Told(), (Lines{"BeforeDropDown(combo,False)", "CustomDropDown(combo,Nothing)"}));
  EXPECT_EQ(ListRect().TopLeft(), UnderCell());
  // Three rows and a border of one pixel above and below: 50 in all.
  EXPECT_EQ(ListRect().Height(), 3 * kRowHeight + 2);

  mouse::MoveTo(RowPoint(1));
  EXPECT_EQ(ListPixels().BoundsOf(GetSysColor(COLOR_HIGHLIGHT)).top, kRowHeight + 1);
  // Press and release are separate because the choice belongs to the release. While the button is
  // down there must be no event, and both focus and foreground stay where they were.
  mouse::Press();
  LetTimersRun();
  EXPECT_EQ(GetFocus(), focus);
  EXPECT_EQ(GetForegroundWindow(), form->Handle());
  EXPECT_EQ(Told(), Lines{});
  mouse::Release();
  EXPECT_EQ(Told(), (Lines{"Change(combo,Value)", "AfterDropDown(combo)"}));
  EXPECT_EQ(combo.Text(L"Value"), L"e2");
  EXPECT_FALSE(ListWindow());

  ClickButton();
  EXPECT_TRUE(ListWindow());
  // A click on the button of an open list must close it for good; closing on the press and opening
  // again on the release would fail here.
  ClickButton();
  EXPECT_FALSE(ListWindow());
}

TEST_P(DropDownsTest, ATapOnTheButtonOpensTheListAsASlowerClickDoes) {
  const Rect item = RectOf(combo);
  const Point button = ToScreen({item.right - 10, item.Middle().y});
  Lines told[2];
  for (const bool tap : {false, true}) {
    tap ? mouse::Tap(button) : mouse::Click(button);
    EXPECT_TRUE(ListWindow());
    keyboard::Press(VK_ESCAPE);
    // Indexed by the flag: 0 holds the slower click, 1 the tap. The size check below keeps two
    // equally empty logs from passing as a match.
    told[tap] = events.Take({"MouseDown", "BeforeDropDown", "Click", "MouseUp", "AfterDropDown"});
  }
  EXPECT_EQ(told[0].size(), 5u);
  EXPECT_EQ(told[1], told[0]);
}

// The button is clicked as soon as the pointer is there, before the tip's time has run out.
TEST_P(DropDownsTest, NoTipShowsOverTheOpenList) {
  combo.Set(L"ToolTipText", L"Pick one");
  Paint();
  const Rect item = RectOf(combo);
  const Point button{item.right - 10, item.Middle().y};
  // Resting the pointer one pixel beside the target first starts the tip's delay, so the tip is
  // pending when the list opens.
  MoveTo(button - Point{1, 0});
  Click(button);
  ASSERT_TRUE(ListWindow());
  const DWORD opened = GetTickCount();
  const auto tipShows = [] { return !VisibleWindows(TOOLTIPS_CLASSW).empty(); };
  // By then a tip that was on its way has come.
  EXPECT_TRUE(WaitUntil([&] { return tipShows() || GetTickCount() - opened > 2 * GetDoubleClickTime(); }));
  EXPECT_FALSE(tipShows());
  keyboard::Press(VK_ESCAPE);
  EXPECT_FALSE(ListWindow());
}

TEST_P(DropDownsTest, TheValueFollowsTheKeysAndStaysWhicheverKeyCloses) {
  // The arrow key changes the value at once, while the list is still open. Escape therefore does
  // not bring e2 back; it closes just as the other two keys do.
  for (const int closing : {VK_ESCAPE, VK_RETURN, VK_F4}) {
    combo.Set(L"Value", L"e2");
    keyboard::Press(VK_F4);
    keyboard::Press(VK_DOWN);
    EXPECT_EQ(combo.Text(L"Value"), L"e3");
    EXPECT_TRUE(ListWindow());
    keyboard::Press(closing);
    EXPECT_FALSE(ListWindow());
    EXPECT_EQ(combo.Text(L"Value"), L"e3");
  }
  EXPECT_EQ(events.Count("AfterDropDown"), 3);
}

TEST_P(DropDownsTest, NoKeyOpensTheListOfADisabledControl) {
  ui.Set(L"Enabled", false);
  keyboard::Press(VK_F4);
  keyboard::Press(VK_DOWN);
  EXPECT_FALSE(ListWindow());
  EXPECT_EQ(Told(), Lines{});
}

TEST_P(DropDownsTest, ALongListStartsAtTheValueAndScrollsByWheelAndBar) {
  AddEntries(4, 30);
  // Each run starts from e10 again, scrolls, and takes whatever entry has reached the top row, so
  // the result tells how far the list moved.
  const auto chooseFirstRowAfter = [&](const std::function<void()>& scroll) {
    combo.Set(L"Value", L"e10");
    keyboard::Press(VK_F4);
    EXPECT_EQ(ListRect().Height(), 8 * kRowHeight + 2);
    scroll();
    mouse::Click(RowPoint(0));
    return combo.Text(L"Value");
  };
  // Unscrolled, the value itself is on top. One notch of the wheel moves three rows, to e13, and
  // the upper end of the scroll bar moves back one, to e9.
  EXPECT_EQ(chooseFirstRowAfter([] {}), L"e10");
  EXPECT_EQ(chooseFirstRowAfter([] { mouse::Wheel(-1); }), L"e13");
  EXPECT_EQ(chooseFirstRowAfter([] { mouse::Click({ListRect().right - 6, ListRect().top + 6}); }), L"e9");
}

TEST_P(DropDownsTest, TheListWidensToTwiceItsCellAndGoesAboveWhenItMust) {
  Resize(140, 200);
  Paint();
  keyboard::Press(VK_F4);
  const Rect plain = ListRect();
  keyboard::Press(VK_F4);

  Item(L"e2").Set(L"Caption", std::wstring(80, L'W'));
  // Moves the form so far down that a list of the old height would end one pixel below the screen,
  // which just forces it to open upwards.
  const int down = GetSystemMetrics(SM_CYSCREEN) - plain.bottom + 1;
  const Rect frame = WindowRect(form->Handle()).Offset(0, down);
  MoveWindow(form->Handle(), frame.left, frame.top, frame.Width(), frame.Height(), TRUE);
  keyboard::Press(VK_F4);
  // The caption of 80 letters would need more room than this, so the width stops at its limit of
  // twice the plain list.
  EXPECT_EQ(ListRect().Width(), 2 * plain.Width());
  EXPECT_EQ(ListRect().bottom, ToScreen(RectOf(combo).TopLeft()).y);
}

TEST_P(DropDownsTest, TheListShowsTheEntriesAsTheyAreInTheFontAndImagesOfItsOwner) {
  AddImage(L"red", kRed);
  Item(L"e1").Set(L"Image", L"red");
  AddEntries(4, 5, OptionListItemDefault);
  const auto opened = [&] {
    events.Clear();
    keyboard::Press(VK_F4);
    const Screenshot pixels = ListPixels();
    // Opening a list and drawing its entries must raise neither Click nor Change, although the
    // entries are items like others.
    EXPECT_EQ(events.Take({"Click", "Change"}), Lines{});
    keyboard::Press(VK_F4);
    return pixels;
  };
  const Screenshot plain = opened();
  EXPECT_EQ(plain.Count(kRed), 16 * 16);

  Item(L"e4").Set(L"Checked", true);
  const Screenshot checked = opened();
  // Comparing two pictures isolates the mark that Checked adds. Its top divided by the row height
  // gives 3, the fourth row, which is e4.
  const Rect dot = checked.Difference(plain);
  EXPECT_FALSE(dot.IsEmpty());
  EXPECT_EQ(dot.top / kRowHeight, 3);

  ui[L"Font"].Set(L"Bold", true);
  EXPECT_NE(opened(), checked);
}

TEST_P(DropDownsTest, ItClosesWhenItsFormMovesOrAnotherTakesOverOrItsItemGoes) {
  const auto text = form->AddNative(L"EDIT", L"Text1", Rect::At({350, 300}, 80, 20));
  ComPtr<host::Form> other;
  // The removal has to come last, since it takes away the combo that the other causes need.
  const std::pair<const char*, std::function<void()>> causes[] = {
      {"moved", [&] { SetWindowPos(form->Handle(), nullptr, 60, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
      {"focus", [&] { text->Focus(); }},
      {"form",
       [&] {
         other = ShowForm({.Position = Rect::At({620, 100}, 100, 100)});
       }},
      {"removed", [&] { items.Call(L"Clear"); }},
  };
  for (const auto& [name, cause] : causes) {
    SCOPED_TRACE(name);
    // Lets go of the form left by an earlier cause and brings the main one to the front, so that
    // each round starts alike.
    other = nullptr;
    form->Show();
    const int windows = LiveWindows();
    ClickButton();
    ASSERT_TRUE(ListWindow());
    events.Clear();
    cause();
    EXPECT_TRUE(WaitUntil([] { return !ListWindow(); }));
    EXPECT_EQ(Told(), Lines{"AfterDropDown(combo)"});
    // The list's window must be destroyed and not just hidden. The extra one is the form that the
    // third cause opens.
    EXPECT_EQ(LiveWindows(), windows + (other ? 1 : 0));
    // Closing must not pull the focus back: it stays in the text box when that took it, and is not
    // there otherwise.
    EXPECT_EQ(GetFocus() == text->Handle(), name == std::string_view("focus"));
  }
}

TEST_P(DropDownsTest, TheHostMayCancelOrTakeAnythingAwayInAnyEvent) {
  events.On("BeforeDropDown", [](const Event& event) { event.Cancel(); });
  keyboard::Press(VK_F4);
  // A cancelled opening ends with that one event; no AfterDropDown follows, because nothing was
  // dropped down.
  EXPECT_EQ(Told(), Lines{"BeforeDropDown(combo,False)"});
  events.On("BeforeDropDown", {});

  const std::function<void()> removals[] = {[&] { items.Call(L"Clear"); }, [&] { CloseControl(); }};
  for (const std::string event : {"BeforeDropDown", "CustomDropDown", "Change", "AfterDropDown"}) {
    for (const auto& removal : removals) {
      SCOPED_TRACE(event);
      // The previous round removed the items or the whole control, so everything is built anew
      // before windows are counted.
      SetUp();
      const int windows = LiveWindows();
      events.On(event, [&](const Event&) { removal(); });
      keyboard::Press(VK_F4);
      // A removal in one of the first two events may leave no list. Otherwise choosing a row leads
      // on to Change and AfterDropDown, so each event gets its turn.
      if (ListWindow()) mouse::Click(RowPoint(0));
      EXPECT_EQ(events.Count(event), 1);
      // Not an equality, since closing the control may take windows of its own with it.
      EXPECT_LE(LiveWindows(), windows);
      events.On(event, {});
    }
  }
}

TEST_P(DropDownsTest, AWindowOfTheHostHangsUnderTheCellUntilItLosesTheForeground) {
  const auto popup = OfferHostForm();
  keyboard::Press(VK_F4);
  LetTimersRun();
  ASSERT_TRUE(IsWindowVisible(popup->Handle()));
  EXPECT_EQ(WindowRect(popup->Handle()).TopLeft(), UnderCell());
  EXPECT_EQ(events.Count("AfterDropDown"), 0);

  // Bringing the main form to the front takes the foreground from the popup, which must then be
  // closed and reported exactly once.
  form->Show();
  EXPECT_TRUE(WaitUntil([&] { return !popup->Handle(); }));
  EXPECT_EQ(events.Count("AfterDropDown"), 1);
}

TEST_P(DropDownsTest, AWindowThatWillNotShowModelesslyIsShownModally) {
  const auto popup = Make<host::Form>(host::FormOptions{.Frame = host::Border::None});
  const auto modalOnly = Make<host::ScriptObject>();
  modalOnly->AddVariable(L"hWnd", HandleToLong(popup->Handle()));
  modalOnly->AddMethod(L"Show", [&](const auto& arguments) {
    // Refuses a call without arguments, as a form that can only be modal does. The control has to
    // try again with arguments, and that call blocks until the popup is hidden by the step below.
    if (arguments.empty()) throw Error(errInvalidCall);
    popup->ShowModal(form->Handle());
  });
  events.On("CustomDropDown", [&](const Event& event) { event.Set(1, modalOnly); });
  const auto shown = [&] { return IsWindowVisible(popup->Handle()); };
  RunModal([&] { ClickButton(); }, {{shown, [&] { ShowWindow(popup->Handle(), SW_HIDE); }}});

  events.On("CustomDropDown", {});
  ClickButton();
  EXPECT_EQ(events.Count("AfterDropDown"), 1);
  // After the modal window has gone and the handler with it, the same button opens the ordinary
  // list, so no state is left over.
  EXPECT_TRUE(ListWindow());
}

// The system's windows count in 16 bits: a cell stretched far beyond the screen stretches no list so.
TEST_P(DropDownsTest, AListKeepsWithinReachOfTheScreenWhenItsCellDoesNot) {
  // WithinWindowReach returns a rectangle unchanged when it already lies within reach, so equality
  // is the test.
  const auto inReach = [](const Rect& list) { return modAPI::WithinWindowReach(list) == list; };
  for (const wchar_t* space : {L"OuterSpaceLeft", L"OuterSpaceRight", L"OuterSpaceTop"}) {
    SCOPED_TRACE(space);
    ui.Set(space, -100'000'000);
    Paint();
    keyboard::Press(VK_F4);
    ASSERT_TRUE(ListWindow());
    EXPECT_TRUE(inReach(ListRect()));
    keyboard::Press(VK_ESCAPE);

    // The same stretched cell again, now with a window of the host, which has to be placed within
    // the same bounds.
    const auto popup = OfferHostForm();
    keyboard::Press(VK_F4);
    LetTimersRun();
    EXPECT_TRUE(inReach(WindowRect(popup->Handle())));
    form->Show();
    EXPECT_TRUE(WaitUntil([&] { return !popup->Handle(); }));
    events.On("CustomDropDown", {});
    ui.Set(space, 0);
  }
  Paint();
  keyboard::Press(VK_F4);
  EXPECT_EQ(ListRect().TopLeft(), UnderCell());
}

TEST_P(DropDownsTest, ABrowseButtonOnlyRaisesItsEvent) {
  combo.Set(L"ItemType", ListItemBrowse);
  keyboard::Press(VK_F4);
  // A browse button has nothing to drop down, so neither of the drop-down events may appear beside
  // its own.
  EXPECT_EQ(events.Take({"Browse", "BeforeDropDown", "AfterDropDown"}), Lines{"Browse(combo)"});
}

TEST_P(DropDownsTest, AChoiceOutlastsTheEditorOfAnEditableCombo) {
  combo.Set(L"ItemType", ComboEditFlat);
  Click(combo);
  keyboard::Type(L"typed");
  ClickButton();
  ASSERT_TRUE(ListWindow());
  mouse::Click(RowPoint(2));
  // The choice has replaced the typed text in an editor that is still open. End puts the caret
  // behind "e3", so the next character gives "e3!", which has to be kept when the focus leaves.
  keyboard::Press(VK_END);
  keyboard::Type(L"!");
  form->AddNative(L"EDIT", L"Text1", Rect::At({350, 300}, 80, 20))->Focus();
  EXPECT_EQ(combo.Text(L"Value"), L"e3!");
}

TEST_P(DropDownsTest, TheOwnerKeepsTheKeysAfterAnEntryIsChosenByRestingOnIt) {
  // With this set, resting the pointer on an entry chooses it without a click, and the list closes
  // by itself.
  Item(L"e2").Set(L"HotTrackSelect", true);
  keyboard::Press(VK_F4);
  mouse::MoveTo(RowPoint(1));
  ASSERT_TRUE(WaitUntil([] { return !ListWindow(); }));
  // The pointer still lies where the list was, but the key must reach the combo, which steps from
  // e2 to e3.
  keyboard::Press(VK_RIGHT);
  EXPECT_EQ(combo.Text(L"Value"), L"e3");
}

TEST_P(DropDownsTest, AListLiesUnderItsCellInTwipsTooAndGoesWhenAnotherOpens) {
  // Set before SetUp, which builds the form from these options.
  formOptions.Scale = host::Units::Twips;
  SetUp();
  const auto neighbour = AddControl(L"Vexo2", Rect::At({23, 250}, 300, 100));
  events.Watch(*neighbour.Get(), "2:");
  const Object theirs = neighbour->Automation()[L"VexoItems"].Call(L"Add", 0, L"theirs", L"", ComboFlat);
  AddSub(theirs, L"entry", ListItemFullRow);
  ClickButton();
  ASSERT_TRUE(ListWindow());
  EXPECT_EQ(ListRect().TopLeft(), UnderCell());

  events.Clear();
  // Top is in twips, and 15 of them make a pixel at 96 dpi; 8 more pixels lead into the item. x =
  // 285 falls on the button near the right edge of a control 300 wide.
  mouse::Click(neighbour->ToScreen({285, theirs.Int(L"Top") / 15 + 8}));
  // Two events mean that the first list closed and the second opened; a third would show that the
  // new list had closed again.
  EXPECT_EQ(events.Only({"AfterDropDown", "2:BeforeDropDown", "2:AfterDropDown"}).size(), 2u);
  EXPECT_TRUE(events.Has("AfterDropDown(combo)"));
  ASSERT_EQ(VisibleWindows(L"KytVexoDropDown").size(), 1u);
  EXPECT_GT(ListRect().top, neighbour->ToScreen({}).y);
}

}  // namespace
}  // namespace vexo

// The scroll bar in its styles, the wheel, and bringing an item into view.

#include "tests/suite/Canvas.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

// Ten rows of 40 fit the control.
class ScrollingTest : public BothWaysTest {
 protected:
  // Forty rows of 20 in a control 200 high make pages of ten, so the last full page starts at 31.
  void SetUp() override {
    BothWaysTest::SetUp();
    MakePlain();
    AddMany(40, ListItemFullRow);
    for (const Object& item : items.Each()) item.Set(L"Height", 20).Set(L"Width", 30);
    Settle();
  }

  int TopIndex() const { return ui.Int(L"TopIndex"); }
  // The control is 300 wide, so this is inside a bar at its right edge.
  static Point OnBar(int y) { return {292, y}; }

  // The height of an arrow button. The tests also take it for the thickness of the bar.
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
};
VEXO_BOTH_WAYS(ScrollingTest);

// Row 2 is hidden, so the lower arrow goes from 1 to 3. The track pages by ten, to 13 and back to
// 3, and the upper arrow passes over row 2 again to 1. Four clicks give four Scroll events, and
// none reaches the host as a Click.
TEST_P(ScrollingTest, ArrowsStepOverHiddenItemsAndTheTrackPages) {
  Item(2).Set(L"Visibility", viHide);
  Click(OnBar(195));
  EXPECT_EQ(TopIndex(), 3);
  Click(OnBar(170));
  EXPECT_EQ(TopIndex(), 13);
  Click(OnBar(arrow + 3));
  EXPECT_EQ(TopIndex(), 3);
  Click(OnBar(5));
  EXPECT_EQ(TopIndex(), 1);
  EXPECT_EQ(events.Count("Scroll"), 4);
  EXPECT_EQ(events.Count("Click"), 0);
}

TEST_P(ScrollingTest, AHeldArrowRepeatsUntilThePointerLeavesIt) {
  MoveTo(OnBar(195));
  mouse::Press();
  // One press makes one step, to 2, so 4 is reached only by repeating.
  ASSERT_TRUE(WaitUntil([&] { return TopIndex() >= 4; }));
  MoveTo(Point{100, 100});
  // Read after the pointer has left: the repeat must pause there, yet go on when the pointer
  // returns with the button still down.
  const int paused = TopIndex();
  LetTimersRun();
  EXPECT_EQ(TopIndex(), paused);
  MoveTo(OnBar(195));
  EXPECT_TRUE(WaitUntil([&] { return TopIndex() > paused; }));
  mouse::Release();
  const int released = TopIndex();
  LetTimersRun();
  EXPECT_EQ(TopIndex(), released);
}

TEST_P(ScrollingTest, TheThumbIsDraggedAlsoBesideTheControlAndSnapsBackFarAway) {
  // Ten pixels below the upper arrow, which is on the thumb while the first row is on top.
  const int start = arrow + 10;
  // Ten of forty rows are in view, so the thumb fills a quarter of the track and can travel the
  // other three. With an arrow of 17 the track is 166 and the travel 124; half of it passes 15 of
  // the 30 possible steps, from 1 to 16.
  const int travel = (200 - 2 * arrow) * 3 / 4;
  MoveTo(OnBar(start));
  mouse::Press();
  // Ten pixels to the right of the control the drag still follows the pointer.
  MoveTo(Point{310, start + travel / 2 + 2});
  EXPECT_EQ(TopIndex(), 16);
  // Far to the left, the thumb returns to where the drag began, but the drag is not over: back on
  // the bar it goes on, to the last page.
  MoveTo(Point{150, start + travel / 2});
  EXPECT_EQ(TopIndex(), 1);
  MoveTo(OnBar(199));
  mouse::Release();
  EXPECT_EQ(TopIndex(), 31);
}

TEST_P(ScrollingTest, EachStyleTakesItsRoomAndScrollsInBothOrientations) {
  const int pager = arrow - 3;
  for (const bool vertical : {true, false}) {
    ui.Set(L"Orientation", vertical ? orVertical : orHorizontal);
    for (int style = sbNone; style < sbPagerAuto; ++style) {
      SCOPED_TRACE(testing::Message() << "style " << style << (vertical ? " vertical" : " horizontal"));
      ui.Set(L"ScrollBarStyle", style).Set(L"TopIndex", 1);
      // The first item is painted red so that its bounds in the picture show how much room the bar
      // leaves.
      Item(1).Set(L"AreaBackColor", RGB(255, 0, 0));
      const Rect first = Capture().BoundsOf(RGB(255, 0, 0));
      // The pagers take no room here: with the first item on top there is no button before it.
      const int bar = style >= sbNormal && style <= sbFlatInvert ? arrow : 0;
      EXPECT_EQ(first, (vertical ? Rect{0, 0, 300 - bar, 20} : Rect{0, 0, 30, 200 - bar}));

      // This corner lies in the far arrow or pager button in both orientations, so one click
      // serves for all and moves by one item.
      Click(Point{294, 194});
      EXPECT_EQ(TopIndex(), style == sbNone ? 1 : 2);
      const Object top = Item(TopIndex());
      Settle();
      // Once scrolled, a pager has a button at the start as well, which pushes the top item down
      // or to the right by its size.
      EXPECT_EQ(top.Int(vertical ? L"Top" : L"Left"), style >= sbPager3D ? pager : 0);
    }
  }
}

// The button at the start takes room, so nine rows fit and the last top row is 32, not 31. At the
// end the lower button is gone and row 40 is seen in its full height of 20.
TEST_P(ScrollingTest, TheAutomaticPagerScrollsUnderARestingPointerAndLosesItsButtonAtTheEnd) {
  ui.Set(L"ScrollBarStyle", sbPagerAuto).Set(L"TopIndex", 28);
  Item(40).Set(L"AreaBackColor", RGB(255, 0, 0));
  Settle();
  MoveTo(Point{150, 195});
  EXPECT_TRUE(WaitUntil([&] { return TopIndex() == 32; }));
  EXPECT_EQ(Capture().BoundsOf(RGB(255, 0, 0)).Height(), 20);
}

TEST_P(ScrollingTest, TheAutomaticPagersButtonIsSunkenUnderThePointerAndPushedWhileHeld) {
  ui.Set(L"ScrollBarStyle", sbPagerAuto);
  const Rect button{0, 200 - (arrow - 3), 300, 200};
  // Draws with the system's own functions what the button should look like, to be compared pixel
  // by pixel.
  const auto drawn = [&](UINT pushed) {
    Canvas canvas(button.Width(), button.Height());
    RECT box = canvas.Bounds().Native();
    DrawFrameControl(canvas, &box, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_FLAT | pushed);
    DrawEdge(canvas, &box, BDR_SUNKENOUTER, BF_RECT);
    return Screenshot(canvas, canvas.Bounds());
  };
  const auto shown = [&] { return Capture().Crop(button); };

  Settle();
  MoveTo(Point{150, 195});
  const Screenshot hovered = shown();
  EXPECT_EQ(hovered, drawn(0));
  mouse::Press();
  const Screenshot held = shown();
  EXPECT_EQ(held, drawn(DFCS_PUSHED));
  EXPECT_NE(held, hovered);
  // The button spans the whole width, so the pointer is still on it and it stays pushed.
  MoveTo(Point{20, 197});
  EXPECT_EQ(shown(), held);
  mouse::Release();
  EXPECT_EQ(shown(), hovered);
  EXPECT_GT(TopIndex(), 1);
}

TEST_P(ScrollingTest, AnInvertingArrowShowsHoverAndPressAndADisabledBarHasNoThumb) {
  ui.Set(L"ScrollBarStyle", sbFlatInvert);
  // Near the corner of the upper arrow button, away from its glyph, so the pixel shows the
  // button's background.
  const Point corner{297, 2};
  const Point thumb = OnBar(arrow + 10);
  EXPECT_EQ(Capture().At(corner), GetSysColor(COLOR_BTNFACE));
  MoveTo(OnBar(8));
  EXPECT_EQ(Capture().At(corner), GetSysColor(COLOR_BTNSHADOW));
  mouse::Press();
  EXPECT_EQ(Capture().At(corner), RGB(0, 0, 0));
  mouse::Release();
  MoveTo(thumb);
  EXPECT_EQ(Capture().At(corner), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(Capture().At(thumb), GetSysColor(COLOR_BTNSHADOW));

  // The pointer still rests where the thumb was. The strip searched lies between the two arrows,
  // so their colours do not count.
  ui.Set(L"Enabled", false);
  EXPECT_EQ(Capture().Count(GetSysColor(COLOR_BTNSHADOW), {285, arrow, 300, 200 - arrow}), 0);
}

TEST_P(ScrollingTest, TheWheelScrollsByTheSystemsLinesOrByAPage) {
  UINT lines = 0;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  // The setting is changed without a broadcast, so the form is told directly.
  const auto setLines = [&](UINT count) {
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, count, nullptr, 0);
    SendMessageW(form->Handle(), WM_SETTINGCHANGE, SPI_SETWHEELSCROLLLINES, 0);
  };
  Focus();
  MoveTo(Point{100, 100});
  setLines(3);
  mouse::Wheel(-1);
  EXPECT_EQ(TopIndex(), 4);
  setLines(WHEEL_PAGESCROLL);
  mouse::Wheel(-1);
  EXPECT_EQ(TopIndex(), 14);
  mouse::Wheel(1);
  EXPECT_EQ(TopIndex(), 4);
  // The setting belongs to the whole system and must be put back. The checks above do not end the
  // test when they fail, so this line is reached.
  setLines(lines);
}

// At 300 high the item never fits the 200 of the control. It is brought to the top, and one step
// must still lead past it.
TEST_P(ScrollingTest, AnItemTallerThanThePageCanBeReachedAndLeft) {
  Item(20).Set(L"Height", 300).Call(L"EnsureVisible");
  EXPECT_EQ(TopIndex(), 20);
  Settle();
  Click(OnBar(195));
  EXPECT_EQ(TopIndex(), 21);
}

TEST_P(ScrollingTest, EnsureVisibleExpandsTheAncestorsUnlessTheHostRefuses) {
  // Indents 0, 1 and 2 make item 30 the parent of 31, and 31 the parent of 32.
  Item(31).Set(L"Indent", 1);
  const Object leaf = Item(32).Set(L"Indent", 2);
  Item(31).Set(L"Expanded", false);
  Item(30).Set(L"Expanded", false);
  events.Clear();
  // Sets the event's argument that refuses. The item then stays hidden, and nothing may scroll
  // towards it.
  events.On("BeforeExpand", [](const Event& event) { event.Set(1, true); });
  leaf.Call(L"EnsureVisible");
  EXPECT_EQ(events.Take({"Expand", "Scroll"}), Lines{});

  events.ForgetHandlers();
  leaf.Call(L"EnsureVisible");
  // The inner ancestor opens first, and a single Scroll follows at the end. Rows 23 to 32 make the
  // page of ten, with the item as its last.
  EXPECT_EQ(events.Take({"Expand", "Scroll"}), (Lines{"Expand(i31)", "Expand(i30)", "Scroll()"}));
  EXPECT_EQ(TopIndex(), 23);
}

TEST_P(ScrollingTest, EnsureVisibleReachesAWideItemOfARow) {
  ui.Set(L"Orientation", orHorizontal);
  for (int index = 25; index <= 30; ++index) Item(index).Set(L"Width", 140);
  Item(30).Call(L"EnsureVisible");
  // Two items of 140 fit into 300 and three do not, so 29 comes first.
  EXPECT_EQ(TopIndex(), 29);
}

// The control is closed from inside its own Scroll event while the button is held. A repeat that
// outlived it would raise the count above 2.
TEST_P(ScrollingTest, ClosingTheControlEndsTheRepeat) {
  events.On("Scroll", [&](const Event&) {
    if (events.Count("Scroll") == 2) CloseControl();
  });
  MoveTo(OnBar(195));
  mouse::Press();
  ASSERT_TRUE(WaitUntil([&] { return events.Count("Scroll") >= 2; }));
  LetTimersRun();
  EXPECT_EQ(events.Count("Scroll"), 2);
}

}  // namespace
}  // namespace vexo

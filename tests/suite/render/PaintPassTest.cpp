// The paint of the whole control: background, frame, tree lines, grip, and what every paint must keep to.

#include "framework/Text.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// The tests give the control other colours than this, so a pixel of it inside the control shows
// that nothing was painted there.
constexpr COLORREF kFormColor = RGB(0, 200, 0);

// The tests run on a windowed and on a windowless control, and GetParam() is true for the
// windowless one. They set properties, capture what is on the screen and look for pixels of known
// colours.
class PaintPassTest : public BothWaysTest {
 protected:
  // This runs before googletest calls SetUp. A test that alters formOptions later has to call
  // Reopen() for the change to count.
  PaintPassTest() { formOptions.BackColor = kFormColor; }

  // Items whose paint changes them or their layout, and more than fit.
  void AddRestlessItems() {
    AddImage(L"image", kRed);
    Add(L"label", MiscLabel, L"A label that is long enough to be wrapped onto several lines of this control");
    for (const VexoItemType type :
         {PanelSpring, PanelCaps, PanelDate, PanelDescription, MenuSeparator, TabFlat, Progress,
          GroupHeaderObject, PropertyGroup, PropertyCombo, ComboFlat, ViewBarDefault, ToolMixed}) {
      Add(std::to_wstring(type) + L"k", type).Set(L"Image", L"image");
    }
  }

  void AddTree(std::initializer_list<int> indents) {
    for (const int indent : indents) {
      // The fixed height puts item n, counted from 1, at 20 * (n - 1) to 20 * n in a plain
      // control, and the tests take their positions from that.
      Object(items.Call(L"Add", 0, L"", L"x", ListItemDefault)).Set(L"Indent", indent).Set(L"Height", 20);
    }
  }

  // Looks at a single column of pixels, from top up to but without bottom. One pixel in the shadow
  // colour is enough, so a dotted line counts as well.
  bool HasTreeLine(int x, int top, int bottom) {
    return Capture().Count(GetSysColor(COLOR_BTNSHADOW), {x, top, x + 1, bottom}) > 0;
  }
};
VEXO_BOTH_WAYS(PaintPassTest);

class PaintPassWindowlessTest : public ControlTest {};

TEST_P(PaintPassTest, BackgroundAndBorderStayInsideTheOuterSpaces) {
  ui.Set(L"CaptionStyle", csNone).Set(L"BackColor", kRed).Set(L"BorderColor", kBlue);
  ui.Set(L"OuterSpaceLeft", 4)
      .Set(L"OuterSpaceTop", 5)
      .Set(L"OuterSpaceRight", 6)
      .Set(L"OuterSpaceBottom", 7);
  // The control is 300 by 200, so the frame ends at 300 - 6 = 294 and 200 - 7 = 193. The border is
  // 2 thick, which leaves {6, 7, 292, 191} for the background.
  const Rect frame{4, 5, 294, 193};
  const Rect inside = frame.Inset(2);
  EXPECT_EQ(Capture().BoundsOf(kBlue), frame);
  EXPECT_EQ(Capture().BoundsOf(kRed), inside);
  EXPECT_EQ(Capture().At(0, 0), kFormColor);

  const int area = inside.Width() * inside.Height();
  ui.Set(L"BackStyle", bkSemiTransparent);
  // Half of the pixels are painted in full and the others left alone: 26312 of 286 * 184 = 52624.
  EXPECT_EQ(Capture().Count(kRed), area / 2);
  ui.Set(L"BackStyle", bkTransparent);
  EXPECT_EQ(Capture().Count(kFormColor, inside), area);
}

TEST_P(PaintPassTest, AFramedCaptionBreaksTheBorderWhereItIsAligned) {
  ui.Set(L"CaptionStyle", csFrame)
      .Set(L"BorderStyle", bsSingleLine)
      .Set(L"BorderColor", kBlue)
      .Set(L"Caption", L"Title");
  // Where the caption interrupts the top line of a control 300 wide: 12 from the left, in the
  // middle, or 12 from the right.
  const std::pair<AlignmentConstants, int> gaps[] = {
      {alLeftJustify, 12}, {alCenter, 150}, {alRightJustify, 288}};
  for (const auto& [alignment, gap] : gaps) {
    ui.Set(L"CaptionAlignment", alignment);
    const Screenshot shot = Capture();
    // The line lies lower than the control's top edge. Its row is read from the picture, so the
    // test needs no font height.
    const int y = shot.BoundsOf(kBlue).top;
    EXPECT_GT(y, 0);
    // With alCenter, for example, the line must be missing at 150 and present at 12 and 288.
    for (const auto& [other, x] : gaps)
      EXPECT_EQ(shot.At(x, y) == kBlue, x != gap) << alignment << " at " << x;
  }
}

TEST_P(PaintPassTest, ComesToRestAndRepaintsAnyPartAsItWasWithoutLeaks) {
  AddRestlessItems();
  for (const auto orientation : {orVertical, orHorizontal}) {
    for (const auto style : {sbNormal, sbPagerFlat}) {
      for (const auto back : {bkOpaque, bkSemiTransparent, bkTransparent}) {
        SCOPED_TRACE(testing::Message() << orientation << " " << style << " " << back);
        ui.Set(L"Orientation", orientation)
            .Set(L"ScrollBarStyle", style)
            .Set(L"BackStyle", back)
            .Set(L"TopIndex", 2);
        const Screenshot whole = Capture();  // fails when the paints never end
        // Both counts are taken after a complete paint, so whatever the first paint creates and
        // keeps is not mistaken for a leak.
        const int objects = LiveGdiObjects();
        const int paints = events.Count("Paint");

        // A windowless control has no window of its own to invalidate, so the form's surface is
        // invalidated in its place.
        const HWND window = GetParam() ? form->Surface() : site->Handle();
        const RECT part{51, 43, 180, 121};
        // TRUE has the background erased too, so a pixel that the partial paint fails to restore
        // shows up as a difference.
        InvalidateRect(window, &part, TRUE);
        EXPECT_EQ(Capture().Difference(whole), Rect{});
        // Exactly one more paint: one that altered an item or its layout again would ask for
        // another.
        EXPECT_EQ(events.Count("Paint"), paints + 1);
        EXPECT_EQ(LiveGdiObjects(), objects);
      }
    }
  }
}

TEST_P(PaintPassTest, DrawsNothingOutsideTheControl) {
  AddRestlessItems();
  // Negative spaces push the contents and the background past the control's edges, where only
  // clipping can stop them.
  ui.Set(L"InnerSpaceLeft", -40).Set(L"OuterSpaceTop", -30).Set(L"OuterSpaceRight", -30);
  Paint();
  const Screenshot shot = form->Capture();
  const Rect control = site->Position();
  const int outside = shot.Bounds().Width() * shot.Bounds().Height() - control.Width() * control.Height();
  // Pixels of the form's colour may also show inside the control, so these are subtracted. What
  // remains must be the whole area around it.
  EXPECT_EQ(shot.Count(kFormColor) - shot.Count(kFormColor, control), outside);
}

TEST_P(PaintPassTest, DrawsInDesignModeAndNotWhileRedrawIsOff) {
  formOptions.DesignMode = true;
  Reopen();
  MakePlain();
  Add(L"row", ListItemDefault).Set(L"AreaBackColor", kRed).Set(L"Height", 20);
  EXPECT_EQ(Capture().BoundsOf(kRed), (Rect{0, 0, 300, 20}));

  formOptions.DesignMode = false;
  Reopen();
  ui.Set(L"BackColor", kRed).Set(L"Redraw", false);
  events.Clear();
  Paint();
  EXPECT_EQ(Capture().Count(kRed), 0);
  // The event still comes while Redraw is off; only the drawing is left out.
  EXPECT_GT(events.Count("Paint"), 0);
  ui.Set(L"Redraw", true);
  EXPECT_GT(Capture().Count(kRed), 0);
}

TEST_P(PaintPassTest, TreeLinesJoinChildrenAndContinueOnlyTheLevelsStillOpen) {
  MakePlain();
  Resize(300, 60);
  // Three of the six rows fit into the height of 60, so the lines of the third depend on items
  // that are out of view.
  AddTree({0, 1, 2, 2, 2, 1});
  // Levels are 16 wide with the line in the middle: x is 8 for the first and 24 for the second.
  // This piece leads from the root down to its child in row 20 to 40.
  EXPECT_TRUE(HasTreeLine(8, 20, 30));
  // The sixth item is the next child of the root, so the first level's line runs on past the third
  // item.
  EXPECT_TRUE(HasTreeLine(8, 50, 60));
  // The fourth item is a sibling of the third, so this line continues too.
  EXPECT_TRUE(HasTreeLine(24, 52, 60));

  // The next item of the first level now belongs to another root.
  Item(5).Set(L"Indent", 0);
  EXPECT_FALSE(HasTreeLine(8, 50, 60));

  ui.Set(L"ShowTreeLines", false);
  EXPECT_FALSE(HasTreeLine(8, 0, 60));
}

TEST_P(PaintPassTest, SurvivesAbsurdIndents) {
  MakePlain();
  AddTree({INT_MIN, 50, -1, 1, 50, 0, 1, 2, 3, 4, 5, 6});
  Item(5).Set(L"ParentItem", Item(2));
  ui.Set(L"PlusMinusStyle", pmButtonFlat);
  // With INT_MAX, even an indent of 2 multiplied by the size no longer fits into an int.
  for (const int size : {0, 15, INT_MAX}) {
    ui.Set(L"IndentSize", size);
    // The first row is 20 high, so the second still starts at 20 whatever the indents are.
    EXPECT_EQ(RectOf(Item(2)).top, 20);
  }
}

TEST_P(PaintPassTest, AFlatTabStripIsClosedToTheEdge) {
  MakePlain();
  Resize(300, 30);
  ui.Set(L"Orientation", orHorizontal).Set(L"BorderColor", kBlue);
  const Object tab = Add(L"tab", TabFlat);
  // The last pixel of a strip of 300 by 30. The inverted tab has the line at the top instead.
  EXPECT_EQ(Capture().At(299, 29), kBlue);
  tab.Set(L"ItemType", TabFlatInvert);
  EXPECT_EQ(Capture().At(299, 0), kBlue);
  EXPECT_NE(Capture().At(299, 29), kBlue);
}

TEST_P(PaintPassTest, OnlyAStatusBarAtTheBottomOfASizableFormHasAGrip) {
  formOptions.Frame = host::Border::Sizable;
  Reopen();
  MakePlain();
  ui.Set(L"Orientation", orHorizontal).Set(L"BackColor", kRed);
  Add(L"text", PanelText);
  const Object room = Add(L"grip", PanelSizeGripPlaceHolder);
  Resize(300, 24);
  // Until the control is aligned to the bottom, the placeholder stays hidden and the corner keeps
  // the plain background.
  EXPECT_EQ(room.Int(L"Visibility"), viHide);
  EXPECT_EQ(Capture().At(295, 20), kRed);

  site->SetAlignment(host::Align::Bottom);
  const Screenshot shot = Capture();
  const Rect grip = shot.Bounds().Rightmost(13).Bottommost(13);
  EXPECT_EQ(room.Int(L"Visibility"), viVisible);
  // The grip covers the background of its whole 13 by 13 square, and its strokes are in the shadow
  // colour.
  EXPECT_EQ(shot.Count(kRed, grip), 0);
  EXPECT_GT(shot.Count(GetSysColor(COLOR_BTNSHADOW), grip), 0);
}

TEST_P(PaintPassTest, AHandlerThatRunsDuringAPaintMayClearOrClose) {
  for (const bool close : {false, true}) {
    Reopen();
    Add(L"date", PanelDate);
    AddMany(5, ListItemDefault);
    // The paint brings the date's caption up to date, which raises this event in the middle of it.
    // The cast gives both branches the type void.
    events.On("Change",
              [&](const Event&) { close ? CloseControl() : static_cast<void>(items.Call(L"Clear")); });
    Paint();
    Settle();
    EXPECT_TRUE(events.Has("Change(date,Caption)"));
    if (!close) {
      EXPECT_EQ(items.Count(), 0);
    }
    // The handler refers to `close`, which ends with this round, so it must not be called
    // afterwards.
    events.ForgetHandlers();
  }
}

// Each step leaves a paint asked for and not yet made, which some of them then throw away.
TEST_P(PaintPassTest, ChangesWithRedrawOnEndAsAFillWithRedrawOff) {
  const auto fill = [&](int first, int last) {
    for (int index = first; index <= last; ++index) Add(L"i" + std::to_wstring(index), ListItemDefault);
  };
  const bool windowless = GetParam();
  fill(1, 30);
  ui.Set(L"TopIndex", 3);
  Resize(250, 150);
  fill(31, 40);
  site->SetVisible(false);
  Paint();
  fill(41, 50);
  site->SetVisible(true);
  fill(51, 60);
  // Changes a windowed control into a windowless one or the reverse, with items and scroll
  // position in place.
  site->SetWindowless(!windowless);
  fill(61, 70);
  ui.Set(L"TopIndex", 20);
  const Screenshot changed = Capture();

  // The second control gets the same 70 items, size and top index while Redraw is off, so the two
  // pictures have to match although the steps differ.
  Reopen();
  ui.Set(L"Redraw", false);
  fill(1, 70);
  ui.Set(L"TopIndex", 20);
  Resize(250, 150);
  site->SetWindowless(!windowless);
  ui.Set(L"Redraw", true);
  EXPECT_EQ(Capture().Difference(changed), Rect{});
}

TEST_F(PaintPassWindowlessTest, AsksOnceForAPaintOfManyChanges) {
  // A request still waiting from the start would swallow the one that is counted below.
  Settle();
  const int before = site->Invalidations();
  AddMany(100, ListItemDefault);
  ui.Set(L"TopIndex", 5);
  EXPECT_EQ(site->Invalidations(), before + 1);
  // The first request is used up by this paint, so the next change has to ask again.
  Capture();
  ui.Set(L"TopIndex", 6);
  EXPECT_EQ(site->Invalidations(), before + 2);
}

// A windowed control far larger than the form, whose far corner alone is in view.
class HugeWindowTest : public ControlTest {
 protected:
  static constexpr int kSide = 30'000;
  // This is {29700, 29800, 30000, 30000} in the control's own coordinates.
  static constexpr Rect kShown = Rect::At({kSide - 300, kSide - 200}, 300, 200);

  HugeWindowTest() {
    controlOptions.Windowless = false;
    // The position is (-29700, -29800), which puts the far corner at (300, 200) on the form and
    // only kShown in view.
    controlOptions.Position = Rect::At({300 - kSide, 200 - kSide}, kSide, kSide);
  }

  // After the whole window was invalid, which is far more than the screen.
  Screenshot Painted() {
    InvalidateRect(site->Handle(), nullptr, TRUE);
    UpdateWindow(site->Handle());
    return Screenshot::OfWindow(site->Handle(), kShown);
  }

  // Into a bitmap of the shown size that lies over the corner.
  Screenshot Printed() {
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const UniqueBitmap bitmap(CreateBitmap(kShown.Width(), kShown.Height(), 1, 32, nullptr));
    // Locals are destroyed in reverse order: first the selection, then the bitmap, then the
    // context.
    const Selected selected(dc.get(), bitmap.get());
    // Moves the control's point (29700, 29800) to the bitmap's (0, 0).
    SetViewportOrgEx(dc.get(), -kShown.left, -kShown.top, nullptr);
    SendMessageW(site->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
    return {dc.get(), kShown};
  }
};

TEST_F(HugeWindowTest, PaintsAndPrintsItsFarCorner) {
  ui.Set(L"CaptionStyle", csNone)
      .Set(L"BorderStyle", bsSingleLine)
      .Set(L"BorderColor", kBlue)
      .Set(L"BackColor", kRed);
  for (const auto& [how, shot] : {std::pair("painted", Painted()), std::pair("printed", Printed())}) {
    SCOPED_TRACE(how);
    const Rect inside{0, 0, 299, 199};
    EXPECT_EQ(shot.BoundsOf(kBlue), (Rect{0, 0, 300, 200})) << "the border on the right and bottom edges";
    // One column of 200 and one row of 300 share the corner pixel, which makes 499.
    EXPECT_EQ(shot.Count(kBlue), 300 + 200 - 1);
    EXPECT_EQ(shot.Count(kRed, inside), inside.Width() * inside.Height());
  }
}

TEST_F(HugeWindowTest, KeepsACanvasOfThePartInViewOnlyWhileShown) {
  // The difference of two multisets. `all` is a copy, and each match erases one entry only, so
  // bitmaps of equal size are counted singly.
  const auto without = [](auto all, const auto& some) {
    for (const auto& size : some) {
      if (const auto found = all.find(size); found != all.end()) all.erase(found);
    }
    return all;
  };
  Painted();
  const auto shown = LiveBitmaps();
  site->SetVisible(false);
  Settle();
  const auto hidden = LiveBitmaps();
  // Hiding frees one bitmap, and its size is that of the visible part, not 30000 by 30000.
  EXPECT_EQ(without(shown, hidden), (std::multiset{std::pair(kShown.Width(), kShown.Height())}));
  EXPECT_TRUE(without(hidden, shown).empty());

  site->SetVisible(true);
  Painted();
  Printed();
  // Printing leaves no bitmap behind, and showing the control again brings back just the one
  // canvas.
  EXPECT_EQ(LiveBitmaps(), shown);
  CloseControl();
  EXPECT_EQ(LiveBitmaps(), hidden);
}

class ClockTest : public ControlTest {};

TEST_F(ClockTest, KeepsPanelsCurrentWithoutAPaintWhileOneIsLeft) {
  // Without drawing, the captions can change only through the clock itself.
  ui.Set(L"Redraw", false);
  const Object time = Add(L"time", PanelTime, L"").Set(L"Value", L"hh:nn:ss");
  const Object date = Add(L"date", PanelDate, L"").Set(L"Value", L"yyyy");
  // The time format yields 8 characters, such as 12:34:56.
  ASSERT_TRUE(WaitUntil([&] { return time.Text(L"Caption").size() == 8 && !date.Text(L"Caption").empty(); }));
  EXPECT_GE(Val(date.Text(L"Caption")), 2024);

  // One panel fewer to keep current must not stop the updates of the one that is left.
  date.Set(L"ItemType", PanelText);
  const std::wstring before = time.Text(L"Caption");
  EXPECT_TRUE(WaitUntil([&] { return time.Text(L"Caption") != before; }));
}

}  // namespace
}  // namespace vexo

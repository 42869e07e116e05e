// The items of toolbars, view bars, menus, status bars and tab strips.

#include "tests/suite/render/PainterFixture.h"

namespace vexo {
namespace {

using BarPainters = PainterTest;

TEST_F(BarPainters, AToolButtonCentresItsImageInABoxThatFollowsTheImageSize) {
  for (const auto& [size, margin] : {std::pair{10, 2}, {16, 3}, {20, 3}}) {
    Start(orHorizontal);
    AddImage(L"red", kRed, size);
    const Object button = Only(ToolCheck).Set(L"Image", L"red");
    const Rect image = Find(kRed);
    // The strip is 30 high, so an image of 10 sits at y = (30 - 10) / 2 = 10. The margin beside it
    // grows from 2 to 3 with the size.
    EXPECT_EQ(image, Rect::At({margin, (30 - size) / 2}, size, size));
    button.Set(L"Checked", true);
    // A checked button looks pressed, which moves its content one pixel right and down.
    EXPECT_EQ(Find(kRed), image.Offset(1, 1));
  }
}

TEST_F(BarPainters, ASplitButtonSinksItsBodyOnlyWhenPressedThere) {
  Start(orHorizontal);
  const Object button = Only(ToolMixed).Set(L"BackColor", kGreen).Set(L"ForeColor", kRed);
  const Rect face = Find(kGreen);
  const Rect caption = Find(kRed);
  const Point bodyEdge(face.left, face.Middle().y);
  // The arrow's part takes the last 13 pixels of the face, so this is its left edge.
  const Point arrowEdge(face.right - 13, face.Middle().y);

  MoveTo(bodyEdge + Point(5, 0));
  EXPECT_TRUE(Shows(kButtonHighlight, bodyEdge) && Shows(kButtonHighlight, arrowEdge));
  mouse::Press();
  EXPECT_TRUE(Shows(kButtonShadow, bodyEdge));
  EXPECT_EQ(Find(kRed), caption.Offset(1, 1));
  mouse::Release();

  MoveTo(arrowEdge + Point(6, 0));
  mouse::Press();
  // A press on the arrow sinks that part alone: the body keeps its light edge and the caption does
  // not move.
  EXPECT_TRUE(Shows(kButtonHighlight, bodyEdge) && Shows(kButtonShadow, arrowEdge));
  EXPECT_EQ(Find(kRed), caption);
}

TEST_F(BarPainters, ACheckedButtonIsDitheredUntilItIsHot) {
  Start(orHorizontal);
  const Object button = Only(ToolCheck, L"").Set(L"Width", 30).Set(L"Height", 30).Set(L"Checked", true);
  const Rect inside{2, 2, 12, 12};
  // The area has 10 * 10 = 100 pixels. Dithering leaves every other one in the paper colour, and
  // the hot button has all 100.
  EXPECT_EQ(Capture().Count(kPaper, inside), 50);
  MoveTo(button);
  EXPECT_EQ(Capture().Count(kPaper, inside), 100);
}

TEST_F(BarPainters, ViewBarButtonsFrameOnlyTheirIcon) {
  AddImage(L"red", kRed);
  // The large button centres its icon, (300 - 16) / 2 = 142, and the small one starts it at 2.
  for (const auto& [type, corner] :
       {std::pair{ViewBarCheck, Point(142, 6)}, {ViewBarSmallCheck, Point(2, 6)}}) {
    Only(type, L"").Set(L"Image", L"red").Set(L"Checked", true);
    const Rect icon = Rect::At(corner, 16, 16);
    EXPECT_EQ(Find(kRed), icon);
    // The highlight reaches two pixels beyond the icon, not to the ends of the row.
    EXPECT_EQ(Find(kButtonHighlight), icon.Inset(-2));
  }
}

TEST_F(BarPainters, AMenuRowIndentsItsCaptionAndKeepsItsShortcutAtTheFarSide) {
  ui.Set(L"IndentSize", 16);
  // Two steps of 16 pixels make 32, counted from the side that the caption is aligned to.
  for (const auto& [alignment, shift] : {std::pair{alLeftJustify, 32}, {alRightJustify, -32}}) {
    const Object row = Only(MenuDefault).Set(L"ForeColor", kRed).Set(L"Alignment", alignment);
    const Rect caption = Find(kRed);
    row.Set(L"Indent", 2);
    EXPECT_EQ(Find(kRed), caption.Offset(shift, 0));

    row.Set(L"Shortcut", L"F5");
    const Screenshot withShortcut = Capture();
    EXPECT_NEAR(shift > 0 ? 300 - Find(kRed).right : Find(kRed).left, 17, 2);
    // The part of the caption after the tab wins over the Shortcut property, so F6 never appears
    // and the picture stays the same.
    row.Set(L"Shortcut", L"F6").Set(L"Caption", L"Hill\tF5");
    EXPECT_EQ(Capture(), withShortcut);
  }
}

TEST_F(BarPainters, AMenuRowIsHighlightedBesideItsMark) {
  AddImage(L"red", kRed);
  const Object row = Only(MenuCheck).Set(L"HotBackColor", kBlue);
  MoveTo(row);
  EXPECT_EQ(Find(kBlue), RowOf(row));
  row.Set(L"Checked", true);
  // The highlight gives way to the mark and starts 20 pixels in.
  EXPECT_EQ(Find(kBlue), RowOf(row).TrimLeft(20));
  EXPECT_EQ(Find(kButtonText), (Rect{6, 7, 13, 13}));
}

TEST_F(BarPainters, ADisabledMenuRowIsDrawnOnlyForTheKeyboard) {
  const Object row = Only(MenuDefault).Set(L"BackColor", kGreen).Set(L"Enabled", false);
  // The row gets its background only while an arrow key is down, so that someone moving by
  // keyboard sees where they are.
  keyboard::Hold(VK_DOWN);
  Paint();
  EXPECT_EQ(Find(kGreen), RowOf(row));
  EXPECT_TRUE(Shows(kButtonShadow));
  keyboard::Release(VK_DOWN);
  // The release may take a moment to show, so the painting is repeated until the background is
  // gone.
  EXPECT_TRUE(WaitUntil([&] {
    Paint();
    return !Shows(kGreen);
  }));
}

TEST_F(BarPainters, SeparatorsLieAcrossTheFlow) {
  Only(MenuSeparatorBar, L"").Set(L"BackColor", kNoColor);
  EXPECT_EQ(Find(kInactiveCaption), (Rect{0, 3, 300, 5}));
  Start(orHorizontal);
  Only(ToolSeparator, L"");
  EXPECT_EQ(Find(kButtonShadow), (Rect{2, 0, 3, 30}));
  EXPECT_EQ(Find(kButtonHighlight), (Rect{3, 0, 4, 30}));
}

TEST_F(BarPainters, ALockPanelFollowsItsKeyWithOneChange) {
  Start(orHorizontal);
  const Object panel = Only(PanelScrl).Set(L"ForeColor", kRed);
  Paint();
  // Two presses test both directions and leave the machine's lock key as it was.
  for (int press = 0; press < 2; ++press) {
    events.Clear();
    keyboard::Press(VK_SCROLL);
    Paint();
    // The second paint finds the panel up to date and must not raise another Change.
    Paint();
    // The low bit of GetKeyState is the toggle state, not whether the key is held.
    const bool on = GetKeyState(VK_SCROLL) & 1;
    EXPECT_EQ(panel.Bool(L"Enabled"), on);
    EXPECT_EQ(Shows(kRed), on);
    EXPECT_EQ(events.Only({"Change"}), Lines{"Change(item,Enabled)"});
  }
}

TEST_F(BarPainters, ASmoothBarIsDoneUpToItsValue) {
  const Object bar = Only(ProgressSmooth, L"").Set(L"Indent", 1).Set(L"Width", 100);
  bar.Set(L"ValueForeColor", kRed).Set(L"ValueBackColor", kBlue);
  const Rect whole = Find(kBlue);
  ASSERT_EQ(whole, Rect::At({ui.Int(L"IndentSize"), 2}, 100, 14));
  // The bar is 100 pixels wide, so one percent is one pixel. Fractions are cut off, "&H10" is read
  // as hexadecimal 16, and values outside 0 to 100 are brought to the nearer end, which is also
  // what Value then returns.
  for (const auto& [value, done] :
       {std::pair{L"50", 50}, {L"33.9%", 33}, {L"&H10", 16}, {L"-10", 0}, {L"150", 100}}) {
    bar.Set(L"Value", value);
    EXPECT_EQ(Find(kRed), whole.WithWidth(done).Intersect(whole)) << done;
    EXPECT_EQ(Find(kBlue), whole.TrimLeft(done).Intersect(whole)) << done;
  }
  EXPECT_EQ(bar.Text(L"Value"), L"100");
}

TEST_F(BarPainters, ABlockBarLightsTheBlocksThatStartBelowItsValue) {
  Only(Progress, L"")
      .Set(L"Width", 100)
      .Set(L"ValueForeColor", kRed)
      .Set(L"ValueBackColor", kBlue)
      .Set(L"Value", L"22");
  const Screenshot shot = Capture();
  // Blocks are 9 pixels wide with a gap of 2, so one starts every 11. With the value at pixel 22,
  // those at 0 and 11 are lit and the one starting exactly at 22 is not.
  for (int x = 0; x < 110; ++x)
    EXPECT_EQ(shot.At(x, 8), x >= 100 || x % 11 >= 9 ? kPaper : x < 22 ? kRed : kBlue) << x;
}

TEST_F(BarPainters, TheCurrentTabOpensTheBaseLine) {
  Start(orHorizontal);
  ui.Set(L"BorderColor", kRed);
  // The base line is the last row of the 30 pixel strip for one type and the first for the other;
  // the face of the tab stands against it.
  for (const auto& [type, base] : {std::pair{TabFlat, 29}, {TabFlatInvert, 0}}) {
    const Object tab = Only(type).Set(L"SelectedBackColor", kGreen);
    EXPECT_EQ(Find(kRed), (Rect{0, base, 300, base + 1}));
    tab.Set(L"Checked", true);
    const Rect face = RectOf(tab).Inset({8, 0, 3, 0});
    EXPECT_EQ(Find(kGreen), type == TabFlat ? face.Bottommost(22) : face.WithHeight(22));
    // Left of the face, which begins 8 pixels in, the base line goes on.
    EXPECT_TRUE(Shows(kRed, {6, base}));
  }
}

TEST_F(BarPainters, ATabWithoutAnImageShowsItsWholeCaptionBesideAnImageList) {
  Start(orHorizontal);
  Only(TabFlat, L"General").Set(L"ForeColor", kRed);
  const Screenshot before = Capture();
  AddImage(L"blue", kBlue);
  // The list must not reserve room for an image that the tab does not have, as that would shift or
  // shorten the caption.
  Paint();
  EXPECT_EQ(Capture(), before);
}

}  // namespace
}  // namespace vexo

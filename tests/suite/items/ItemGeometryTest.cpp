/*
 * Checks the sizes, rectangles, hit areas and captions that items work out, on the item model with
 * no live control. The model's text is 5 pixels a character, or 6 in bold, so "Four" is 20 wide
 * and the expected numbers can be worked out by hand. Layout goes in passes, counted by
 * owner.passes.Last: a caption's width is settled for one pass, so the tests raise the counter
 * wherever a new width is to be seen.
 */
#include "tests/suite/items/ItemModel.h"

namespace vexo {
namespace {

using ItemGeometry = ItemModel;

// Some types take a side from the rectangle: a horizontal separator is 90 high and a full row 200
// wide, while a tab stays 7 short of it. Others grow with their content, as ToolDefault from 23 to
// 45 for the caption's 20 and 2 more.
TEST_F(ItemGeometry, NaturalSizes) {
  struct Size {
    int width;
    int height;
  };
  // Bare, and with a caption 20 wide and an image; each has been given a rectangle of 200 by 90.
  const std::tuple<VexoItemType, OrientationConstants, Size, Size> cases[] = {
      {ToolDefault, orHorizontal, {23, 22}, {45, 22}},
      {ToolMixed, orHorizontal, {36, 22}, {58, 22}},
      {ToolBelowDropDown, orHorizontal, {31, 24}, {35, 41}},
      {ToolSeparator, orHorizontal, {6, 90}, {6, 90}},
      {ToolSeparator, orVertical, {200, 8}, {200, 15}},
      {MenuDefault, orVertical, {32, 19}, {52, 19}},
      {MenuSeparator, orVertical, {176, 8}, {176, 15}},
      {PanelText, orVertical, {6, 18}, {44, 20}},
      {PanelProgress, orHorizontal, {115, 90}, {154, 90}},
      {ViewBarDefault, orHorizontal, {28, 32}, {28, 45}},
      {ViewBarSmallDefault, orVertical, {0, 28}, {42, 28}},
      {CheckDefault, orVertical, {19, 17}, {57, 18}},
      {OptionListItemFlat, orVertical, {22, 17}, {58, 18}},
      {CheckFlatFullRow, orVertical, {17, 17}, {55, 18}},
      {Progress, orVertical, {110, 18}, {149, 18}},
      {ColorOLE, orVertical, {200, 26}, {200, 26}},
      {ListItemDefault, orVertical, {4, 16}, {42, 16}},
      {ListItemFullRow, orVertical, {200, 16}, {200, 18}},
      {ListItemEdit, orHorizontal, {100, 18}, {120, 18}},
      {TabFlat, orHorizontal, {25, 83}, {66, 83}},
      {TabFlat, orVertical, {193, 41}, {193, 34}},
      {MiscInternetURL, orVertical, {0, 13}, {20, 13}},
      {PropertyEdit, orVertical, {200, 16}, {200, 17}},
      {GroupHeaderObject, orHorizontal, {18, 90}, {20, 90}},
      {ComboFlat, orVertical, {200, 21}, {200, 21}},
  };
  for (const auto& [type, orientation, bare, full] : cases) {
    SCOPED_TRACE(type);
    owner.metrics.Orientation = orientation;
    // Emptied for each case, so that positions 1 and 2 are the bare and the full item.
    items->RemoveAll();
    Add(type);
    Add(type, L"Four").SetImage(1);
    // A new pass, in which the captions just added count.
    ++owner.passes.Last;
    for (const auto& [item, size] : {std::pair(items->At(1), bare), std::pair(items->At(2), full)}) {
      // The rectangle comes before the sizes, since some types fill it.
      item->SetItemRect({0, 0, 200, 90});
      EXPECT_EQ(item->CalcWidth(), size.width);
      EXPECT_EQ(item->CalcHeight(), size.height);
    }
  }
}

TEST_F(ItemGeometry, ContentFollowsAlignmentAndIndent) {
  // An indent of 2 is 20 pixels. On the left the content runs from 20 to 60, and a width of 95 is
  // cut at the edge, 101. On the right the indent counts from that side: 101 less 20 is 81, less
  // 40 is 41. Centred content ignores the indent, with 31 free before it and 30 after. An
  // alignment outside the known values fills the rectangle whatever the width.
  const std::tuple<int, int, int, Rect> cases[] = {
      {alLeftJustify, 2, 40, {20, 0, 60, 16}},  {alLeftJustify, 2, 95, {20, 0, 101, 16}},
      {alRightJustify, 2, 40, {41, 0, 81, 16}}, {alCenter, 2, 40, {31, 0, 71, 16}},
      {alCenter, 0, 400, {0, 0, 101, 16}},      {7, 0, 40, {0, 0, 101, 16}},
  };
  VexoItem& item = Add(ListItemDefault);
  for (const auto& [alignment, indent, width, content] : cases) {
    item.SetAlignment(alignment);
    item.SetIndent(indent);
    item.SetFixedWidth(width);
    item.SetItemRect({0, 0, 101, 16});
    EXPECT_EQ(item.Rects().Content, content);
  }

  owner.metrics.Orientation = orHorizontal;
  // In a height of 31 the tool keeps its natural 22 and sits in the middle, from 5 to 27. A tab
  // leaves 7 free above, and an inverted one leaves them below.
  const std::pair<VexoItemType, Rect> faces[] = {{ToolDefault, {0, 5, 50, 27}},
                                                 {TabFlat, {2, 7, 48, 31}},
                                                 {TabFlatInvert, {2, 0, 48, 24}},
                                                 {ViewBarDefault, {4, 4, 46, 25}}};
  for (const auto& [type, face] : faces) {
    VexoItem& next = Add(type);
    next.SetItemRect({0, 0, 50, 31});
    EXPECT_EQ(next.Rects().Face, face) << type;
  }
}

TEST_F(ItemGeometry, HitTestIncludesTheFarEdgesAndSparesTheExpanderOfADisabledItem) {
  VexoItem& item = Add(ListItemDefault, L"Four");
  item.SetIndent(1);
  item.SetItemRect({0, 0, 100, 16});
  // Placed by hand, so that the test has a button area at known positions.
  item.Rects().Button = {80, 0, 90, 16};
  // All points are at y 16, the bottom edge, which still counts, as does x 100; at 101 the item
  // ends. Disabled, the item gives its content in place of its face and no longer answers for its
  // button, but its expander can still be hit.
  const std::tuple<int, ItemHitArea, ItemHitArea> cases[] = {{5, haExpander, haExpander},
                                                             {34, haFace, haContent},
                                                             {85, haButton, haItem},
                                                             {100, haItem, haItem},
                                                             {101, haNone, haNone}};
  for (const auto& [x, enabled, disabled] : cases) {
    item.SetEnabled(true);
    EXPECT_EQ(item.HitTest({x, 16}), enabled) << x;
    item.SetEnabled(false);
    EXPECT_EQ(item.HitTest({x, 16}), disabled) << x;
  }
  // Later tests at 100 and 101 have not replaced the point found on the button.
  EXPECT_EQ(item.MousePoint(), Point(85, 16));
}

// The caption has 5001 lines of the greatest height, and indent and width are at the ends of int.
// The sizes must stop at the pixel limit and not wrap round to small or negative numbers.
TEST_F(ItemGeometry, ExtremeValuesDoNotOverflow) {
  owner.metrics.LineHeight = owner.metrics.IndentPixels = LimitPixels(INT_MAX);
  VexoItem& item = Add(ViewBarDefault, std::wstring(5000, L'\n'));
  item.SetIndent(INT_MIN);
  item.SetFixedWidth(INT_MAX);
  item.SetItemRect({0, 0, 100, 100});
  EXPECT_EQ(item.CalcHeight(), LimitPixels(INT_MAX));
  EXPECT_EQ(item.CalcWidth(), LimitPixels(INT_MAX));
}

TEST_F(ItemGeometry, ACaptionKeepsItsWidthUntilTheNextPassAndIsMeasuredOnlyWhenAskedFor) {
  VexoItem& item = Add(ListItemDefault, L"Four");
  VexoItem& sub = *item.SubItems()->AddItem(0, {}, L"Sub", MenuDefault).Get();
  EXPECT_EQ(item.CachedCaptionWidth(), 0);
  EXPECT_TRUE(item.SizeDirty());
  ++owner.passes.Last;
  EXPECT_FALSE(item.SizeDirty());
  item.CalcHeight();
  // Asking for the height has not measured the caption.
  EXPECT_EQ(owner.measured, 0);
  EXPECT_EQ(item.CachedCaptionWidth(), 20);

  item.SetCaption(L"Seven..");
  // Still the 20 of "Four", for the layout of this pass already rests on it.
  EXPECT_EQ(item.CaptionWidth(), 20);
  ++owner.passes.Last;
  // Before the caption is replaced, the one that the new pass began with is settled: seven
  // characters, 35. "I" counts from the next pass.
  item.SetCaption(L"I");
  EXPECT_EQ(item.CaptionWidth(), 35) << "the pass saw the caption in between";
  ++owner.passes.Last;
  EXPECT_EQ(item.CaptionWidth(), 5);

  // A change of font measures top-level items again, in the style that they have then.
  item.SetSelectedBold(true);
  item.SetSelected(true);
  // Fills the sub-item's width before the counter is reset, so that only measuring caused by the
  // forced pass is counted.
  sub.CaptionWidth();
  owner.measured = 0;
  owner.passes.LastForced = ++owner.passes.Last;
  // The selected item is now bold, so "I" is 6; asked twice, it is measured once. The sub-item
  // keeps its 15 without being measured again.
  EXPECT_EQ(item.CaptionWidth() + item.CaptionWidth() + sub.CaptionWidth(), 6 + 6 + 15);
  EXPECT_EQ(owner.measured, 1);
}

TEST_F(ItemGeometry, AWidthServesForDrawingOnlyTheTextAndStyleThatItWasMeasuredIn) {
  VexoItem& item = Add(ListItemDefault, L"Four");
  VexoItem& sub = *item.SubItems()->AddItem(0, {}, L"Sub", ListItemDefault).Get();
  ++owner.passes.Last;
  EXPECT_EQ(item.MeasuredWidthOf(L"Four", tfNone), 20);
  // No value means that the caller cannot use the stored width and has to measure: it holds for
  // exactly one text in one style.
  EXPECT_EQ(item.MeasuredWidthOf(L"Four", tfBold), std::nullopt);
  EXPECT_EQ(item.MeasuredWidthOf(L"Five", tfNone), std::nullopt);
  EXPECT_EQ(sub.CaptionWidth(), 15);
  // A forced pass does not renew a sub-item's width, so it serves for layout but is not given out
  // for drawing.
  EXPECT_EQ(sub.MeasuredWidthOf(L"Sub", tfNone), std::nullopt) << "it may be of an old font";

  item.SetCaption(L"Seven..");
  EXPECT_EQ(item.MeasuredWidthOf(L"Seven..", tfNone), std::nullopt) << "the old width holds for the layout";
  item.SetBold(true);
  ++owner.passes.Last;
  // Seven characters at 6 in bold. The plain width is not kept beside it.
  EXPECT_EQ(item.MeasuredWidthOf(L"Seven..", tfBold), 42);
  EXPECT_EQ(item.MeasuredWidthOf(L"Seven..", tfNone), std::nullopt);
}

TEST_F(ItemGeometry, DisplayCaption) {
  // A menu row gets seven spaces and its shortcut, tidied to "Ctrl+O". A caption with a tab of its
  // own gets the spaces alone, while a property's is cut at the tab. A tool shows no shortcut and
  // drops the control character.
  const std::tuple<VexoItemType, const wchar_t*, const wchar_t*> cases[] = {
      {MenuDefault, L"Open", L"Open       Ctrl+O"},
      {MenuDefault, L"Open\tO", L"Open\tO       "},
      {PropertyEdit, L"Name\tx", L"Name"},
      {OptionDefault, L"a\t", L"a\t       "},
      {ToolDefault, L"\1a", L"a"}};
  for (const auto& [type, caption, shown] : cases) {
    VexoItem& item = Add(type, caption);
    item.SetShortcut(L"ctrl+o");
    EXPECT_EQ(item.GetDisplayCaption(), shown);
  }
}

}  // namespace
}  // namespace vexo

// The items of lists, forms and property grids.

#include "tests/suite/render/PainterFixture.h"

namespace vexo {
namespace {

// A test puts a single item on the plain control with Only(), gives its parts colours of their own
// and compares where these colours are found with the item's rectangle.
class RowPainters : public PainterTest {
 protected:
  // Where the focus rectangle is: all that changes with it.
  Rect FocusRect() {
    // The paint before each capture lets the property take effect. ShowFocusRect stays on
    // afterwards, so a test that needs it off has to set it again.
    ui.Set(L"ShowFocusRect", false);
    Paint();
    const Screenshot without = Capture();
    ui.Set(L"ShowFocusRect", true);
    Paint();
    return Capture().Difference(without);
  }
};

TEST_F(RowPainters, AListItemHighlightsItsCaptionOrItsRow) {
  Focus();
  // The number is where the highlight starts: at the caption, behind a check box if there is one,
  // or at 0 for the types that highlight the whole row.
  for (const auto& [type, left] : {std::pair{ListItemDefault, 3},
                                   {CheckListItemDefault, 19},
                                   {ListItemFullRow, 0},
                                   {CheckDefaultFullRow, 0}}) {
    const Object item = Only(type).Set(L"SelectedBackColor", kBlue).Set(L"Selected", true);
    // FocusRect() switched this on in the round before, and its pixels would disturb the search
    // for blue.
    ui.Set(L"ShowFocusRect", false);
    Paint();
    const Rect highlight = Find(kBlue);
    // Replacing the right edge on one side compares left, top and bottom only. The right edge
    // follows below: it reaches 300 just for the full rows.
    EXPECT_EQ(highlight.WithRight(300), RowOf(item).TrimLeft(left)) << type;
    EXPECT_EQ(highlight.right == 300, left == 0) << type;
    EXPECT_EQ(FocusRect(), highlight) << type;
  }
}

TEST_F(RowPainters, AListItemShowsItsValueOnlyInAColourAndAfterAWholeCaption) {
  const Object item = Only(ListItemDefault, L"Hill and hill").Set(L"ForeColor", kBlue);
  const Screenshot plain = Capture();
  item.Set(L"Value", L"Hill");
  // Without a colour of its own the value changes no pixel at all.
  EXPECT_EQ(Capture(), plain);
  item.Set(L"ValueForeColor", kRed);
  EXPECT_GT(Find(kRed).left, Find(kBlue).right);
  // At 30 wide the caption is cut, and the value then disappears entirely instead of being
  // squeezed in.
  item.Set(L"Width", 30);
  EXPECT_FALSE(Shows(kRed));
}

TEST_F(RowPainters, ASelectedListItemBlendsItsImageUnlessItHasOneForThat) {
  AddImage(L"red", kRed);
  const Object item = Only(ListItemDefault).Set(L"Image", L"red").Set(L"Selected", true);
  // The image is 16 by 16 in pure red, so blending with the selection leaves fewer than 256 red
  // pixels. The same image as SelectedImage is drawn unblended.
  EXPECT_LT(Capture().Count(kRed), 16 * 16);
  item.Set(L"SelectedImage", L"red");
  EXPECT_EQ(Capture().Count(kRed), 16 * 16);
}

TEST_F(RowPainters, CheckBoxesShowTheSystemsGlyphForTheirState) {
  // Each case sets one property and names the DrawFrameControl state that should look the same. A
  // value of 2 gives a check box its third state but leaves an option unchecked.
  const struct {
    VexoItemType type;
    const wchar_t* property;
    Variant value;
    UINT state;
  } cases[] = {
      {CheckDefault, L"Checked", true, DFCS_BUTTONCHECK | DFCS_CHECKED},
      {CheckFlat, L"Enabled", false, DFCS_BUTTONCHECK | DFCS_FLAT | DFCS_INACTIVE},
      {CheckDefault, L"Value", L"2", DFCS_BUTTON3STATE | DFCS_CHECKED},
      {OptionFlat, L"Checked", true, DFCS_BUTTONRADIO | DFCS_FLAT | DFCS_CHECKED},
      {OptionDefault, L"Value", L"2", DFCS_BUTTONRADIO},
  };
  const WindowDC surface(form->Surface());
  for (const auto& [type, property, value, state] : cases) {
    const Object item = Only(type).Set(property, value);
    // The glyph is 13 by 13 at the left edge, one pixel below the middle: in a row of 19 its top
    // is (19 - 13) / 2 + 1 = 4.
    const Rect box = Rect::At({0, (RectOf(item).Height() - 13) / 2 + 1}, 13, 13);
    const Screenshot glyph = Capture().Crop(box);
    // Has the system draw its glyph on a free spot of the form. The spot is first filled with the
    // control's background, as a round glyph leaves its corners uncovered.
    const auto systemGlyph = [&](int x) {
      const Rect spare = Rect::At({x, 300}, 13, 13);
      RECT native = spare.Native();
      FillRect(surface, &native, SolidBrush(kPaper).get());
      DrawFrameControl(surface, &native, DFC_BUTTON, state);
      return Screenshot(surface, spare);
    };
    // A dither may be in either phase.
    EXPECT_TRUE(glyph == systemGlyph(400) || glyph == systemGlyph(401)) << type << ' ' << state;
  }
}

TEST_F(RowPainters, ColourItemsShowTheirValueInASwatch) {
  ui.Set(L"TabPos", L"50%");
  // Type, left edge and width of the swatch. The property's lies 3 behind the tab position, which
  // is 150 at 50% of 300.
  const std::tuple<VexoItemType, int, int> cases[] = {
      {ColorListItem, 2, 9}, {ColorOLE, 6, 12}, {PropertyColor, 153, 10}};
  for (const auto& [type, left, width] : cases) {
    // A number in Basic's hexadecimal notation. Red is the lowest byte of a colour and green the
    // next, so FF00 is kGreen.
    const Object item = Only(type, L"").Set(L"Value", L"&HFF00");
    const Rect swatch = Find(kGreen);
    EXPECT_EQ(std::pair(swatch.left, swatch.Width()), std::pair(left, width)) << type;
    item.Set(L"Value", kHighlight);
    EXPECT_EQ(Find(kHighlight), swatch) << type;
    item.Set(L"Value", L"no number");
    // Text that is no number counts as black instead of leaving the swatch empty.
    EXPECT_TRUE(Shows(kBlack, swatch.Middle())) << type;
  }
}

TEST_F(RowPainters, AFieldsBoxStartsAtTheTabPositionWhenItsCaptionEndsInATab) {
  ui.Set(L"TabPos", L"50%");
  for (const auto& [type, margins] :
       {std::pair{Edit3D, Margins{3, 3, 5, 3}}, {EditFlat, Margins{2, 3, 4, 3}}}) {
    // The tab at the end sends the box to 150, so the coloured part of an Edit3D starts at 150 + 3
    // = 153. Without a caption the box takes the whole item.
    const Object field = Only(type, L"Name\t").Set(L"ValueBackColor", kGreen);
    EXPECT_EQ(Find(kGreen), RectOf(field).WithLeft(150).Inset(margins));
    field.Set(L"Caption", L"");
    EXPECT_EQ(Find(kGreen), RectOf(field).Inset(margins));
  }
}

TEST_F(RowPainters, AFocusedComboHighlightsItsValueBesideTheButtonAndShowsTheChosenSwatch) {
  const Object combo = Only(Combo3D, L"").Set(L"ValueSelectedBackColor", kBlue);
  // The combo's value is matched with the caption of this sub-item, whose own value supplies the
  // colour of the swatch.
  AddSub(combo, L"Red", ColorListItem).Set(L"Value", kRed);
  combo.Set(L"Value", L"Red").Set(L"Selected", true);
  Unfocus();
  const Rect box = RectOf(combo).Inset({3, 3, 5, 3});
  // The swatch is 9 wide, as in a ColorListItem, and is shown without the focus too. The highlight
  // is not.
  EXPECT_EQ(Find(kRed), box.Inset({3, 2, 0, 3}).WithWidth(9));
  EXPECT_FALSE(Shows(kBlue));
  Focus();
  // The button is as wide as the system's vertical scroll bar, and the focus rectangle stops in
  // front of it.
  EXPECT_EQ(FocusRect(), box.Inset(1).TrimRight(GetSystemMetrics(SM_CXVSCROLL)));
  EXPECT_TRUE(Shows(kBlue));
}

TEST_F(RowPainters, PasswordsAreNeverWrittenOut) {
  for (const VexoItemType type : {EditPasswordFlat, EditPassword3D, PropertyPassword}) {
    const Object field = Only(type).Set(L"Value", L"secret");
    const Screenshot secret = Capture();
    // Both words have six letters, so the pictures must be equal. The three letters of the next
    // value show that the length does remain visible.
    field.Set(L"Value", L"public");
    EXPECT_EQ(Capture(), secret) << type;
    field.Set(L"Value", L"pub");
    EXPECT_NE(Capture(), secret) << type;
  }
}

TEST_F(RowPainters, OnlyEditableRowsPlaceTheEditor) {
  Focus();
  for (const auto& [type, edits] : {std::pair{ListItemEditBrowse, true},
                                    {ListItemBrowse, false},
                                    {ListItemLabel, false},
                                    {ComboEditFlat, true},
                                    {ComboFlat, false},
                                    {PropertyComboEdit, true},
                                    {PropertyCombo, false}}) {
    // The events of the type before would otherwise be counted again.
    events.Clear();
    Only(type).Set(L"Selected", true);
    Paint();
    EXPECT_EQ(events.Count("BeforeEdit"), edits ? 1 : 0) << type;
  }
}

TEST_F(RowPainters, APropertyRowHasTwoCellsAndAButtonWhileSelected) {
  ui.Set(L"TabPos", L"50%").Set(L"IndentSize", 18);
  const Object item = Only(PropertyBrowse).Set(L"BackColor", kRed).Set(L"ValueBackColor", kGreen);
  // The row starts behind the indent of 18, and its lowest pixel row is the line that separates it
  // from the next.
  const Rect row = RectOf(item).WithLeft(18).TrimBottom(1);
  // The name's cell runs from 19 to 150 and the value's starts at 151, with the dividing line at
  // 150 in between.
  EXPECT_EQ(Find(kRed), row.WithRight(150).TrimLeft(1));
  EXPECT_EQ(Find(kGreen), row.WithLeft(151));
  EXPECT_TRUE(Shows(kButtonFace, {150, 2}) && Shows(kButtonFace, {100, row.bottom}));
  item.Set(L"Selected", true);
  // The button takes a strip from the right of the value's cell, 2 wider than the row is high.
  EXPECT_EQ(Find(kGreen), row.WithLeft(151).TrimRight(row.Height() + 2));
}

TEST_F(RowPainters, DisablingAnItemDoesNotCutACaptionThatJustFits) {
  AddImage(L"blue", kBlue);
  for (const auto& [type, orientation] : {std::pair{MiscInternetURL, orVertical},
                                          {CheckDefaultFullRow, orVertical},
                                          {GroupHeaderObject, orVertical},
                                          {GroupHeaderObject, orHorizontal}}) {
    ui.Set(L"Orientation", orientation);
    const Object item = Only(type, L"Hill and hill").Set(L"Image", L"blue").Set(L"ForeColor", kRed);
    const Screenshot enabled = Capture();
    const Rect caption = enabled.BoundsOf(kRed);
    item.Set(L"Enabled", false);
    // An empty rectangle would make the next check pass as 0 >= 0.
    ASSERT_FALSE(caption.IsEmpty());
    // A disabled caption is drawn in the shadow colour. If it were shortened, the same area would
    // hold fewer such pixels than it had red ones.
    EXPECT_GE(Capture().Count(modAPI::TranslateColor(kButtonShadow), caption), enabled.Count(kRed)) << type;
  }
}

TEST_F(RowPainters, ALabelGrowsWhenItsCaptionWraps) {
  const Object label = Only(MiscLabel, L"Words that fill one line");
  // All but 2 pixels of the height belong to the text. With a line of 13, the label grows from 15
  // to 28.
  const int line = RectOf(label).Height() - 2;
  Resize(80, 200);
  EXPECT_EQ(RectOf(label).Height(), 2 * line + 2);
}

TEST_F(RowPainters, AToolboxGroupPointsItsChevronAndGreysItsText) {
  const Object group = Only(GroupToolbox, L"").Set(L"ForeColor", kRed);
  Add(L"child", ToolPlaceholder).Set(L"Indent", 1);
  const Rect corner = RectOf(group).Rightmost(14);
  // The caption is empty, so the chevron is all that is red: 5 wide and 8 high while expanded, 8
  // wide and 5 high when collapsed.
  EXPECT_EQ(Find(kRed), corner.Centered(5, 8));
  group.Set(L"Expanded", false);
  EXPECT_EQ(Find(kRed), corner.Centered(8, 5));
  group.Set(L"Enabled", false);
  EXPECT_TRUE(Shows(kButtonFace, corner.Centered(8, 5).TopLeft()));
}

TEST_F(RowPainters, AHeaderGivesItsBodyToTheHostedControl) {
  for (const OrientationConstants orientation : {orVertical, orHorizontal}) {
    Start(orientation);
    // Start() makes a horizontal control only 30 high, which leaves no proper body for the guest.
    Resize(300, 200);
    const auto guest = form->AddNative(L"BUTTON", L"Guest", {});
    const Object group =
        Only(GroupHeaderObject).Set(L"BackColor", kGreen).Set(L"ForeColor", kRed).Set(L"Value", L"Guest");
    // The colour fills the header up to a margin of 2, so growing the rectangle by 2 gives the
    // header itself.
    const Rect header = Find(kGreen).Inset(-2);
    const Rect caption = Find(kRed);
    const Rect all{0, 0, 300, 200};
    const Rect body = orientation == orVertical ? all.WithTop(header.bottom) : all.WithLeft(header.right);
    // The guest is a child of the form, so its position is the body's moved by that of the
    // control.
    EXPECT_EQ(guest->Position(), body.Offset(site->Position().TopLeft()));
    EXPECT_FALSE(caption.IsEmpty());
    // The caption lies wholly inside the header if cutting it to the header changes nothing.
    EXPECT_EQ(caption.Intersect(header), caption);
    group.Set(L"Expanded", false);
    Paint();
    EXPECT_FALSE(guest->Visible());
  }
}

}  // namespace
}  // namespace vexo

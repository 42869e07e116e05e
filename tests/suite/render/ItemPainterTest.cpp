// What all families share: the choice of colours, images and styles, and a host that interferes.

#include "tests/suite/render/PainterFixture.h"

namespace vexo {
namespace {

using ItemPainter = PainterTest;

// The numbers of a family start at a multiple of 100, so its last type gives the range: 205 would
// stand for 200 to 205. A type added at the end of a family is only covered once it replaces the
// last one here.
std::vector<VexoItemType> AllTypes() {
  std::vector<VexoItemType> types;
  for (const int last :
       {ToolBelowMixed, MenuFullRow, PanelSizeGripPlaceHolder, ViewBarSmallButtonGroup, CheckFlatFullRow,
        OptionFlatFullRow, ProgressSmooth, ColorOLE, ListItemEditBrowse, TabFlatInvert,
        MiscSpringPlacerHolder, PropertyMultiLine, GroupHeaderObject, EditBrowse3D, ComboEdit3D})
    for (int type = last - last % 100; type <= last; ++type) types.push_back(static_cast<VexoItemType>(type));
  return types;
}

TEST_F(ItemPainter, EveryTypeButThePlaceHoldersDrawsAndShowsItsImage) {
  AddImage(L"red", kRed);
  for (const VexoItemType type : AllTypes()) {
    Only(type).Set(L"Image", L"red");
    const Screenshot shot = Capture();
    // Place holders must leave all 300 * 200 pixels in the paper colour, and every other type must
    // change at least one.
    const bool holdsPlace =
        type == ToolPlaceholder || type == PanelSizeGripPlaceHolder || type == MiscSpringPlacerHolder;
    const bool hasNoImage = holdsPlace || type == ToolSeparator || type == MenuSeparator ||
                            type == MenuSeparatorBar || type == ColorListItem || type == ColorOLE ||
                            type == MiscInternetURL;
    EXPECT_EQ(shot.Count(kPaper) == 300 * 200, holdsPlace) << type;
    // A lock key's panel is disabled while the key is off.
    if (type < PanelCaps || type > PanelScrl) {
      EXPECT_EQ(shot.Count(kRed), hasNoImage ? 0 : 16 * 16) << type;
    }
  }
}

TEST_F(ItemPainter, EveryTypeSurvivesExtremeSizesAndValues) {
  AddImage(L"red", kRed);
  // A strip of the form just right of the control. It changes if a painter draws past the
  // control's edge there.
  const Rect margin = site->Position().Offset(300, 0).WithWidth(2);
  const Screenshot untouched = form->Capture().Crop(margin);
  for (const OrientationConstants orientation : {orVertical, orHorizontal}) {
    ui.Set(L"Orientation", orientation).Set(L"IndentSize", INT_MAX);
    for (const VexoItemType type : AllTypes()) {
      const Object item = Only(type).Set(L"Image", L"red").Set(L"Checked", true);
      // Some types may refuse the value; the error is taken and dropped because only the painting
      // matters here.
      ErrorOf([&] { item.Set(L"Value", L"-1e300"); });
      // INT_MIN steps of INT_MAX pixels make an indent far beyond 32 bits, so the position has to
      // be limited before it is used.
      for (const auto& [size, indent] : {std::pair{1e9, 0}, {1.0, INT_MIN}}) {
        item.Set(L"Width", size).Set(L"Height", size).Set(L"Indent", indent);
        Paint();
        ASSERT_EQ(form->Capture().Crop(margin), untouched) << type;
      }
    }
  }
}

TEST_F(ItemPainter, AnItemWithoutAForeColourFollowsTheControl) {
  const Object item = Only(ToolLabel).Set(L"ForeColor", kNoColor);
  for (const COLORREF color : {kRed, kBlue}) {
    ui.Set(L"ForeColor", color);
    EXPECT_TRUE(Shows(color));
  }
  // The control's colour is looked up when painting and not written into the item, so later
  // changes still reach it.
  EXPECT_EQ(item.Int(L"ForeColor"), kNoColor);
}

TEST_F(ItemPainter, HotColoursCoverTheSelectedOnesExceptInLists) {
  // The second value is the colour expected while the item is both hot and selected.
  for (const auto& [type, both] : {std::pair{ViewBarSmallDefault, kGreen}, {ListItemFullRow, kBlue}}) {
    Start(orVertical);
    const Object item =
        Only(type).Set(L"BackColor", kRed).Set(L"HotBackColor", kGreen).Set(L"SelectedBackColor", kBlue);
    const Rect row = RowOf(item);
    EXPECT_EQ(Find(kRed), row);
    MoveTo({10, row.Middle().y});
    EXPECT_EQ(Find(kGreen), row);
    item.Set(L"Selected", true);
    EXPECT_EQ(Find(both), row);
    mouse::MoveAway();
    // Leaving is noticed with a delay, so the selected colour is waited for.
    EXPECT_TRUE(WaitUntil([&] { return Find(kBlue) == row; }));
  }
}

TEST_F(ItemPainter, TheStateChoosesTheImage) {
  for (const auto& [key, color] :
       {std::pair{L"plain", kRed}, {L"hot", kGreen}, {L"selected", kBlue}, {L"off", kCyan}})
    AddImage(key, color);
  const Object button = Only(ToolCheck).Set(L"Image", L"plain").Set(L"HotImage", L"hot");
  EXPECT_TRUE(Shows(kRed));
  button.Set(L"Checked", true);
  // The mouse is not on the button: a checked button without a selected image borrows the hot one.
  EXPECT_TRUE(Shows(kGreen));
  button.Set(L"SelectedImage", L"selected");
  EXPECT_TRUE(Shows(kBlue));
  button.Set(L"Enabled", false);
  // Without an image of its own for the disabled state, the plain one is drawn with its colour
  // taken out.
  EXPECT_FALSE(Shows(kRed) || Shows(kGreen) || Shows(kBlue));
  button.Set(L"DisabledImage", L"off");
  EXPECT_TRUE(Shows(kCyan));

  Only(Combo3D).Set(L"Image", L"plain").Set(L"SelectedImage", L"selected").Set(L"Selected", true);
  Unfocus();
  // The item stays selected throughout, but the selected image appears only while the control has
  // the focus.
  EXPECT_TRUE(Shows(kRed));
  Focus();
  EXPECT_TRUE(Shows(kBlue));
}

TEST_F(ItemPainter, ACaptionThatTurnsBoldGetsMoreRoom) {
  Start(orHorizontal);
  const Object item = Only(ToolDefault, L"A rather long caption").Set(L"HotBold", true);
  const int plain = RectOf(item).Width();
  // Bold text is wider, so the item has to be measured again when it becomes hot and once more
  // when it is not.
  MoveTo(item);
  EXPECT_GT(RectOf(item).Width(), plain);
  mouse::MoveAway();
  EXPECT_TRUE(WaitUntil([&] { return RectOf(item).Width() == plain; }));
}

TEST_F(ItemPainter, EdgesDarkenOnABackgroundInTheShadowColour) {
  Start(orHorizontal);
  const Point corner = RectOf(Only(PanelText)).TopLeft() + Point(1, 0);
  EXPECT_TRUE(Shows(kButtonShadow, corner));
  ui.Set(L"BackColor", kButtonShadow);
  // An edge in the colour of the background would vanish, so the next darker colour takes its
  // place.
  EXPECT_TRUE(Shows(kDarkShadow, corner));
}

TEST_F(ItemPainter, AHandlerMayClearOrCloseTheControlWhileItsItemIsPainted) {
  // Each cause prepares an item whose next painting raises the event it is paired with.
  const std::pair<const char*, std::function<void()>> causes[] = {
      {"Change", [&] { Only(PanelDate).Set(L"Caption", L"stale"); }},
      {"Error", [&] { Only(PropertyEdit).Set(L"Image", L"missing"); }},
      {"BeforeEdit", [&] { Only(PropertyEditBrowse).Set(L"Selected", true); }},
  };
  for (const auto& [event, cause] : causes) {
    for (const bool closes : {false, true}) {
      SCOPED_TRACE(testing::Message() << event << (closes ? " closes" : " clears"));
      Start(orVertical);
      ui.Set(L"EventOnError", true);
      AddImage(L"red", kRed);
      Focus();
      // Nothing may be painted before the handler is in place, so drawing stays off during the
      // preparation.
      ui.Set(L"Redraw", false);
      cause();
      Add(L"next", ListItemFullRow).Set(L"BackColor", kBlue);

      int calls = 0;
      events.On(event, [&](const Event&) {
        ++calls;
        closes ? CloseControl() : void(items.Call(L"Clear"));
      });
      // The handler may close the control during this very call, so the call goes through a copy
      // of the reference. The blue item after the first must then not be painted.
      Object(ui).Set(L"Redraw", true);
      Settle();
      // The old handler refers to the local counter and must not outlive this round.
      events.On(event, [](const Event&) {});
      EXPECT_EQ(calls, 1);
      EXPECT_EQ(form->Capture().Count(kBlue), 0);
    }
  }
}

}  // namespace
}  // namespace vexo

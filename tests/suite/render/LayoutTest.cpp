// Margins, paging and springs, as the host sees them in the places of items.

#include <random>

#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

class LayoutTest : public ControlTest {
 protected:
  // The heights are set after all rows exist, so this also resizes any items added earlier.
  void AddRows(int count, int height) {
    AddMany(count, ListItemFullRow);
    for (const Object& item : items.Each()) item.Set(L"Height", height);
  }

  // The link's height serves as the height of one line of text. The item stays in the control, so
  // the caller has to clear it away.
  int LineHeight() { return Add(L"link", MiscInternetURL).Int(L"Height"); }
  int TopIndex() const { return ui.Int(L"TopIndex"); }
};

TEST_F(LayoutTest, BorderCaptionAndSpacesMakeTheMargins) {
  const int line = LineHeight();
  items.Call(L"Clear");
  const Object row = Add(L"row", ListItemFullRow);
  ui.Set(L"InnerSpaceLeft", 3).Set(L"OuterSpaceLeft", 4).Set(L"InnerSpaceTop", 1).Set(L"OuterSpaceRight", 5);
  const struct {
    BorderStyleConstants border;
    EdgeConstants edges;
    CaptionStyleConstants caption;
    Margins expected;
  } cases[] = {
      {bsNone, edLeftRightTopBottom, csNone, {7, 1, 5}},
      {bsRaised, edLeftTop, csNone, {8, 2, 5}},
      {bsSunken, edRight, csAbove, {7, 1 + line + 3, 7}},
      {bsSingleLine, edLeftRightTopBottom, csFrame, {8, 2 + line + 1, 6}},
      {bsDoubleLine, edTop, csFlat, {7, 3 + std::max(22, line + 8), 5}},
      {bsBump, edNone, csHeader, {7, 1 + std::max(18, line + 4), 5}},
  };
  for (const auto& [border, edges, caption, expected] : cases) {
    ui.Set(L"BorderStyle", border).Set(L"EdgeStyle", edges).Set(L"CaptionStyle", caption);
    const Rect place = RectOf(row);
    EXPECT_EQ(place.TopLeft(), Point(expected.left, expected.top)) << border;
    EXPECT_EQ(place.right, 300 - expected.right) << border;
  }
}

TEST_F(LayoutTest, TopIndexKeepsTheLastPageFullAndRaisesScrollForEveryOtherValueAsked) {
  MakePlain();
  AddRows(30, 20);
  events.Clear();
  // Ten rows of 20 fill the page of 200, so the last full page starts at 30 - 10 + 1 = 21.
  const std::pair<int, int> askedAndGot[] = {{5, 5}, {29, 21}, {INT_MAX, 21}, {INT_MIN, 1}};
  for (const auto& [asked, got] : askedAndGot) {
    ui.Set(L"TopIndex", asked);
    EXPECT_EQ(TopIndex(), got);
    // INT_MAX leaves the top at 21 and still raises Scroll, because the value asked differs from
    // the current one. Asking for the current 1 further down raises nothing.
    EXPECT_EQ(events.Take({"Scroll"}).size(), 1u);
  }
  ui.Set(L"TopIndex", 1);
  EXPECT_EQ(events.Count("Scroll"), 0);

  // The row that only partly fits counts as visible.
  EXPECT_TRUE(ui.Bool(L"ItemIsVisible", 11));
  EXPECT_FALSE(ui.Bool(L"ItemIsVisible", L"i12"));
  EXPECT_FALSE(ui.Bool(L"ItemIsVisible", L"missing"));
}

TEST_F(LayoutTest, RemovingItemsUnderThePageBringsItBack) {
  MakePlain();
  AddRows(30, 20);
  ui.Set(L"TopIndex", 21);
  while (items.Count() > 5) items.Call(L"Remove", items.Count());
  // The five remaining rows need 100 of the 200 pixels, so there is nothing left to scroll.
  EXPECT_EQ(RectOf(Item(1)).top, 0);
  EXPECT_EQ(TopIndex(), 1);
}

TEST_F(LayoutTest, PagingAgreesWithAPlainWalkAfterAnyEdit) {
  MakePlain();
  ui.Set(L"Redraw", false);
  AddRows(300, 10);
  // Mirrors the items from 0, while the control counts them from 1, hence the at + 1 below.
  std::vector<int> heights(300, 10);  // 0 for a hidden item
  std::mt19937 random(1);
  for (int step = 0; step < 300; ++step) {
    const int at = random() % heights.size();
    const int height = random() % 3 == 0 ? 0 : 1 + random() % 40;
    if (step % 5 == 0) {
      items.Call(L"Remove", at + 1);
      heights.erase(heights.begin() + at);
    } else {
      if (step % 5 == 1) {
        items.Call(L"Add", at + 1);
        // The new item gets its real height in the steps that follow, which treat it like an
        // edited one.
        heights.insert(heights.begin() + at, 0);
      }
      Item(at + 1).Set(L"Height", std::max(height, 1)).Set(L"Visibility", height ? viVisible : viHide);
      heights[at] = height;
    }
    int lastTop = heights.size() + 1;
    // Walks up from the end while the heights still fit into 200, with hidden items costing
    // nothing. Thirty rows of 20 would stop after ten, at 31 - 10 = 21.
    for (int sum = 0; lastTop > 1 && (sum += heights[lastTop - 2]) <= 200;) --lastTop;
    const int asked = 1 + random() % 330;
    ui.Set(L"TopIndex", asked);
    ASSERT_EQ(TopIndex(), std::min(asked, lastTop)) << "step " << step;
  }
}

TEST_F(LayoutTest, SpringsShareWhatIsLeftAndShrinkWhenThePageOverflows) {
  MakePlain();
  ui.Set(L"Orientation", orHorizontal);
  const Object fixed = Add(L"fixed", PanelText).Set(L"Width", 199);
  const Object first = Add(L"first", PanelSpring, L"");
  const Object second = Add(L"second", PanelSpring, L"");
  // 300 - 199 leaves 101, and the odd pixel goes to the later spring.
  EXPECT_EQ(RectOf(first).Width(), 50);
  EXPECT_EQ(RectOf(second).Width(), 51);

  fixed.Set(L"Width", 100);
  EXPECT_EQ(RectOf(second).right, 300);

  Add(L"wide", PanelText).Set(L"Width", 400);
  // The fixed items need 500 of 300 pixels. With nothing left to share, a spring keeps a width of
  // 6.
  EXPECT_EQ(RectOf(first).Width(), 6);
}

TEST_F(LayoutTest, CaptionsAreMeasuredAgainAtThePaintAfterAChange) {
  MakePlain();
  ui.Set(L"Orientation", orHorizontal);
  AddMany(200, ListItemDefault);
  Paint();
  const Object offPage = Item(150);
  const int narrow = offPage.Int(L"Width");
  offPage.Set(L"Caption", L"A caption that is a good deal longer");
  // The item still reports its old width, since a new caption is measured only at the next paint,
  // even for an item outside the page.
  EXPECT_EQ(offPage.Int(L"Width"), narrow);
  Paint();
  const int wide = offPage.Int(L"Width");
  EXPECT_GT(wide, narrow);

  ui[L"Font"].Set(L"Size", 16);
  Paint();
  EXPECT_GT(offPage.Int(L"Width"), wide);
}

TEST_F(LayoutTest, TabPosIsAShareOfTheWidthOrALength) {
  MakePlain();
  const Object field = Add(L"field", EditFlat, L"Name\t").Set(L"ValueBackColor", RGB(255, 0, 0));
  const std::pair<Variant, int> cases[] = {
      {L"40.5%", 120}, {L"50%px", 150}, {L"abc%", 0}, {70, 70}, {L"-20%", 0}};
  for (const auto& [tabPos, pixels] : cases) {
    ui.Set(L"TabPos", tabPos);
    // The value's background starts 2 pixels to the right of the tab position.
    EXPECT_EQ(Capture().BoundsOf(RGB(255, 0, 0)).left, pixels + 2) << pixels;
  }
}

}  // namespace
}  // namespace vexo

// A container that places the control's window itself, as layout managers do, and never tells the control.

#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

using Mover = void (*)(HWND window, const Rect& place);

void WithMoveWindow(HWND window, const Rect& place) {
  MoveWindow(window, place.left, place.top, place.Width(), place.Height(), TRUE);
}

void WithSetWindowPos(HWND window, const Rect& place) {
  SetWindowPos(window, nullptr, place.left, place.top, place.Width(), place.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

class MovedWindowTest : public ControlTest {
 protected:
  MovedWindowTest() { controlOptions.Windowless = false; }

  HWND Window() const { return site->Handle(); }
  // The control's window, wherever it now lies.
  Screenshot Shot() {
    Paint();
    return Screenshot::OfWindow(Window(), modAPI::ClientRectOf(Window()));
  }
  // On the screen, from the control's window, of which the host no longer knows the place.
  Rect PlaceOf(const Object& item) { return RectOf(item).Offset(modAPI::ToScreen(Window(), {})); }
  // On the form, where the container put it.
  Rect WindowPlace() const {
    return WindowRect(Window()).Offset(Point() - modAPI::ToScreen(form->Surface(), {}));
  }

  // The part of the window that its region lets show, in the window's own pixels.
  Rect Shown() const {
    RECT box;
    return GetWindowRgnBox(Window(), &box) == ERROR ? modAPI::ClientRectOf(Window()) : Rect::From(box);
  }

  // A single blue border round white, with rows too many to fit and the first one red.
  void Fill() {
    ui.Set(L"CaptionStyle", csNone)
        .Set(L"BorderStyle", bsSingleLine)
        .Set(L"BorderColor", kBlue)
        .Set(L"BackColor", kWhite);
    AddMany(30, ListItemFullRow);
    for (const Object& item : items.Each()) item.Set(L"Height", 20);
    Item(1).Set(L"AreaBackColor", kRed);
  }

  const int bar = GetSystemMetrics(SM_CXVSCROLL);
};

TEST_F(MovedWindowTest, LaysOutForThePlaceItsWindowIsGiven) {
  Fill();
  const struct {
    const char* how;
    Mover mover;
    Rect place;
  } cases[] = {
      {"MoveWindow, larger", WithMoveWindow, Rect::At({40, 30}, 360, 260)},
      {"SetWindowPos, smaller", WithSetWindowPos, Rect::At({10, 12}, 180, 120)},
  };
  for (const auto& [how, mover, place] : cases) {
    SCOPED_TRACE(how);
    mover(Window(), place);
    const int w = place.Width();
    const int h = place.Height();
    const Screenshot shot = Shot();
    EXPECT_EQ(shot.BoundsOf(kBlue), Rect::At({}, w, h)) << "the border lies on the new edges";
    EXPECT_EQ(shot.BoundsOf(kRed), (Rect{1, 1, w - 1 - bar, 21})) << "the row ends at the scroll bar";
    const Rect track{w - 1 - bar, 1, w - 1, h - 1};
    for (const Rect& arrow : {track.WithHeight(bar), track.Bottommost(bar)})
      EXPECT_GT(shot.Count(GetSysColor(COLOR_BTNTEXT), arrow), 0) << "an arrow of the scroll bar at its end";
    EXPECT_EQ(WindowPlace(), place) << "the control leaves its window where the container put it";
  }
  // The last page follows the new height: 5 rows of 20 fit in 118 pixels, and 26 is the last top.
  ui.Set(L"TopIndex", 30);
  EXPECT_EQ(ui.Int(L"TopIndex"), 26);
}

TEST_F(MovedWindowTest, AnOpenEditorFollowsTheWindow) {
  MakePlain();
  Add(L"a", PropertyEdit).Set(L"Value", L"one");
  Item(L"a").Set(L"Selected", true);
  Settle();
  const HWND editor = FindWindowExW(Window(), nullptr, WC_EDITW, nullptr);
  ASSERT_TRUE(editor);
  const Rect before = WindowRect(editor);
  const int gap = WindowRect(Window()).right - before.right;

  WithMoveWindow(Window(), Rect::At({60, 40}, 420, 150));
  Paint();
  const Rect after = WindowRect(editor);
  EXPECT_EQ(WindowRect(Window()).right - after.right, gap) << "it still reaches as near the right edge";
  EXPECT_GT(after.Width(), before.Width());
  EXPECT_EQ(PlaceOf(Item(L"a")).Intersect(after), after);
  EXPECT_EQ(GetFocus(), editor);
  keyboard::Type(L"x");
  EXPECT_EQ(Item(L"a").Text(L"Value"), L"xone");
}

TEST_F(MovedWindowTest, AHostedControlFollowsAWindowThatOnlyMoved) {
  MakePlain();
  const auto box = form->AddNative(WC_EDITW, L"Text1", Rect::At({30, 240}, 100, 20));
  Add(L"label", PropertyLabel);
  const Object item = Add(L"host", PropertyObject).Set(L"Value", L"Text1");
  for (const Point corner : {Point{23, 17}, Point{61, 44}}) {
    WithMoveWindow(Window(), Rect::At(corner, 300, 200));
    Paint();
    const Rect row = PlaceOf(item);
    const Rect placed = WindowRect(box->Handle());
    EXPECT_EQ(row.Intersect(placed), placed) << corner.x;
  }
}

// The clip lies on the form: each new place shows what lies within it.
TEST_F(MovedWindowTest, AClipOfTheContainerStaysOnTheFormWhenItMovesTheWindow) {
  Fill();
  const Rect original = site->Position();
  const Rect clip = original.TrimTop(40);
  const RECT position = original.Native();
  const RECT cut = clip.Native();
  ASSERT_EQ(Query<IOleInPlaceObject>(site->Unknown())->SetObjectRects(&position, &cut), S_OK);
  ASSERT_EQ(Shown(), (Rect{0, 40, 300, 200}));
  const struct {
    const char* how;
    Mover mover;
    Rect place;
    Rect shown;
  } cases[] = {
      {"MoveWindow, down and right", WithMoveWindow, original.Offset(20, 30), {0, 10, 280, 170}},
      {"SetWindowPos, within the clip", WithSetWindowPos, Rect::At({40, 60}, 200, 100), {0, 0, 200, 100}},
      {"MoveWindow, left", WithMoveWindow, original.Offset(-13, 0), {13, 40, 300, 200}},
  };
  for (const auto& [how, mover, place, shown] : cases) {
    SCOPED_TRACE(how);
    mover(Window(), place);
    Settle();
    EXPECT_EQ(WindowPlace(), place);
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(MovedWindowTest, TheContainerCanStillPlaceItAndTakeItBack) {
  Fill();
  const Rect original = site->Position();
  const auto inPlace = Query<IOleInPlaceObject>(site->Unknown());
  WithMoveWindow(Window(), Rect::At({5, 5}, 150, 100));
  Paint();
  const RECT back = original.Native();
  ASSERT_EQ(inPlace->SetObjectRects(&back, &back), S_OK);
  EXPECT_EQ(WindowPlace(), original);
  EXPECT_EQ(Shot().BoundsOf(kBlue), Rect::At({}, original.Width(), original.Height()));

  const Rect moved = Rect::At({30, 25}, 250, 140);
  site->Move(moved);
  EXPECT_EQ(WindowPlace(), moved);
  EXPECT_EQ(Shot().BoundsOf(kRed), (Rect{1, 1, 249 - bar, 21}));
}

}  // namespace
}  // namespace vexo

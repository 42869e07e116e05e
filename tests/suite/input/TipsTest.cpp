// Tool tips, and the tip that shows a shortened caption in full.

#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

// The styles that tool-tip windows were made with.
std::vector<LONG> madeToolTips;

// Runs inside the creation of a window, so it sees the style asked for at the start and not one
// set later.
LRESULT CALLBACK NoteToolTipMade(int code, WPARAM window, LPARAM creation) {
  if (code == HCBT_CREATEWND && modAPI::GetClassNameOf(reinterpret_cast<HWND>(window)) == TOOLTIPS_CLASSW)
    madeToolTips.push_back(reinterpret_cast<CBT_CREATEWNDW*>(creation)->lpcs->style);
  // Passed on, since a nonzero result here would forbid the window.
  return CallNextHookEx(nullptr, code, window, creation);
}

class TipsTest : public BothWaysTest {
 protected:
  static std::vector<HWND> ToolTips() { return VisibleWindows(TOOLTIPS_CLASSW); }
  static std::vector<HWND> CaptionTips() { return VisibleWindows(L"frmTooltipsTrack"); }

  // The size of the tool tip that comes up over an item.
  std::optional<Rect> ToolTipOver(const Object& item) {
    // An earlier tip must be gone first, or its size would be taken for that of this item.
    mouse::MoveAway();
    if (!WaitUntil([] { return ToolTips().empty(); })) return std::nullopt;
    // Two different points, so that the pointer really moves within the item.
    MoveTo(MiddleOf(item) - Point{1, 0});
    MoveTo(item);
    if (!WaitUntil([] { return !ToolTips().empty(); })) return std::nullopt;
    return WindowRect(ToolTips().front());
  }

  Object AddLongRow() {
    MakePlain();
    // The caption needs more than 120 pixels, so it is shortened.
    Resize(120, 100);
    return Add(L"long", ListItemFullRow, L"A caption that is far too long for so narrow a control");
  }
};
VEXO_BOTH_WAYS(TipsTest);

TEST_P(TipsTest, ALongToolTipIsShownWholeAlsoWithoutAHitTest) {
  // The options count for a new form, hence the reopening.
  formOptions.AsksHitTest = false;
  Reopen();
  // Grows by five to 80 characters, one more than the fixed buffer of a tool tip's notification
  // holds beside its terminator. Four such texts make 320, which must wrap into more lines instead
  // of being cut or growing wide.
  std::wstring text;
  while (text.size() < 79) text += L"word ";
  const Object item = Add(L"item", ListItemFullRow).Set(L"ToolTipText", text);
  const auto shortTip = ToolTipOver(item);
  ASSERT_TRUE(shortTip);

  item.Set(L"ToolTipText", text + text + text + text);
  const auto longTip = ToolTipOver(item);
  ASSERT_TRUE(longTip);
  EXPECT_GT(longTip->Height(), 2 * shortTip->Height());
  EXPECT_LE(longTip->Width(), 520);
}

TEST_P(TipsTest, ToolsFollowThePageAndGoWithTheControl) {
  // The control is closed at the end, and without the parameter it takes one window of its own
  // along.
  const int windows = LiveWindows() - (GetParam() ? 0 : 1);
  AddMany(40, ListItemFullRow);
  Item(1).Set(L"ToolTipText", L"first");
  Item(2).Set(L"ToolTipText", L"second");
  const auto neighbour = AddControl(L"Vexo2", Rect::At({330, 17}, 100, 100));
  Object(neighbour->Automation()[L"VexoItems"].Call(L"Add", 0, L"", L"x", ToolDefault))
      .Set(L"ToolTipText", L"other");
  ASSERT_TRUE(ToolTipOver(Item(2)));
  const HWND tips = ToolTips().front();
  // Two of the forty items have a text, and the neighbour's tip is not counted here. After
  // scrolling, item 1 is off the page and its tool must be gone.
  EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 2);

  ui.Set(L"TopIndex", 2);
  EXPECT_TRUE(ToolTipOver(Item(2)));
  EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 1);
  neighbour->Remove();
  CloseControl();
  // Equal counts also show that no tip window outlives its control.
  EXPECT_EQ(LiveWindows(), windows);
}

TEST_P(TipsTest, AShortenedCaptionIsShownInFullAndClicksGoThrough) {
  const Object row = AddLongRow();
  const Object fitting = Add(L"short", ListItemFullRow);
  MoveTo(fitting);
  EXPECT_TRUE(CaptionTips().empty());

  const Point onRow{40, MiddleOf(row).y};
  MoveTo(onRow);
  ASSERT_EQ(CaptionTips().size(), 1u);
  const Rect tip = WindowRect(CaptionTips().front());
  // The tip covers the pointer, so the click below can reach the row only by passing through it.
  EXPECT_TRUE(tip.Contains(ToScreen(onRow)));
  EXPECT_GT(tip.Width(), 200);
  // Background colour near the right end shows that the tip is painted over its whole width, past
  // the edge of the control.
  EXPECT_GT(Screenshot::OfScreen(tip.Inset(1).Rightmost(30)).Count(GetSysColor(COLOR_INFOBK)), 0);

  Click(onRow);
  EXPECT_EQ(events.Only({"Click"}), Lines{"Click(long)"});
  // Neither the tip nor the click on it may take the activation from the form.
  EXPECT_EQ(GetForegroundWindow(), form->Handle());
  mouse::MoveAway();
  EXPECT_TRUE(WaitUntil([] { return CaptionTips().empty(); }));
}

// Under Wine a window made with a caption goes to the window manager, and every hiding of it then waits
// for one, which an own display lacks: the tip window must be a popup from the start.
TEST_P(TipsTest, TheToolTipWindowIsMadeAsAPopup) {
  const UniqueHook hook(SetWindowsHookExW(WH_CBT, NoteToolTipMade, nullptr, GetCurrentThreadId()));
  // The list is global and the test runs once for each way, so the earlier run's styles must go.
  madeToolTips.clear();
  Add(L"item", ListItemFullRow).Set(L"ToolTipText", L"tip");
  Paint();
  ASSERT_EQ(madeToolTips.size(), 1u);
  EXPECT_TRUE(madeToolTips.front() & WS_POPUP);
}

TEST_P(TipsTest, TheCaptionTipGoesWithItsItem) {
  const Object row = AddLongRow();
  const Point onRow{40, MiddleOf(row).y};
  MoveTo(onRow);
  ASSERT_FALSE(CaptionTips().empty());
  // The item is removed while its own click is being handled and its tip is up. The tip must be
  // gone right after, with no wait.
  events.On("Click", [&](const Event&) { items.Call(L"Clear"); });
  Click(onRow);
  EXPECT_TRUE(CaptionTips().empty());
}

}  // namespace
}  // namespace vexo

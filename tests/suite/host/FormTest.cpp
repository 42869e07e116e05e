// The container and the input helpers, shown with the system's own controls.

#include <atomic>
#include <thread>

#include "framework/Error.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

constexpr COLORREF kPaper = RGB(10, 120, 230);

class FormTest : public testing::Test {
 protected:
  ComPtr<host::NativeControl> AddEdit(const wchar_t* name) {
    // Rows follow from the controls already there: the first edit lies at y = 10, the second at y
    // = 40.
    const int row = form->Controls().size();
    return form->AddNative(WC_EDITW, name, Rect::At({10, 10 + 30 * row}, 200, 20));
  }
  std::wstring ActiveName() const { return Object(form->Identity())[L"ActiveControl"].Text(L"Name"); }

  ComPtr<host::Form> form = ShowForm({.Scale = host::Units::Twips, .BackColor = kPaper});
};

TEST_F(FormTest, TypingGoesToTheControlChosenByClickOrTab) {
  // The hidden and the disabled edit stand between the other two in the order, so Tab has to pass
  // over both to reach the last.
  const auto first = AddEdit(L"First"), hidden = AddEdit(L"Hidden"), off = AddEdit(L"Off"),
             last = AddEdit(L"Last");
  hidden->SetVisible(false);
  off->SetEnabled(false);
  mouse::Click(first->ToScreen({5, 5}));
  keyboard::Type(L"Ab 1!\u0416\u4E2D");
  keyboard::Press(VK_TAB);
  keyboard::Type(L"z");
  EXPECT_EQ(first->Text(), L"Ab 1!\u0416\u4E2D");
  EXPECT_EQ(last->Text(), L"z");
  // The order wraps round at both ends: forward from the last to the first, and back again with
  // Shift.
  keyboard::Press(VK_TAB);
  EXPECT_EQ(ActiveName(), L"First");
  keyboard::Press(VK_TAB, shShift);
  EXPECT_EQ(ActiveName(), L"Last");

  // Another form takes the foreground and goes. Showing the first form again must return the focus
  // to the control that had it, not to the first in the order.
  ShowForm({.Position = Rect::At({700, 100}, 50, 50)})->Close();
  form->Show();
  EXPECT_TRUE(WaitUntil([&] { return GetFocus() == last->Handle(); }));
}

TEST_F(FormTest, ClicksLandOnTheirPixelAndAreDoubleOnlyWhenMeant) {
  Point pressed;
  form->OnMessage([&](HWND, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) pressed = modAPI::PointOf(lParam);
    return std::nullopt;
  });
  // The last point comes twice on purpose: two quick clicks on one pixel are what the system would
  // take for a double click, and Click has to prevent that.
  for (const Point point : {Point{0, 0}, Point{479, 399}, Point{33, 71}, Point{33, 71}}) {
    mouse::Click(modAPI::ToScreen(form->Surface(), point));
    EXPECT_EQ(pressed, point);
  }
  EXPECT_EQ(form->Received(WM_LBUTTONDBLCLK), 0);
  mouse::DoubleClick(modAPI::CursorPos());
  mouse::Wheel(-1);
  // Four clicks and the first press of the double click make five. Its second press arrives as
  // WM_LBUTTONDBLCLK instead, and all six presses are released.
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 5);
  EXPECT_EQ(form->Received(WM_LBUTTONDBLCLK), 1);
  EXPECT_EQ(form->Received(WM_LBUTTONUP), 6);
  EXPECT_EQ(form->Received(WM_MOUSEWHEEL), 1);
}

TEST_F(FormTest, ExtendersMeasureInItsUnitsAndOutliveTheirControls) {
  const auto single = AddEdit(L"Text1"), member = AddEdit(L"Text2(3)");
  const Object controls = Object(form->Identity())[L"Controls"];
  // Items count from zero, so this is the second control. Its name "Text2(3)" is split into the
  // name Text2 and the index 3.
  const Object extender = controls.Item(1);
  EXPECT_EQ(extender.Text(L"name"), L"Text2");
  EXPECT_EQ(extender.Int(L"Index"), 3);
  // A control named without an index refuses to give one, and does so with an error of its own,
  // unlike a bad subscript or an unknown member.
  EXPECT_EQ(ErrorOf([&] { controls.Item(0).Int(L"Index"); }), host::errNotAnArray);
  EXPECT_EQ(ErrorOf([&] { controls.Item(2); }), errSubscript);
  EXPECT_EQ(ErrorOf([&] { extender.Get(L"Colour"); }), host::errNoSuchMember);

  const float twips = modAPI::TwipsPerPixelX();
  // The height is left out and set separately below, so Move has to accept fewer than four
  // arguments.
  extender.Call(L"Move", 4 * twips, 6 * twips, 50 * twips);
  extender.Set(L"Height", 18 * twips);
  EXPECT_EQ(WindowRect(member->Handle()), Rect::At(modAPI::ToScreen(form->Surface(), {4, 6}), 50, 18));
  extender.Set(L"Align", host::Align::Bottom);
  EXPECT_EQ(member->Position(), form->ClientArea().Bottommost(18));

  member->Remove();
  // The collection drops the removed control at once, but a script may still hold its extender,
  // which must go on answering: with a zero window and no parent.
  EXPECT_EQ(controls.Each(), std::vector{single->Extender()});
  EXPECT_EQ(extender.Int(L"hWnd"), 0);
  EXPECT_FALSE(extender[L"Parent"]);
}

TEST_F(FormTest, ScreenshotsShowChildWindowsAndSaveAsPng) {
  const auto edit = AddEdit(L"Text1");
  Settle();
  const Screenshot shot = form->Capture();
  EXPECT_EQ(shot.At(1, 1), kPaper);
  EXPECT_EQ(shot.BoundsOf(GetSysColor(COLOR_WINDOW)), edit->Position());
  // The screen can lag behind the form's own drawing, so the comparison is repeated until both
  // agree.
  EXPECT_TRUE(WaitUntil([&] { return Screenshot::OfScreen(form->Options().Position) == shot; }));

  wchar_t folder[MAX_PATH];
  // The call fills the buffer and returns its length. Both happen before the string copies the
  // characters, whichever argument is evaluated first.
  const std::wstring path = std::wstring(folder, GetTempPathW(MAX_PATH, folder)) + L"form.png";
  EXPECT_TRUE(shot.SavePng(path));
  EXPECT_TRUE(DeleteFileW(path.c_str()));
}

TEST_F(FormTest, StepsWorkAMenuThatAPressHasOpened) {
  const UniqueMenu menu(CreatePopupMenu());
  for (const UINT id : {1, 2, 3}) AppendMenuW(menu.get(), MF_STRING, id, L"Entry");
  int chosen = 0;
  form->OnMessage([&](HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_LBUTTONDOWN)
      chosen = TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, 300, 300, window, nullptr);
    return std::nullopt;
  });
  const auto open = [] { mouse::Click({150, 150}); };
  // Each step pairs a condition with an action. Two presses of Down reach the entry with id 2, and
  // Return waits until that entry is highlighted, or it might choose too early.
  RunModal(open, {{IsMenuOpen,
                   [] {
                     keyboard::Press(VK_DOWN);
                     keyboard::Press(VK_DOWN);
                   }},
                  {[&] { return GetMenuState(menu.get(), 2, 0) & MF_HILITE; },
                   [] { keyboard::Press(VK_RETURN); }}});
  EXPECT_EQ(chosen, 2);
  RunModal(open, {{[&] { return OpenMenus() == std::vector{menu.get()}; },
                   [] {
                     // The menu opens at (300, 300), so this is 20 pixels in and 8 down, on its
                     // first entry.
                     mouse::Click({320, 308});
                   }}});
  EXPECT_EQ(chosen, 1);
  EXPECT_EQ(modAPI::HeldButtons(), 0);
}

TEST_F(FormTest, ServesAsAModalDropDownObject) {
  const auto popup =
      Make<host::Form>(host::FormOptions{.Position = Rect::At({}, 80, 60), .Frame = host::Border::None});
  const Object object(popup->Identity());
  object.Call(L"Move", 200 * modAPI::TwipsPerPixelX(), 300 * modAPI::TwipsPerPixelY());
  EXPECT_EQ(WindowRect(popup->Handle()), Rect::At({200, 300}, 80, 60));
  // Show with 1 and an owner is modal and does not return until the popup closes. The disabled
  // owner is the sign that the modal state has begun.
  RunModal([&] { object.Call(L"Show", 1, form); },
           {{[&] { return !IsWindowEnabled(form->Handle()); },
             [&] { PostMessageW(popup->Handle(), WM_CLOSE, 0, 0); }}});
  EXPECT_EQ(object.Int(L"hWnd"), 0);
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

TEST_F(FormTest, WorksOnASecondThread) {
  std::atomic<bool> finished = false;
  std::thread worker([&] {
    // OLE is set up per thread. The inner block ends the form and its control before
    // OleUninitialize, since they must not outlive it.
    OleInitialize(nullptr);
    {
      const auto other = ShowForm({.Position = Rect::At({700, 100}, 200, 100), .OnPanel = true});
      const auto edit = other->AddNative(WC_EDITW, L"Text1", Rect::At({}, 100, 20));
      mouse::Click(edit->ToScreen({5, 5}));
      keyboard::Type(L"x");
      EXPECT_EQ(edit->Text(), L"x");
    }
    OleUninitialize();
    finished = true;
  });
  // Waits for the flag first, so that this thread is not blocked in join while the other one is
  // still working; join then has almost nothing left to wait for.
  EXPECT_TRUE(WaitUntil([&] { return finished.load(); }));
  worker.join();
}

TEST_F(FormTest, LeaksAreCounted) {
  const int objects = LiveGdiObjects(), windows = LiveWindows();
  const UniqueBrush brush(CreateSolidBrush(kPaper));
  EXPECT_EQ(LiveGdiObjects(), objects + 1);
  AddEdit(L"Text1");
  EXPECT_EQ(LiveWindows(), windows + 1);
  form = nullptr;
  // The first count included the form's window. Its end takes that and the edit with it: one was
  // added and two went, so one fewer remains.
  EXPECT_EQ(LiveWindows(), windows - 1);
}

}  // namespace
}  // namespace vexo

/*
 * Runs the control under five ways of hosting and checks that mouse, keyboard, activation and
 * settings messages have the same effect in each. RoutingTest copies its parameter into the
 * fixture's options; the tests then move the pointer, press keys or send messages to the form, and
 * compare the logged events or the control's state. Events of a second control go into the same
 * log with the prefix "Other.", so the order between the two controls can be checked. The last
 * cases use the plain fixture and cover the form's own drags, design mode, a panel that changes
 * its parent, and transparency.
 */
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

struct Setting {
  const char* Name;
  bool Windowless;
  bool OnPanel;
  bool AsksHitTest;

  // PrintToStringParamName makes the test names from this output, so each Name must be unique and
  // hold only letters, digits or underscores.
  friend void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.Name; }
};

constexpr Setting kSettings[] = {{"Windowless", true, false, true},
                                 {"NeverAsked", true, false, false},
                                 {"OnPanel", true, true, false},
                                 {"Windowed", false, false, true},
                                 {"WindowedOnPanel", false, true, true}};

// What must work alike wherever the control lies.
class RoutingTest : public ControlTest, public testing::WithParamInterface<Setting> {
 protected:
  RoutingTest() {
    controlOptions.Windowless = GetParam().Windowless;
    formOptions.OnPanel = GetParam().OnPanel;
    formOptions.AsksHitTest = GetParam().AsksHitTest;
    formOptions.Frame = host::Border::Sizable;
  }

  // Its events begin with "Other.", and its only item is as wide as itself.
  Object AddOther(host::Form& parent, const Rect& position) {
    const auto other = parent.Add(kControlProgId, {L"Other", position, controlOptions.Windowless});
    events.Watch(*other.Get(), "Other.");
    const Object control = other->Automation().Set(L"BorderStyle", bsNone).Set(L"CaptionStyle", csNone);
    control[L"VexoItems"].Call(L"Add", 0, L"theirs", L"theirs", ListItemFullRow);
    control[L"NewItem"].Set(L"Description", L"Theirs");
    Settle();
    return control;
  }

  ComPtr<host::Form> ShowSecondForm() { return ShowForm({.Position = Rect::At({620, 100}, 200, 200)}); }

  void OpenList() {
    const Object combo = Item(L"combo");
    Click({284, MiddleOf(combo).y});
    ASSERT_EQ(events.Take({"BeforeDropDown", "AfterDropDown"}), Lines{"BeforeDropDown(combo,False)"});
  }
};
INSTANTIATE_TEST_SUITE_P(, RoutingTest, testing::ValuesIn(kSettings), testing::PrintToStringParamName());

TEST_P(RoutingTest, OfTwoOverlappingControlsOnlyTheUpperOneGetsTheMouse) {
  MakePlain();
  Add(L"ours", ListItemFullRow).Set(L"Description", L"Ours");
  const Object panel = Add(L"panel", PanelDescription, L"");
  // The other control covers the first from x = 150 on, so the click at 50 meets only ours and the
  // one at 200 lies over both.
  AddOther(*form.Get(), site->Position().TrimLeft(150));
  const EventLog::Names names{"Click", "MouseOut", "Other.Click", "Other.MouseOut"};

  Click({50, 5});
  Click({200, 5});
  EXPECT_EQ(events.Take(names), (Lines{"Click(ours)", "MouseOut()", "Other.Click(theirs)"}));
  // The panel shows the description of the hot item even when that item belongs to another control
  // on the form.
  EXPECT_EQ(panel.Text(L"Caption"), L"Theirs");
  form->Controls().back()->SetVisible(false);
  // One pixel beside the last click, so that the pointer moves again after the upper control is
  // hidden.
  Click({201, 5});
  EXPECT_EQ(events.Take({"Click", "Other.Click"}), Lines{"Click(ours)"});
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 0);
}

TEST_P(RoutingTest, TheFirstMessageFindsItsControlWithoutAMove) {
  const Point point = ToScreen(MiddleOf(Add(L"a", ListItemDefault)));
  const HWND window = WindowFromPoint(point);
  // The position has to be relative to the client area of whichever window lies under the point,
  // as a windowless control has none of its own.
  const LPARAM position = modAPI::Packed(point - modAPI::ToScreen(window, {}));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, position);
  SendMessageW(window, WM_LBUTTONUP, 0, position);
  EXPECT_EQ(events.Take({"Click"}), Lines{"Click(a)"});
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 0);
}

TEST_P(RoutingTest, TheMouseGoesFromOneFormToAnother) {
  MakePlain();
  Add(L"ours", ListItemFullRow);
  const auto second = ShowSecondForm();
  const Object other = AddOther(*second.Get(), site->Position().WithWidth(100));
  MoveTo({10, 5});
  mouse::MoveTo(second->Controls()[0]->ToScreen({10, 5}));
  LetTimersRun();
  // MouseOut must come before the other control's MouseOver. Other.MouseOut is in the list to show
  // that it stays away while the pointer rests there.
  EXPECT_EQ(events.Take({"MouseOver", "MouseOut", "Other.MouseOver", "Other.MouseOut"}),
            (Lines{"MouseOver(ours)", "MouseOut()", "Other.MouseOver(theirs)"}));
  mouse::MoveAway();
  EXPECT_TRUE(WaitUntil([&] { return !other[L"HotItem"]; }));
}

TEST_P(RoutingTest, AChildWindowOverTheControlTakesThePointerAway) {
  const Object row = Add(L"a", ListItemFullRow);
  // The edit window starts at x = 150, so the move from 50 to 200 leaves the row although the
  // control still lies beneath.
  form->AddNative(L"EDIT", L"Text1", site->Position().TrimLeft(150));
  MoveTo({50, MiddleOf(row).y});
  MoveTo({200, MiddleOf(row).y});
  EXPECT_EQ(events.Take({"MouseOver", "MouseOut"}), (Lines{"MouseOver(a)", "MouseOut()"}));
}

TEST_P(RoutingTest, ADropDownClosesOnAClickAnywhereOnTheForm) {
  AddSub(Add(L"combo", ComboFlat), L"entry", ListItemDefault);
  AddOther(*form.Get(), Rect::At({340, 17}, 100, 100));
  // In order: a click on the bare form, one on the other control, one on the combo's own button,
  // which must not open the list again, a press on the caption, and the registered message. That
  // message goes to the control's window or, when it has none, to the form's surface.
  const std::function<void()> ways[] = {
      [&] {
        Click({400, 300});
      },
      [&] {
        Click({350, 50});
      },
      [&] {
        Click({284, MiddleOf(Item(1)).y});
      },
      [&] { SendMessageW(form->Handle(), WM_NCMBUTTONDOWN, HTCAPTION, 0); },
      [&] {
        const HWND window = site->Handle() ? site->Handle() : form->Surface();
        SendMessageW(window, RegisterWindowMessageW(L"WM_KYT_HIDE_COMBO"), 0, 0);
      }};
  for (const auto& close : ways) {
    SCOPED_TRACE(&close - ways);
    OpenList();
    close();
    EXPECT_EQ(events.Take({"BeforeDropDown", "AfterDropDown"}), Lines{"AfterDropDown(combo)"});
  }
}

TEST_P(RoutingTest, TheControlKnowsWhetherItsFormIsActive) {
  constexpr COLORREF kLit = RGB(1, 200, 3);
  const Object row = Add(L"a", ToolLabel).Set(L"HotAreaBackColor", kLit);
  const auto isLit = [&] {
    // The colour is expected only on the hot item of an active form, so the pointer is put on the
    // row before each capture.
    MoveTo(row);
    return Capture().Count(kLit) > 0;
  };
  EXPECT_TRUE(isLit());
  const auto second = ShowSecondForm();
  EXPECT_FALSE(isLit());
  form->Show();
  EXPECT_TRUE(isLit());
}

TEST_P(RoutingTest, AChangeOfSettingsAtTheFormIsTakenUp) {
  AddMany(100, ListItemDefault);
  Click(Item(1));
  const auto setWheelLines = [&](UINT lines) {
    // With no flags the call tells no window of the change, so the message is sent by hand, and to
    // the form rather than to the control.
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
    SendMessageW(form->Handle(), WM_SETTINGCHANGE, SPI_SETWHEELSCROLLLINES, 0);
  };
  UINT usual = 0;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &usual, 0);
  const int invalidations = site->Invalidations();
  setWheelLines(5);
  if (controlOptions.Windowless) {
    EXPECT_GT(site->Invalidations(), invalidations);
  }
  mouse::Wheel(-1);
  // One notch scrolls 5 lines, from item 1 to item 6.
  EXPECT_EQ(ui.Int(L"TopIndex"), 6);
  // The setting reaches beyond this process, so it has to be put back.
  setWheelLines(usual);
}

TEST_P(RoutingTest, KeysAreLeftToAMenuOfTheForm) {
  AddMany(2, ListItemDefault);
  Click(Item(1));
  SendMessageW(form->Handle(), WM_ENTERMENULOOP, FALSE, 0);
  keyboard::Press(VK_DOWN);
  EXPECT_EQ(SelectedKey(), L"i1");
  SendMessageW(form->Handle(), WM_EXITMENULOOP, FALSE, 0);
  keyboard::Press(VK_DOWN);
  EXPECT_EQ(SelectedKey(), L"i2");
}

TEST_P(RoutingTest, TheSizeGripSizesTheForm) {
  MakePlain();
  const Point grip = ShowSizeGrip();
  const Rect before = WindowRect(form->Handle());
  mouse::MoveTo(grip);
  // The press starts a modal sizing loop that does not return until the release. RunModal runs the
  // steps meanwhile: the first waits until a window has the capture, then moves by 30 and 20, and
  // the second lets go.
  RunModal([] { mouse::Press(); },
           {{[] { return GetCapture() != nullptr; }, [&] { mouse::MoveTo(grip + Point(30, 20)); }},
            {{}, [] { mouse::Release(); }}});
  EXPECT_EQ(WindowRect(form->Handle()), before.Grow(30, 20));
}

TEST_P(RoutingTest, AToolTipComesAndGoesWithThePointer) {
  MoveTo(Add(L"a", ListItemDefault).Set(L"ToolTipText", L"A tip"));
  ASSERT_TRUE(WaitUntil([] { return !VisibleWindows(TOOLTIPS_CLASSW).empty(); }));
  mouse::MoveAway();
  EXPECT_TRUE(WaitUntil([] { return VisibleWindows(TOOLTIPS_CLASSW).empty(); }));
}

using WindowlessRoutingTest = ControlTest;

TEST_F(WindowlessRoutingTest, ADragOfTheFormsOwnEndsAtTheForm) {
  const Object item = Add(L"a", ListItemDefault);
  MoveTo({400, 300});
  mouse::Press();
  // The form holds the capture, so the release over the item goes to the form and the control sees
  // no click.
  SetCapture(form->Surface());
  MoveTo(item);
  mouse::Release();
  ReleaseCapture();
  EXPECT_EQ(form->Received(WM_LBUTTONUP), 1);
  EXPECT_EQ(events.Count("Click"), 0);
}

TEST_F(WindowlessRoutingTest, ADesignerSeesTheClicksThatWorkTheControl) {
  formOptions.DesignMode = true;
  Reopen();
  AddMany(2, ListItemDefault);
  Click(Item(2));
  EXPECT_EQ(SelectedKey(), L"i2");
  EXPECT_EQ(form->Received(WM_LBUTTONDOWN), 1);
}

TEST_F(WindowlessRoutingTest, APanelThatMovesToAnotherFormIsToldWhatThatFormHears) {
  formOptions.OnPanel = true;
  Reopen();
  const auto second = ShowForm({.Position = Rect::At({620, 100}, 200, 200)});
  SetParent(form->Surface(), second->Handle());
  const auto isHeard = [&](HWND window) {
    const int before = site->Invalidations();
    SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
    return site->Invalidations() > before;
  };
  EXPECT_TRUE(isHeard(second->Handle()));
  EXPECT_FALSE(isHeard(form->Handle()));
  // Destroying a window destroys its children, so the panel goes back before the second form is
  // released.
  SetParent(form->Surface(), form->Handle());
}

TEST_F(WindowlessRoutingTest, ATransparentControlLetsTheMouseThrough) {
  const Point point = MiddleOf(Add(L"a", ListItemDefault));
  const Object upper = AddControl(L"Upper", site->Position())->Automation();
  for (const int style : {bkOpaque, bkSemiTransparent, bkTransparent}) {
    upper.Set(L"BackStyle", style);
    Click(point);
    EXPECT_EQ(events.Count("Click"), style == bkTransparent) << style;
  }
}

}  // namespace
}  // namespace vexo

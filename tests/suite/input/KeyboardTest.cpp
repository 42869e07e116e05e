/*
 * Presses keys and checks which item is selected, what the host hears and whether the control
 * keeps the key to itself. Select focuses the control, picks an item and then empties the log, so
 * later counts refer to the keys that follow. SelectedAfter and Swallows press the key themselves,
 * so calling one is a step of the test and the order of calls matters. A text box beside the
 * control shows when the keys belong to a neighbour.
 */
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

class KeyboardTest : public BothWaysTest {
 protected:
  void SetUp() override {
    BothWaysTest::SetUp();
    MakePlain();
    ui.Set(L"Orientation", orVertical);
  }

  ComPtr<host::NativeControl> AddTextBox() {
    return form->AddNative(WC_EDITW, L"Text1", Rect::At({30, 300}, 100, 20));
  }

  void Select(const wchar_t* key) {
    Focus();
    Item(key).Set(L"Selected", true);
    Settle();
    events.Clear();
  }

  std::wstring SelectedAfter(int key, int shift = 0) {
    keyboard::Press(key, shift);
    return SelectedKey();
  }

  // A key that the control uses never comes to the host.
  bool Swallows(int key, int shift = 0) {
    const int before = events.Count("KeyDown");
    keyboard::Press(key, shift);
    // Shift and Ctrl raise a KeyDown of their own. With both held two are expected; a third would
    // be the key itself reaching the host.
    const int modifiers = (shift & shShift ? 1 : 0) + (shift & shCtrl ? 1 : 0);
    return events.Count("KeyDown") - before == modifiers;
  }
};
VEXO_BOTH_WAYS(KeyboardTest);

TEST_P(KeyboardTest, ArrowsAndPagesMoveTheSelectionAndThePage) {
  AddMany(40, ListItemDefault);
  Item(2).Set(L"Enabled", false);
  // Ten rows fit, so with 40 items the last top index is 31.
  Resize(300, 10 * RectOf(Item(1)).Height());
  Focus();
  EXPECT_FALSE(Swallows(VK_DOWN)) << "nothing was selected";
  EXPECT_EQ(SelectedKey(), L"i1");

  // Item 2 is disabled, so Down goes from i1 to i3. The first page down puts i3 on top and selects
  // the last row, 3 + 9 = 12; the next puts i12 on top and selects i21. Page up then goes to i12,
  // the top row, without scrolling. Down on i40 moves nothing but is still swallowed.
  const struct {
    int key;
    const wchar_t* selected;
    int top;
  } steps[] = {{VK_DOWN, L"i3", 1},   {VK_RIGHT, L"i4", 1},   {VK_UP, L"i3", 1},   {VK_NEXT, L"i12", 3},
               {VK_NEXT, L"i21", 12}, {VK_PRIOR, L"i12", 12}, {VK_UP, L"i11", 11}, {VK_END, L"i40", 31},
               {VK_DOWN, L"i40", 31}, {VK_HOME, L"i1", 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    EXPECT_TRUE(Swallows(step.key));
    EXPECT_EQ(SelectedKey(), step.selected);
    EXPECT_EQ(ui.Int(L"TopIndex"), step.top);
  }
}

TEST_P(KeyboardTest, KeysWalkAndFoldATree) {
  Add(L"root", ListItemDefault);
  Add(L"first", ListItemDefault).Set(L"Indent", 1);
  Add(L"second", ListItemDefault).Set(L"Indent", 1);
  Item(L"root").Set(L"Expanded", true);
  Select(L"second");

  // An item without children has nothing to unfold, so the key goes to the host.
  EXPECT_FALSE(Swallows(VK_ADD));
  EXPECT_EQ(SelectedAfter(VK_LEFT), L"root");
  // Five keys give four events: the second Left finds root already folded, yet it is kept from the
  // host too.
  for (const int key : {VK_LEFT, VK_LEFT, VK_RIGHT, VK_SUBTRACT, VK_ADD}) EXPECT_TRUE(Swallows(key));
  EXPECT_EQ(events.Take({"Collapse", "Expand"}),
            (Lines{"Collapse(root)", "Expand(root)", "Collapse(root)", "Expand(root)"}));
  EXPECT_EQ(SelectedAfter(VK_RIGHT), L"first");
}

TEST_P(KeyboardTest, EnterAndSpaceWorkTheSelectedItem) {
  Add(L"check", CheckDefault);
  Add(L"browse", ListItemBrowse);
  Add(L"plain", ListItemDefault);
  Select(L"check");
  EXPECT_TRUE(Swallows(VK_SPACE));
  EXPECT_TRUE(Item(L"check").Bool(L"Checked"));
  Select(L"browse");
  EXPECT_TRUE(Swallows(VK_RETURN));
  EXPECT_EQ(events.Take({"Browse"}), Lines{"Browse(browse)"});
  Select(L"plain");
  EXPECT_FALSE(Swallows(VK_RETURN));
}

TEST_P(KeyboardTest, LettersFindItemsUnlessTheyChooseAValue) {
  for (const auto* key : {L"5th", L"Apple", L"Bean", L"banana", L"Berry"}) Add(key, ListItemDefault);
  Item(L"Bean").Set(L"Enabled", false);
  const Object combo = Add(L"combo", ListItemCombo);
  AddSub(combo, L"Blue", ListItemDefault);
  Select(L"Apple");

  // B skips the disabled Bean and finds banana, as case does not count. This key still reaches the
  // host, while Z, which finds no item, does not.
  EXPECT_FALSE(Swallows('B'));
  EXPECT_EQ(events.Take({"Click"}), (Lines{"Click(banana)", "Click(banana)"}));
  EXPECT_EQ(SelectedAfter('B'), L"Berry");
  EXPECT_TRUE(Swallows('Z'));
  EXPECT_EQ(SelectedAfter('A', shCtrl), L"Berry");
  EXPECT_EQ(SelectedAfter('5'), L"5th");
  EXPECT_EQ(SelectedAfter('C'), L"combo");
  // With the combo selected a letter chooses among its values, so B sets Blue instead of moving to
  // banana.
  EXPECT_EQ(SelectedAfter('B'), L"combo");
  EXPECT_EQ(combo.Text(L"Value"), L"Blue");
}

TEST_P(KeyboardTest, TabGoesIntoThroughAndOutOfTheControl) {
  Add(L"label", MiscLabel);
  Add(L"first", CheckDefault);
  Add(L"off", EditFlat).Set(L"Enabled", false);
  Add(L"edit", EditFlat);
  Add(L"last", EditFlat);
  const auto box = AddTextBox();
  box->Focus();

  for (const auto* key : {L"first", L"edit", L"last"}) EXPECT_EQ(SelectedAfter(VK_TAB), key);
  // An edit window that is not the text box is the control's own editor.
  EXPECT_EQ(modAPI::GetClassNameOf(GetFocus()), L"Edit");
  EXPECT_NE(GetFocus(), box->Handle());
  keyboard::Press(VK_TAB);
  EXPECT_EQ(GetFocus(), box->Handle());
  EXPECT_EQ(SelectedAfter(VK_UP), L"last") << "the keys are the text box's now";

  // The text box still has the focus here. Shift+Tab enters the control at its last item, not at
  // the selected one.
  Item(L"first").Set(L"Selected", true);
  for (const auto* key : {L"last", L"edit", L"first"}) EXPECT_EQ(SelectedAfter(VK_TAB, shShift), key);
  keyboard::Press(VK_TAB, shShift);
  EXPECT_EQ(GetFocus(), box->Handle());
}

TEST_P(KeyboardTest, AHeldButtonStillsTheKeysUntilItsReleaseIsMissed) {
  AddMany(3, ListItemDefault);
  Select(L"i1");
  MoveTo(Item(1));
  mouse::Press();
  EXPECT_TRUE(Swallows(VK_DOWN));
  EXPECT_EQ(SelectedKey(), L"i1");
  mouse::Release();

  const HWND window = site->Handle() ? site->Handle() : form->Surface();
  // The message tells the control that the button is down while the system knows it is up, as
  // after a release that went elsewhere. The next key must work again.
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, modAPI::Packed(modAPI::GetCursorClientPos(window)));
  EXPECT_EQ(SelectedAfter(VK_DOWN), L"i2");
}

TEST_P(KeyboardTest, AShortcutGoesToEveryEnabledControlOfTheForegroundForm) {
  // Order, spaces and case in the shortcut's text do not matter: the other control writes the same
  // keys differently.
  Add(L"save", ToolDefault).Set(L"Shortcut", L"shift + ctrl + f5");
  const auto second = AddControl(L"Vexo2", Rect::At({23, 230}, 300, 40));
  events.Watch(*second.Get(), "2:");
  const Object menu = second->Automation()[L"VexoItems"].Call(L"Add", 0, L"menu", L"menu", ToolMenu);
  AddSub(menu, L"sub", MenuCheck).Set(L"Shortcut", L"Ctrl+Shift+F5");
  AddTextBox()->Focus();
  const auto clicks = [&] {
    events.Clear();
    keyboard::Press(VK_F5, shCtrl | shShift);
    return events.Take({"Click", "2:Click"});
  };

  EXPECT_EQ(clicks(), (Lines{"Click(save)", "2:Click(sub)"}));
  EXPECT_TRUE(menu[L"SubItems"].Item(1).Bool(L"Checked"));
  {
    const auto other = ShowForm({.Position = Rect::At({620, 100}, 100, 100)});
    EXPECT_EQ(clicks(), Lines{});
  }
  form->Show();
  ui.Set(L"Enabled", false);
  EXPECT_EQ(clicks(), Lines{"2:Click(sub)"});

  ui.Set(L"Enabled", true);
  events.On("Click", [&](const Event&) {
    // Both controls go while the shortcut is being handed round, so the second must not get its
    // click any more.
    second->Remove();
    CloseControl();
  });
  EXPECT_EQ(clicks(), Lines{"Click(save)"});
}

TEST_P(KeyboardTest, AnAccessKeyBringsTheFocusToItsField) {
  Add(L"label", ToolLabel, L"&Name");
  const Object name = Add(L"name", EditFlat);
  const auto box = AddTextBox();
  box->Focus();
  keyboard::Press('N', shAlt);
  keyboard::Type(L"a");
  keyboard::Press(VK_ESCAPE);
  // The editor opens with the caret in front again, so b lands before a and the value is "ba".
  keyboard::Press('N', shAlt);
  keyboard::Type(L"b");
  EXPECT_EQ(name.Text(L"Value"), L"ba");
  EXPECT_EQ(box->Text(), L"");
}

TEST_P(KeyboardTest, DropDownKeysAreForTheControlOnlyWhileItHasTheFocus) {
  Add(L"browse", PropertyBrowse);
  const auto box = AddTextBox();
  Select(L"browse");
  // F4 and Alt+Down raise Browse once each, which makes the two; F4 in the text box adds none.
  keyboard::Press(VK_F4);
  keyboard::Press(VK_DOWN, shAlt);
  EXPECT_EQ(events.Count("Browse"), 2);
  box->Focus();
  keyboard::Press(VK_F4);
  EXPECT_EQ(events.Count("Browse"), 2);
}

// A handler that asks the user, or lets the waiting messages through, must not be given its key again.
TEST_P(KeyboardTest, AKeyActsOnceThoughItsEventRunsAMessageLoop) {
  enum Loop { lpHostWindow, lpMessageBox, lpMessages };
  const struct {
    VexoItemType type;
    const wchar_t* shortcut;
    int key;
    int shift;
    const char* event;
    Loop loop;
  } cases[] = {
      {ComboFlat, L"", VK_F4, 0, "CustomDropDown", lpHostWindow},
      {ListItemBrowse, L"", VK_RETURN, 0, "Browse", lpMessageBox},
      {ListItemBrowse, L"", VK_RETURN, 0, "Browse", lpMessages},
      {ToolDefault, L"Ctrl+Return", VK_RETURN, shCtrl, "Click", lpMessageBox},
      {ToolDefault, L"F2", VK_F2, 0, "Click", lpMessages},
  };
  constexpr wchar_t kTitle[] = L"Go on?";
  const auto box = [&] { return FindWindowW(L"#32770", kTitle); };
  for (const auto& each : cases) {
    SCOPED_TRACE(&each - cases);
    SetUp();
    Add(L"item", each.type).Set(L"Shortcut", each.shortcut);
    Select(L"item");
    const auto popup = Make<host::Form>(
        host::FormOptions{.Position = Rect::At({600, 500}, 90, 70), .Frame = host::Border::None});
    int answer = 0;
    events.On(each.event, [&](const Event& event) {
      if (each.loop == lpHostWindow) event.Set(1, popup);
      if (each.loop == lpMessageBox) answer = MessageBoxW(form->Handle(), L"", kTitle, MB_OKCANCEL);
      if (each.loop == lpMessages) Settle();
    });
    const auto press = [&] { keyboard::Press(each.key, each.shift); };
    if (each.loop == lpMessageBox) {
      // The box is open inside the key's own handler. Had the Enter that opened it arrived a
      // second time, it would have pressed OK; Escape is sent only while no answer has come, and
      // gives IDCANCEL.
      RunModal(press, {{[&] { return answer || IsWindowVisible(box()); },
                        [&] {
                          if (!answer) keyboard::Press(VK_ESCAPE);
                        }}});
      EXPECT_EQ(answer, IDCANCEL) << "the key answered the box";
    } else {
      press();
    }
    EXPECT_EQ(events.Count(each.event), 1);
    EXPECT_EQ(events.Count("BeforeDropDown"), each.loop == lpHostWindow ? 1 : 0);
    EXPECT_EQ(events.Count("KeyDown"), each.shift ? 1 : 0) << "only the modifier reaches the host";
    // The handler refers to this round's popup and answer and must not outlive them.
    events.ForgetHandlers();
  }
}

TEST_P(KeyboardTest, ALockKeyRedrawsItsPanelWhoeverHasTheFocus) {
  Add(L"caps", PanelCaps);
  AddTextBox()->Focus();
  const Screenshot before = Capture();
  keyboard::Press(VK_CAPITAL);
  EXPECT_NE(Capture(), before);
  // Puts the lock back as it was, which must also bring back the first picture.
  keyboard::Press(VK_CAPITAL);
  EXPECT_EQ(Capture(), before);
}

}  // namespace
}  // namespace vexo

/*
 * Drives the control's in-place text editor with keys, clicks and property changes, and checks the
 * item values, the events the host receives, the focus and the place of the editor window. Edit
 * empties the event log and selects an item, which opens the editor, so the log afterwards begins
 * with that edit. Edits takes its lines out of the log, so a later call reports just what has come
 * since. Tests that call Reopen get an empty control and have to fill it again.
 */
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

class EditorTest : public BothWaysTest {
 protected:
  void SetUp() override {
    BothWaysTest::SetUp();
    Fill();
  }

  void Fill() {
    MakePlain();
    ui.Set(L"Orientation", orVertical);
    Add(L"a", PropertyEdit).Set(L"Value", L"one");
    Add(L"b", PropertyEdit).Set(L"Value", L"two");
  }

  // Settle is needed because the editor is placed by a later paint, not by the selection itself.
  void Edit(const wchar_t* key) {
    events.Clear();
    Item(key).Set(L"Selected", true);
    Settle();
  }

  HWND Container() const { return site->Handle() ? site->Handle() : form->Surface(); }
  // Finds the first direct child of the system's edit class, or null when no edit is open. Without
  // a window of its own the control has its editor on the form's surface, where a native edit box
  // could be found instead; the neighbours in these tests are buttons.
  HWND Editor() const { return FindWindowExW(Container(), nullptr, WC_EDITW, nullptr); }
  std::wstring ValueOf(const wchar_t* key) const { return Item(key).Text(L"Value"); }
  Lines Edits() { return events.Take({"BeforeEdit", "AfterEdit"}); }

  bool EditorLiesOn(const wchar_t* key) {
    const Rect row = RectOf(Item(key)).Offset(ToScreen({}));
    const Rect editor = WindowRect(Editor());
    // An intersection equal to the editor means that no part of it sticks out of the row.
    return IsWindowVisible(Editor()) && row.Intersect(editor) == editor;
  }
};
VEXO_BOTH_WAYS(EditorTest);

TEST_P(EditorTest, TypingChangesTheValueAndEnterMovesOn) {
  Edit(L"a");
  EXPECT_TRUE(EditorLiesOn(L"a"));
  // The caret starts before the text, so the three characters stand in front of "one" and give
  // three Change events.
  keyboard::Type(L"x\u0416\u8A9E");
  EXPECT_EQ(ValueOf(L"a"), L"x\u0416\u8A9Eone");
  keyboard::Press(VK_RETURN);
  EXPECT_EQ(events.Take({"BeforeEdit", "Change", "AfterEdit"}),
            (Lines{"BeforeEdit(a,0,0,0,False)", "Change(a,Value)", "Change(a,Value)", "Change(a,Value)",
                   "AfterEdit(a,False)", "BeforeEdit(b,0,0,0,False)"}));
  EXPECT_TRUE(EditorLiesOn(L"b"));
  EXPECT_EQ(GetFocus(), Editor());

  const int paints = events.Count("Paint");
  LetTimersRun();
  EXPECT_EQ(events.Count("Paint"), paints) << "an open editor is idle";
}

TEST_P(EditorTest, KeysThatWaitBehindATabGoToTheNextItem) {
  Edit(L"a");
  // Y is queued behind the Tab before the focus has moved, yet it must reach the editor of b.
  // Without Shift the keys type small letters.
  keyboard::Burst({'X', VK_TAB, 'Y'});
  EXPECT_TRUE(WaitUntil([&] { return events.Count("Change") == 2; }));
  EXPECT_EQ(ValueOf(L"a"), L"xone");
  EXPECT_EQ(ValueOf(L"b"), L"ytwo");
}

TEST_P(EditorTest, BeforeEditSetsTheSelectionTheLimitAndTheLock) {
  // The first three numbers go into the event's arguments 1 to 3, and typed is the value after
  // xyz. Length -1 selects the whole text, so it is replaced; start 1 with length 1 selects the n
  // of "one" and gives "oxyze". A limit of 5 leaves room for two characters after "one", while 0
  // and -5 hold nothing back. INT_MAX is cut back to the end of the text.
  const struct {
    int start, length, limit;
    bool locked;
    const wchar_t* typed;
  } cases[] = {{0, -1, 0, false, L"xyz"},
               {1, 1, -5, false, L"oxyze"},
               {3, 0, 5, false, L"onexy"},
               {INT_MAX, INT_MAX, 0, false, L"onexyz"},
               {0, -1, 0, true, L"one"}};
  for (const auto& c : cases) {
    // Editing b closes the edit of the last round, so that selecting a again raises a new
    // BeforeEdit.
    Edit(L"b");
    Item(L"a").Set(L"Value", L"one");
    events.On("BeforeEdit", [&](const Event& event) {
      event.Set(1, c.start);
      event.Set(2, c.length);
      event.Set(3, c.limit);
      event.Set(4, c.locked);
    });
    Edit(L"a");
    events.ForgetHandlers();
    keyboard::Type(L"xyz");
    EXPECT_EQ(ValueOf(L"a"), c.typed);
  }
}

TEST_P(EditorTest, TheHostMayChangeOrClearKeysAndRefuseTheMenu) {
  Edit(L"a");
  // Setting the key to 0 swallows it. Of x, y, Delete and Escape just the x gets through, as X: a
  // working Delete would leave "Xne", and a working Escape would raise AfterEdit.
  events.On("KeyDown", [](const Event& event) {
    if (event[0].AsInt() == VK_DELETE) event.Set(0, 0);
  });
  events.On("KeyPress", [](const Event& event) { event.Set(0, event[0].AsInt() == 'x' ? int{'X'} : 0); });
  keyboard::Type(L"xy");
  keyboard::Press(VK_DELETE);
  keyboard::Press(VK_ESCAPE);
  EXPECT_EQ(ValueOf(L"a"), L"Xone");
  EXPECT_EQ(events.Count("AfterEdit"), 0);

  events.On("BeforeContextMenu", [](const Event& event) { event.Cancel(); });
  const Point at = WindowRect(Editor()).Middle() - ToScreen({});
  Click(at, bmRight);
  EXPECT_EQ(events.Take({"BeforeContextMenu"}),
            Lines{"BeforeContextMenu(a," + std::to_string(at.x) + "," + std::to_string(at.y) + ",False)"});
}

// Escape ends the edit without undoing the typing. The selected item gets an editor again, as the
// second BeforeEdit shows, but the focus stays with the control until Enter moves it there.
TEST_P(EditorTest, EscapeKeepsTheTextAndHandsTheKeysBack) {
  Edit(L"a");
  keyboard::Type(L"x");
  events.Clear();
  keyboard::Press(VK_ESCAPE);
  EXPECT_EQ(events.Take({"KeyPress", "AfterEdit", "BeforeEdit"}),
            (Lines{"KeyPress(27)", "AfterEdit(a,False)", "BeforeEdit(a,0,0,0,False)"}));
  EXPECT_EQ(ValueOf(L"a"), L"xone");
  EXPECT_EQ(GetFocus(), Container());
  keyboard::Press(VK_RETURN);
  EXPECT_EQ(GetFocus(), Editor());
}

// The host is asked about Escape before the control knows whether the key is its own: a handler that
// lets the waiting messages through must see what one that does not sees.
TEST_P(EditorTest, AHandlerThatLetsMessagesThroughIsAskedAboutEscapeOnce) {
  for (const int kept : {VK_ESCAPE, 0}) {
    SCOPED_TRACE(kept);
    // Holds what the handler without a message loop saw. The first pass fills it and compares
    // equal to itself; the second pass is the real check.
    std::optional<std::pair<Lines, bool>> plain;
    for (const bool letsThrough : {false, true}) {
      SetUp();
      Edit(L"a");
      events.On("KeyPress", [&](const Event& event) {
        if (letsThrough) Settle();
        event.Set(0, kept);
      });
      keyboard::Press(VK_ESCAPE);
      events.ForgetHandlers();
      const std::pair seen(events.Take({"KeyPress", "AfterEdit", "BeforeEdit"}), GetFocus() == Editor());
      if (!plain) plain = seen;
      EXPECT_EQ(seen, *plain);
    }
    EXPECT_EQ(plain->second, !kept) << "only a kept Escape leaves the editor";
  }
}

TEST_P(EditorTest, ArrowsLeaveAMultiLineEditorOnlyAtItsEdges) {
  Item(L"b").Set(L"ItemType", PropertyMultiLine).Set(L"Value", L"1\r\n2").Set(L"Height", 50);
  Edit(L"a");
  // The first Down leaves the single-line a for b, the second moves the caret to b's second line,
  // and End puts it behind the 2.
  for (const int key : {VK_DOWN, VK_DOWN, VK_END}) keyboard::Press(key);
  keyboard::Type(L"x");
  EXPECT_EQ(ValueOf(L"b"), L"1\r\n2x");
  keyboard::Press(VK_UP);
  EXPECT_EQ(SelectedKey(), L"b");
  keyboard::Press(VK_UP);
  EXPECT_EQ(SelectedKey(), L"a");

  ui.Set(L"Orientation", orHorizontal);
  Settle();
  ASSERT_EQ(GetFocus(), Editor());
  keyboard::Press(VK_DOWN);
  EXPECT_EQ(SelectedKey(), L"a");
}

TEST_P(EditorTest, TheEditorFollowsItsItemWithoutANewEdit) {
  constexpr COLORREF kYellow = RGB(255, 255, 0);
  Item(L"b").Set(L"ValueSelectedBackColor", kYellow);
  Edit(L"b");
  // Puts the caret behind the t. The x typed after the restyling, the insertion and the move gives
  // "txwo" only if the caret has stayed there.
  keyboard::Press(VK_RIGHT);
  Item(L"b").Set(L"Bold", true);
  items.Call(L"Add", 1, L"new", L"new", PropertyEdit);
  site->Move(site->Position().Offset(40, 30));
  EXPECT_TRUE(EditorLiesOn(L"b"));
  keyboard::Type(L"x");
  EXPECT_EQ(ValueOf(L"b"), L"txwo");
  const Screenshot editor = Screenshot::OfScreen(WindowRect(Editor()));
  EXPECT_GT(editor.Count(kYellow), editor.Bounds().Width() * editor.Bounds().Height() * 3 / 4);

  // The value is replaced while the typed character is still being handled. The editor must show
  // the new text and go on with the same edit.
  events.On("Change", [](const Event& event) { event.Item().Set(L"Value", L"fixed"); });
  keyboard::Type(L"y");
  EXPECT_EQ(modAPI::GetWindowTextUni(Editor()), L"fixed");
  EXPECT_EQ(ValueOf(L"b"), L"fixed");
  EXPECT_EQ(Edits(), Lines{"BeforeEdit(b,0,0,0,False)"});
}

TEST_P(EditorTest, OnlyTheEditedItemGetsTypedAndRestoredText) {
  events.On("AfterEdit", [](const Event& event) { event.Cancel(); });
  Edit(L"a");
  const HWND editor = Editor();
  // Moves a from place 1 to 2, so an editor that knew its item by number would now write into the
  // wrong one.
  items.Call(L"Add", 1, L"new", L"new", PropertyEdit);
  Item(L"b").Set(L"Selected", true);
  SendMessageW(editor, WM_CHAR, 'x', 0);  // before the paint that moves the editor
  EXPECT_EQ(ValueOf(L"a"), L"xone");
  Settle();
  EXPECT_EQ(ValueOf(L"a"), L"one");
  EXPECT_EQ(ValueOf(L"b"), L"two");
  EXPECT_EQ(ValueOf(L"new"), L"");

  keyboard::Type(L"y");
  events.Clear();
  // With its item gone the editor closes at once, before Settle, and there is no AfterEdit left to
  // raise.
  items.Call(L"Remove", L"b");
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(GetFocus(), Container());
  Settle();
  EXPECT_EQ(events.Count("AfterEdit"), 0);
  EXPECT_EQ(ValueOf(L"a"), L"one");
}

TEST_P(EditorTest, TheEditEndsWhenTheUserGoesElsewhere) {
  const auto button = form->AddNative(WC_BUTTONW, L"Command1", Rect::At({30, 300}, 100, 20));
  const auto second = AddControl(L"Vexo2", Rect::At({23, 230}, 300, 40));
  AddMany(40, PropertyLabel);
  ComPtr<host::Form> other;
  const std::function<void()> ways[] = {
      [&] {
        mouse::Click(button->ToScreen({5, 5}));
      },
      [&] { second->Focus(); },
      [&] { ui.Set(L"TopIndex", 10); },
      [&] { site->SetVisible(false); },
      [&] {
        other = ShowForm({.Position = Rect::At({620, 100}, 100, 100)});
      },
  };
  for (const auto& leave : ways) {
    SCOPED_TRACE(&leave - ways);
    // Undoes the way that hides the control. The scrolled list and the lost focus are left as they
    // are: selecting a must bring both back.
    site->SetVisible(true);
    Edit(L"a");
    ASSERT_EQ(GetFocus(), Editor());
    leave();
    Settle();
    EXPECT_EQ(Edits(), (Lines{"BeforeEdit(a,0,0,0,False)", "AfterEdit(a,False)"}));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_NE(GetFocus(), nullptr);
  }
  EXPECT_EQ(GetForegroundWindow(), other->Handle());
  form->Show();
  EXPECT_TRUE(WaitUntil([&] { return Editor() && GetFocus() == Editor(); }));
}

TEST_P(EditorTest, AHandlerMayAskTheUserOrSendTheFocusAway) {
  const auto button = form->AddNative(WC_BUTTONW, L"Command1", Rect::At({30, 300}, 100, 20));
  const auto dialog = Make<host::Form>(host::FormOptions{.Position = Rect::At({620, 100}, 100, 100)});
  Edit(L"a");
  // ShowModal runs a message loop inside AfterEdit, while the move from a to b is half done. The
  // edit events must still come once for each item.
  events.On("AfterEdit", [&](const Event&) { dialog->ShowModal(form->Handle()); });
  RunModal([&] { keyboard::Press(VK_RETURN); },
           {{[&] { return GetForegroundWindow() == dialog->Handle(); }, [&] { dialog->Close(); }}});
  // Up ends the edit of b below; with the handler in place it would open the dialog again with
  // nothing to close it.
  events.ForgetHandlers();
  EXPECT_TRUE(WaitUntil([&] { return Editor() && GetFocus() == Editor(); }));
  EXPECT_EQ(Edits(), (Lines{"BeforeEdit(a,0,0,0,False)", "AfterEdit(a,False)", "BeforeEdit(b,0,0,0,False)"}));

  events.On("BeforeEdit", [&](const Event&) { button->Focus(); });
  keyboard::Press(VK_UP);
  EXPECT_EQ(GetFocus(), button->Handle());
  EXPECT_EQ(Editor(), nullptr);
}

TEST_P(EditorTest, AClickPutsTheCaretUnderThePointerAlsoOnAPanel) {
  formOptions.OnPanel = true;
  Reopen();
  Fill();
  const Rect row = RectOf(Item(L"b"));
  // Ten pixels from the right end lies past the short text, so the caret goes behind it; a caret
  // left at the start would give "xtwo".
  Click(row.Rightmost(20).Middle());
  keyboard::Type(L"x");
  EXPECT_EQ(ValueOf(L"b"), L"twox");
  EXPECT_EQ(events.Only({"Click"}), Lines{"Click(b)"});
}

TEST_P(EditorTest, AnInputMethodKeepsItsKeys) {
  Edit(L"a");
  // While a composition is open, Down and Enter belong to the input method and must not end the
  // edit.
  SendMessageW(Editor(), WM_IME_STARTCOMPOSITION, 0, 0);
  for (const int key : {VK_DOWN, VK_RETURN}) keyboard::Press(key);
  EXPECT_EQ(SelectedKey(), L"a");
  SendMessageW(Editor(), WM_IME_ENDCOMPOSITION, 0, 0);
  keyboard::Press(VK_DOWN);
  EXPECT_EQ(SelectedKey(), L"b");
}

TEST_P(EditorTest, AHandlerThatPaintsStartsNoSecondEdit) {
  // The editor is placed during a paint, so painting in the handler comes back to that work while
  // an edit is still starting or ending.
  for (const char* name : {"BeforeEdit", "AfterEdit"}) events.On(name, [&](const Event&) { Paint(); });
  Edit(L"a");
  keyboard::Press(VK_TAB);
  EXPECT_EQ(Edits(), (Lines{"BeforeEdit(a,0,0,0,False)", "AfterEdit(a,False)", "BeforeEdit(b,0,0,0,False)"}));
  EXPECT_TRUE(EditorLiesOn(L"b"));
  EXPECT_EQ(GetFocus(), Editor());
}

TEST_P(EditorTest, HandlersMayTakeEverythingAway) {
  const std::function<void()> removals[] = {[&] { items.Call(L"Clear"); }, [&] { CloseControl(); },
                                            [&] { form->Close(); }};
  // One whole edit and close come before the count, so that windows made once and kept are already
  // in it.
  Edit(L"a");
  form->Close();
  Settle();
  const int windows = LiveWindows();
  for (const char* name : {"BeforeEdit", "KeyPress", "Change", "AfterEdit"}) {
    for (const auto& remove : removals) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(&remove - removals));
      Reopen();
      Fill();
      events.On(name, [&](const Event&) {
        // Comes first, since the removal may raise events itself and would then run this handler
        // again.
        events.ForgetHandlers();
        remove();
      });
      Edit(L"a");
      // X raises KeyPress and Change, Tab raises AfterEdit, and BeforeEdit has come from Edit.
      // int{'X'} gives both elements one type, which a loop over a braced list needs.
      for (const int key : {int{'X'}, VK_TAB}) keyboard::Press(key);
      EXPECT_GT(events.Count(name), 0);
      EXPECT_TRUE(VisibleWindows(L"Edit").empty());
      form->Close();
      Settle();
      EXPECT_EQ(LiveWindows(), windows);
    }
  }
}

// The system's edit control counts in 16 bits, and a right-aligned one far wider than that never finds
// its caret. A field that ends left of the control has nothing to show.
TEST_P(EditorTest, AFieldFarWiderThanTheScreenGetsAnEditorWithinTheControl) {
  // Where shown is false, no edit starts at all. The fourth case sets no space: there the control
  // itself is 100,000 pixels wide, so the editor must stay narrower than the control to keep below
  // SHRT_MAX, 32,767.
  const struct {
    VexoItemType type;
    const wchar_t* space;
    int width;
    bool shown;
  } cases[] = {{EditRightAlignFlat, L"OuterSpaceLeft", 300, false},
               {PropertyRightAlign, L"OuterSpaceRight", 300, true},
               {EditRightAlign3D, L"InnerSpaceLeft", 300, false},
               {EditRightAlignFlat, nullptr, 100'000, true},
               {EditFlat, L"OuterSpaceLeft", 300, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Reopen();
    MakePlain();
    Add(L"far", c.type).Set(L"Value", L"12345");
    site->Move(site->Position().WithWidth(c.width));
    Focus();
    if (c.space) ui.Set(c.space, -100'000'000);
    Edit(L"far");
    Paint();
    EXPECT_EQ(Edits(), c.shown ? Lines{"BeforeEdit(far,0,0,0,False)"} : Lines{});
    if (!c.shown) continue;
    const Rect control = Rect::At(ToScreen({}), c.width, 200);
    const Rect editor = WindowRect(Editor());
    EXPECT_FALSE(editor.IsEmpty());
    EXPECT_EQ(control.Intersect(editor), editor);
    EXPECT_LT(editor.Width(), SHRT_MAX);
    keyboard::Type(L"x");
    EXPECT_EQ(ValueOf(L"far"), L"x12345");
  }
}

// Also where the form's right edge cuts the control, at 200 of its 300 pixels.
TEST_P(EditorTest, AnOrdinaryFieldGetsAnEditorAsWideAsItselfWhereverTheFormEnds) {
  const struct {
    VexoItemType type;
    Rect editor;
  } cases[] = {{PropertyEdit, {154, 1, 298, 15}},
               {PropertyEditBrowse, {154, 1, 282, 15}},
               {EditRightAlign3D, {16, 4, 293, 17}},
               {ComboEditFlat, {15, 4, 278, 17}},
               {ListItemEdit, {17, 2, 296, 15}}};
  // From these corners a control 300 wide ends at 323, 480 and 580. The form ends at 480, so the
  // first lies inside, the second touches the edge and the third is cut.
  for (const Point corner : {Point{23, 17}, Point{180, 0}, Point{280, 0}}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(corner.x) + " " + std::to_string(&c - cases));
      controlOptions.Position = Rect::At(corner, 300, 200);
      Reopen();
      MakePlain();
      Add(L"x", c.type).Set(L"Value", L"12345");
      Edit(L"x");
      EXPECT_EQ(WindowRect(Editor()).Offset(Point{} - ToScreen({})), c.editor);
    }
  }
}

TEST_P(EditorTest, AFieldWithNothingLeftToShowEndsItsEdit) {
  ui.Set(L"Orientation", orHorizontal);
  ui.Set(L"OuterSpaceRight", -1000);
  Add(L"c", EditFlat);
  for (const wchar_t* key : {L"a", L"b", L"c"}) Item(key).Set(L"ItemType", EditFlat).Set(L"Width", 200);
  Edit(L"a");
  // Clears the log before it selects c, so the AfterEdit of a is still seen. c is selected but
  // gets no BeforeEdit.
  Edit(L"c");
  EXPECT_EQ(Edits(), Lines{"AfterEdit(a,False)"});
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(SelectedKey(), L"c");
}

// The editor's life follows its field in the control, whatever part of the control the form shows.
TEST_P(EditorTest, AFieldThatTheFormCutsKeepsItsEditor) {
  formOptions.Position = Rect::At({100, 100}, 480, 150);
  Reopen();
  MakePlain();
  ui.Set(L"Orientation", orVertical);
  AddMany(16, PropertyEdit);
  Edit(L"i14");
  const Point formEnd = modAPI::ToScreen(form->Handle(), {0, form->ClientArea().bottom});
  ASSERT_GT(ToScreen(RectOf(Item(L"i14")).TopLeft()).y, formEnd.y) << "the row lies below the form";
  EXPECT_EQ(Edits(), Lines{"BeforeEdit(i14,0,0,0,False)"});
  const HWND editor = Editor();
  ASSERT_NE(editor, nullptr);

  const auto formHeight = [&](int height) {
    const Rect frame = WindowRect(form->Handle());
    // MoveWindow sizes the whole frame, so the wanted height becomes a difference: from a client
    // area of 150 to 400 the frame grows by 250.
    const int grown = height - form->ClientArea().Height();
    MoveWindow(form->Handle(), frame.left, frame.top, frame.Width(), frame.Height() + grown, TRUE);
  };
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {{"a tall form", [&] { formHeight(400); }},
                 {"a short one again", [&] { formHeight(150); }},
                 {"the control past the right edge",
                  [&] { site->Move(site->Position().WithLeft(form->ClientArea().right - 10)); }}};
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    make();
    Paint();
    Settle();
    // No event and the same handle show that the editor was neither ended nor made anew.
    EXPECT_EQ(Edits(), Lines{});
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(GetFocus(), editor);
  }
  keyboard::Type(L"x");
  EXPECT_EQ(ValueOf(L"i14"), L"x");
}

TEST_P(EditorTest, PastedTextKeepsEveryCharacter) {
  Item(L"a").Set(L"Value", L"\u0416\u8A9E\U0001F600");
  // Length -1 selects the whole text, so Ctrl+C takes all of a and Ctrl+V replaces "two". U+1F600
  // is two UTF-16 units, and both must arrive.
  events.On("BeforeEdit", [](const Event& event) { event.Set(2, -1); });
  Edit(L"a");
  keyboard::Press('C', shCtrl);
  Edit(L"b");
  keyboard::Press('V', shCtrl);
  EXPECT_EQ(ValueOf(L"b"), ValueOf(L"a"));
}

}  // namespace
}  // namespace vexo

#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

HWND MenuWindow() { return VisibleWindows(L"#32768").at(0); }
int RowCount() { return IsMenuOpen() ? GetMenuItemCount(OpenMenus().front()) : 0; }

// Of the innermost menu, on the screen.
Rect RowRect(int position) {
  RECT rect{};
  GetMenuItemRect(MenuWindow(), OpenMenus().at(0), position, &rect);
  return Rect::From(rect);
}

std::function<bool()> Rows(int count) {
  return [count] { return RowCount() == count; };
}

std::function<void()> Key(int key) {
  return [key] { keyboard::Press(key); };
}

std::function<void()> ClickRow(int position) {
  return [position] { mouse::Click(RowRect(position).Middle()); };
}

// A menu bar whose menus are told apart by their rows: File has 4, Edit 2, and View 3 or, extended, 6.
class MenusTest : public BothWaysTest {
 protected:
  void SetUp() override {
    BothWaysTest::SetUp();
    MakePlain();
    ui.Set(L"Orientation", orHorizontal);
    Resize(300, 24);
    file = Add(L"file", ToolMenu, L"&File");
    AddSub(file, L"new", MenuDefault, L"&New").Set(L"Shortcut", L"Ctrl+N");
    recent = AddSub(file, L"recent", MenuPopup, L"&Recent");
    AddSub(recent, L"first", MenuDefault);
    AddSub(file, L"line", MenuSeparator, L"");
    AddSub(file, L"print", MenuDefault, L"&Print").Set(L"Enabled", false);
    edit = Add(L"edit", ToolMenu, L"&Edit");
    AddSub(edit, L"undo", MenuDefault);
    AddSub(edit, L"wrap", MenuCheck);
    view = Add(L"view", ToolMenu, L"&View");
    AddSub(view, L"small", MenuGroup).Set(L"Checked", true);
    AddSub(view, L"large", MenuGroup).Set(L"Visibility", viOnlyInExtendMode);
    AddSub(view, L"status", MenuDefault);
    AddSub(view, L"secret", MenuDefault).Set(L"Visibility", viHide);
    Paint();
    events.Clear();
  }

  Lines Told() { return events.Take({"BeforeDropDown", "DropDown", "Click", "AfterDropDown"}); }

  // The button is held until the menu is open, as a hand does.
  void OpenByMouse(Point point, std::vector<ModalStep> steps) {
    MoveTo(point);
    steps.insert(steps.begin(), {IsMenuOpen, [] { mouse::Release(); }});
    Run([] { mouse::Press(); }, std::move(steps));
  }
  void OpenByKey(int letter, std::vector<ModalStep> steps) {
    Run([&] { keyboard::Press(letter, shAlt); }, std::move(steps));
  }
  // Nothing may open again afterwards.
  void Run(const std::function<void()>& start, std::vector<ModalStep> steps) {
    RunModal(start, std::move(steps));
    RunModal(LetTimersRun, {});
  }

  std::function<bool()> Hot(const wchar_t* key) {
    return [this, key] { return ui[L"HotItem"] && ui[L"HotItem"].Text(L"Key") == key; };
  }

  Object file, recent, edit, view;
};
VEXO_BOTH_WAYS(MenusTest);

TEST_P(MenusTest, APressOpensTheMenuUnderTheItemAndAClickRunsAnEntry) {
  const Rect item = RectOf(edit);
  for (const bool checked : {true, false}) {
    OpenByMouse(item.Middle(),
                {{Rows(2), [&] {
                    EXPECT_EQ(WindowRect(MenuWindow()).TopLeft(), ToScreen({item.left, item.bottom}));
                    ClickRow(1)();
                  }}});
    EXPECT_EQ(Told(), (Lines{"BeforeDropDown(edit,False)", "Click(wrap)", "AfterDropDown(edit)"}));
    EXPECT_EQ(Item(L"wrap").Bool(L"Checked"), checked);
  }
}

TEST_P(MenusTest, AClickOnTheOpenItemExtendsItsMenuAndThenClosesIt) {
  const Point item = MiddleOf(view);
  const auto click = [&] { Click(item); };
  OpenByMouse(item, {{Rows(3), click}, {Rows(5), click}});
  EXPECT_EQ(Told(), (Lines{"BeforeDropDown(view,False)", "AfterDropDown(view)"}));
  OpenByMouse(item, {{Rows(3), Key(VK_ESCAPE)}});
}

TEST_P(MenusTest, TheShowAllRowExtendsTheMenuWhenChosenOrRestedOn) {
  const std::function<void()> ways[] = {ClickRow(2), [] { mouse::MoveTo(RowRect(2).Middle()); }, Key(VK_UP)};
  for (const auto& way : ways) {
    mouse::MoveAway();
    OpenByKey('V', {{Rows(3), way}, {Rows(5), ClickRow(2)}});
    EXPECT_EQ(Told(), (Lines{"BeforeDropDown(view,False)", "Click(large)", "AfterDropDown(view)"}));
  }
}

TEST_P(MenusTest, TheMenuFollowsThePointerAlongTheBar) {
  const Point editItem = MiddleOf(edit);
  OpenByMouse(MiddleOf(file), {{Rows(4), [] { mouse::MoveTo(RowRect(0).Middle()); }},
                               {Hot(L"new"), [&] { MoveTo(editItem); }},
                               {Rows(2), Key(VK_ESCAPE)}});
  EXPECT_EQ(Told(),
            (Lines{"BeforeDropDown(file,False)", "BeforeDropDown(edit,False)", "AfterDropDown(edit)"}));
}

TEST_P(MenusTest, ArrowsEnterAndLeaveSubMenusAndOtherwiseGoRoundTheBar) {
  edit.Set(L"Enabled", false);
  OpenByKey('F', {{Rows(4), Key(VK_DOWN)},
                  {Hot(L"new"), Key(VK_DOWN)},
                  {Hot(L"recent"), Key(VK_RIGHT)},
                  {Hot(L"first"), Key(VK_LEFT)},
                  {Rows(4), Key(VK_LEFT)},
                  {Rows(3), Key(VK_RIGHT)},
                  {Rows(4), Key(VK_RIGHT)},
                  {Rows(3), Key(VK_ESCAPE)}});
  EXPECT_EQ(Told(),
            (Lines{"BeforeDropDown(file,False)", "BeforeDropDown(view,False)", "BeforeDropDown(file,False)",
                   "BeforeDropDown(view,False)", "AfterDropDown(view)"}));
}

TEST_P(MenusTest, LettersChooseEnabledEntriesAndShortcutsRest) {
  Item(L"undo").Set(L"Shortcut", L"F2");
  OpenByKey('F', {{Rows(4), Key(VK_F2)}, {Rows(4), Key('P')}, {Rows(4), Key('R')}, {Rows(1), Key('F')}});
  EXPECT_EQ(Told(), (Lines{"BeforeDropDown(file,False)", "Click(first)", "AfterDropDown(file)"}));
  keyboard::Press(VK_F2);
  EXPECT_EQ(Told(), Lines{"Click(undo)"});
}

TEST_P(MenusTest, TheShortcutOfASubMenuOpensItUnderItsTopLevelItem) {
  recent.Set(L"Shortcut", L"Alt+R");
  const Rect item = RectOf(file);
  OpenByKey('R', {{Rows(1), [&] {
                     EXPECT_EQ(WindowRect(MenuWindow()).TopLeft(), ToScreen({item.left, item.bottom}));
                     keyboard::Press(VK_ESCAPE);
                   }}});
  EXPECT_EQ(Told(), (Lines{"BeforeDropDown(recent,False)", "AfterDropDown(recent)"}));
}

TEST_P(MenusTest, APressThatShowsNoMenuIsToldOnceAndDoesNotSpoilTheNext) {
  const Object bare = Add(L"bare", ToolDropDown);
  events.On("BeforeDropDown", [&](const Event& event) {
    if (event.Item() == edit) event.Cancel();
  });
  for (const Object& item : {bare, bare, edit, edit}) {
    MoveTo(item);
    mouse::Press();
    LetTimersRun();
    Paint();
    LetTimersRun();
    EXPECT_EQ(Told(), item == bare ? (Lines{"BeforeDropDown(bare,False)", "DropDown(bare)"})
                                   : Lines{"BeforeDropDown(edit,False)"});
    mouse::Release();
    events.Clear();
  }

  OpenByKey('F', {{Rows(4), Key(VK_RIGHT)}});
  OpenByKey('V', {{Rows(3), Key(VK_ESCAPE)}});
}

TEST_P(MenusTest, OnlyTheArrowOfASplitButtonOpensItsMenu) {
  const Object split = Add(L"split", ToolMixed);
  AddSub(split, L"more", MenuDefault);
  const Rect item = RectOf(split);
  const Point body{item.left + 4, item.Middle().y};
  OpenByMouse({item.right - 4, body.y}, {{Rows(1), [&] { Click(body); }}});
  EXPECT_EQ(Told(), (Lines{"BeforeDropDown(split,False)", "AfterDropDown(split)", "Click(split)"}));
}

// A tap gives its press and release together, so that no paint shows the item pressed in between.
TEST_P(MenusTest, ATapOpensWhatASlowerClickOpensWithTheSameEvents) {
  const Object split = Add(L"split", ToolMixed);
  AddSub(split, L"more", MenuDefault);
  const Object bare = Add(L"bare", ToolDropDown);
  events.On("BeforeDropDown", [&](const Event& event) {
    if (event.Item() == edit) event.Cancel();
  });
  const Rect splitButton = RectOf(split);
  const int middle = splitButton.Middle().y;
  const auto told = [&] {
    Lines lines =
        events.Take({"MouseDown", "BeforeDropDown", "DropDown", "Click", "MouseUp", "AfterDropDown"});
    for (std::string& line : lines) {
      if (line.starts_with("Mouse")) line.erase(line.find('('));  // the same point either way
    }
    return lines;
  };
  const struct {
    const char* what;
    Point at;
    bool opens;
    Lines told;
  } cases[] = {
      {"menu title",
       MiddleOf(file),
       true,
       {"MouseDown", "BeforeDropDown(file,False)", "AfterDropDown(file)"}},
      {"split arrow",
       {splitButton.right - 4, middle},
       true,
       {"MouseDown", "BeforeDropDown(split,False)", "AfterDropDown(split)"}},
      {"split body", {splitButton.left + 4, middle}, false, {"MouseDown", "Click(split)", "MouseUp"}},
      {"title without entries",
       MiddleOf(bare),
       false,
       {"MouseDown", "BeforeDropDown(bare,False)", "DropDown(bare)", "Click(bare)", "MouseUp"}},
      {"title that the host refuses",
       MiddleOf(edit),
       false,
       {"MouseDown", "BeforeDropDown(edit,False)", "Click(edit)", "MouseUp"}},
  };
  for (const auto& [what, at, opens, expected] : cases) {
    SCOPED_TRACE(what);
    MoveTo(at);
    if (opens) {
      Run([] { mouse::Press(); }, {{IsMenuOpen, [] { mouse::Release(); }}, {{}, Key(VK_ESCAPE)}});
    } else {
      mouse::Press();
      LetTimersRun();
      mouse::Release();
    }
    EXPECT_EQ(told(), expected) << "slowly";
    const Point point = ToScreen(at);
    Run([&] { mouse::Tap(point); },
        opens ? std::vector<ModalStep>{{IsMenuOpen, Key(VK_ESCAPE)}} : std::vector<ModalStep>{});
    EXPECT_EQ(told(), expected) << "tapped";
  }
}

// A toolbar below the bar, as in a form: the split button's menu, then a title of the bar.
TEST_P(MenusTest, NoTipShowsOverAnOpenMenuAndTheNextMenuOpensAtOnce) {
  // A click's pace on a slow machine, and far less than a wait for a window manager.
  constexpr DWORD kPromptly = 500;
  const auto toolbar = AddControl(L"Toolbar", Rect::At({23, 60}, 300, 30));
  const Object tools = toolbar->Automation();
  tools.Set(L"BorderStyle", bsNone).Set(L"CaptionStyle", csNone).Set(L"Orientation", orHorizontal);
  const Object split = tools[L"VexoItems"].Call(L"Add", 0, L"split", L"New", ToolMixed);
  split.Set(L"ToolTipText", L"Adds a task");
  AddSub(split, L"task", MenuDefault);
  const Rect button = RectOf(split);
  const Point arrow = toolbar->ToScreen({button.right - 4, button.Middle().y});
  const auto noTip = [] { EXPECT_EQ(VisibleWindows(TOOLTIPS_CLASSW).size(), 0u); };

  // Pressed as soon as the pointer is there, before the tip's time has run out.
  mouse::MoveTo(arrow - Point{1, 0});
  mouse::MoveTo(arrow);
  DWORD opened = 0;
  RunModal([] { mouse::Press(); },
           {{IsMenuOpen,
             [&] {
               opened = GetTickCount();
               mouse::Release();
             }},
            // By then a tip that was on its way has come.
            {[&] { return GetTickCount() - opened > 2 * GetDoubleClickTime(); }, noTip},
            {{}, Key(VK_ESCAPE)}});
  noTip();

  // A tip that shows goes when the pointer leaves for the bar.
  mouse::MoveTo(arrow - Point{1, 0});
  ASSERT_TRUE(WaitUntil([] { return !VisibleWindows(TOOLTIPS_CLASSW).empty(); }));
  const Point title = ToScreen(MiddleOf(file));
  DWORD moved = 0;
  RunModal(
      [&] {
        moved = GetTickCount();
        mouse::MoveTo(title);
        mouse::Press();
      },
      {{IsMenuOpen,
        [&] {
          EXPECT_LT(GetTickCount() - moved, kPromptly);
          mouse::Release();
          noTip();
        }},
       {{}, Key(VK_ESCAPE)}});
  RunModal(LetTimersRun, {});
  EXPECT_EQ(Told(), (Lines{"BeforeDropDown(file,False)", "AfterDropDown(file)"}));
}

TEST_P(MenusTest, PopupMenuOpensAtItsPointAndTakesThePlaceOfAnOpenMenu) {
  const auto expectAt = [&](Point point, std::function<void()> then) {
    return [=, this] {
      EXPECT_EQ(WindowRect(MenuWindow()).TopLeft(), ToScreen(point));
      then();
    };
  };
  Run([&] { view.Call(L"PopupMenu", 150, 60); },
      {{Rows(3), expectAt({150, 60}, ClickRow(2))},
       {Rows(5), expectAt({150, 60}, [&] { edit.Call(L"PopupMenu", 20, 90); })},
       {Rows(2), expectAt({20, 90}, Key(VK_ESCAPE))}});
  EXPECT_EQ(Told(), (Lines{"BeforeDropDown(view,False)", "AfterDropDown(view)", "BeforeDropDown(edit,False)",
                           "AfterDropDown(edit)"}));
}

TEST_P(MenusTest, EachOfTwoHundredEntriesIsItself) {
  edit[L"SubItems"].Call(L"Clear");
  for (int i = 1; i <= 200; ++i) AddSub(edit, L"e" + std::to_wstring(i), MenuDefault).Set(L"Height", 3);
  for (const int row : {32, 150, 199}) {
    const std::wstring key = L"e" + std::to_wstring(row + 1);
    Item(key).Set(L"HotBackColor", kRed);
    const auto drawn = [&] { return Screenshot::OfScreen(RowRect(row)).Count(kRed) > 0; };
    OpenByKey('E', {{Rows(200), [&] { mouse::MoveTo(RowRect(row).Middle()); }},
                    {Hot(key.c_str())},
                    {drawn, ClickRow(row)}});
    EXPECT_EQ(events.Take({"Click"}), Lines{"Click(" + host::Narrow(key) + ")"});
  }
}

TEST_P(MenusTest, RowsFitCaptionsAndFontsThatNoPaintHasSeen) {
  const auto rowWidth = [&] {
    int width = 0;
    Run([&] { edit.Call(L"PopupMenu"); }, {{Rows(2), [&] {
                                              width = RowRect(0).Width();
                                              EndMenu();
                                            }}});
    return width;
  };
  const int plain = rowWidth();
  events.On("BeforeDropDown", [&](const Event&) { Item(L"undo").Set(L"Caption", std::wstring(20, L'W')); });
  const int longer = rowWidth();
  EXPECT_GT(longer, plain + 100);
  ui[L"Font"].Set(L"Size", 16);
  EXPECT_GT(rowWidth(), longer + 100);
}

TEST_P(MenusTest, RemovingWhatAMenuBelongsToClosesItAndLeavesNothing) {
  OpenByKey('E', {{Rows(2), Key(VK_ESCAPE)}});
  const int windows = LiveWindows();
  const int objects = LiveGdiObjects();
  OpenByKey('E', {{Rows(2), [&] { edit[L"SubItems"].Call(L"Remove", L"undo"); }}, {Rows(2), ClickRow(0)}});
  OpenByKey('E', {{Rows(1), [&] { items.Call(L"Remove", L"edit"); }}});
  OpenByKey('V',
            {{Rows(3), [] { mouse::MoveTo(RowRect(2).Middle()); }}, {{}, [&] { items.Call(L"Clear"); }}});
  EXPECT_EQ(events.Count("Click"), 0);
  EXPECT_EQ(events.Count("AfterDropDown"), 4);
  EXPECT_EQ(LiveWindows(), windows);
  EXPECT_EQ(LiveGdiObjects(), objects);
}

TEST_P(MenusTest, TheControlMayBeClosedAtAnyMomentOfAMenu) {
  for (const std::string event : {"BeforeDropDown", "MouseOver", "Click", "AfterDropDown"}) {
    SCOPED_TRACE(event);
    SetUp();
    events.On(event, [&](const Event&) { CloseControl(); });
    const auto step = [&](int key) {
      return ModalStep{[&] { return !ui || IsMenuOpen(); }, [&, key] { ui ? keyboard::Press(key) : void(); }};
    };
    OpenByKey('E', {step(VK_DOWN), step(VK_RETURN)});
    EXPECT_FALSE(ui);
    events.On(event, {});
  }
}

TEST_P(MenusTest, TheHostKeepsTheMessagesOfItsOwnMenus) {
  const HMENU hostMenu = CreatePopupMenu();
  OpenByKey('F', {{Rows(4), [&] {
                     const HWND window = site->Handle() ? site->Handle() : form->Surface();
                     MEASUREITEMSTRUCT row{ODT_MENU, 0, 1, 7, 9, 0};
                     SendMessageW(window, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&row));
                     EXPECT_EQ(row.itemHeight, 9u);
                     EXPECT_EQ(SendMessageW(window, WM_MENUCHAR, 'n', reinterpret_cast<LPARAM>(hostMenu)), 0);
                     EndMenu();
                   }}});
  DestroyMenu(hostMenu);
}

TEST_P(MenusTest, ClosingTheFormEndsItsMenu) {
  OpenByKey('E', {{Rows(2), [&] { form->Close(); }}});
  EXPECT_FALSE(IsMenuOpen());
}

TEST_P(MenusTest, AHiddenControlShowsAMenuForTheDropDownEventOfAnother) {
  const auto holder = form->Add(kControlProgId, {L"Vexo2", Rect::At({40, 200}, 50, 20), GetParam()});
  holder->SetVisible(false);
  const Object context = holder->Automation()[L"VexoItems"].Call(L"Add", 0, L"context", L"", MenuPopup);
  const Object entry = AddSub(context, L"entry", MenuCheck);
  Add(L"bare", ToolDropDown, L"&Bare");
  events.On("DropDown", [&](const Event&) { context.Call(L"PopupMenu", 10, 5); });
  OpenByKey('B', {{Rows(1), [&] {
                     EXPECT_EQ(WindowRect(MenuWindow()).TopLeft(), holder->ToScreen({10, 5}));
                     ClickRow(0)();
                   }}});
  EXPECT_TRUE(entry.Bool(L"Checked"));
}

TEST_P(MenusTest, AMenuHangsBesideAVerticalBarAndFromTheRightOfARightAlignedItem) {
  const auto placeOfMenu = [&](const Object& item) {
    Rect place;
    RunModal([&] { item.Call(L"PopupMenu"); },
             {{IsMenuOpen, [&] { place = WindowRect(MenuWindow()); }}, {{}, Key(VK_ESCAPE)}});
    return place;
  };
  edit.Set(L"Alignment", alRightJustify);
  EXPECT_EQ(placeOfMenu(edit).right, ToScreen({RectOf(edit).right, 0}).x);

  ui.Set(L"Orientation", orVertical);
  Resize(100, 200);
  file.Set(L"Alignment", alLeftJustify);
  const Rect item = RectOf(file);
  EXPECT_EQ(placeOfMenu(file).TopLeft(), ToScreen({item.right, item.top}));
}

}  // namespace
}  // namespace vexo

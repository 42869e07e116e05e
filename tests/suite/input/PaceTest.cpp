#include "host/MessageLoop.h"
#include "tests/suite/input/Paced.h"

namespace vexo {
namespace {

class PaceTest : public PacedTest {};
VEXO_BOTH_WAYS(PaceTest);

// "One at a time" leaves each press the time to be handled, and short timers their turn, before the next
// comes; "in a burst" they all wait in the queue while the first one's handler runs its loop. Whatever
// loop a handler runs, a burst must give the events, in the same order, and the end that slower input
// gives.
TEST_P(PaceTest, ABurstGivesWhatTheSameInputGivesOneAtATime) {
  constexpr wchar_t kBoxTitle[] = L"Go on?";
  constexpr DWORD kLongTask = 5000;
  const auto selected = [&] { return Selected(); };
  int answer = 0;
  bool asked = false;
  bool escapeSeen = false;
  std::string taskEnd;
  ComPtr<host::Form> window;
  const auto addCombo = [&] {
    const Object combo = Add(L"c", ComboFlat, L"");
    for (const auto* entry : {L"e1", L"e2", L"e3"}) AddSub(combo, entry, ListItemFullRow).Set(L"Height", 16);
    Add(L"i2", ListItemDefault);
    Select(L"c");
  };
  const auto afterLostPress = [&](int count) {
    AddMany(count, ListItemDefault);
    Select(L"i1");
    LeavePressOn(L"i3");
    events.On("Click", Runs(Loop::DoEvents));
  };
  const auto listOpen = [] { return !VisibleWindows(L"KytVexoDropDown").empty(); };
  const auto menuBar = [&] {
    ui.Set(L"Orientation", orHorizontal);
    Resize(300, 24);
    AddSub(Add(L"file", ToolMenu, L"&File"), L"new", MenuDefault);
    AddSub(Add(L"split", ToolMixed), L"more", MenuDefault);
    Paint();
  };
  // The pointer is brought there first; only the presses and releases come in the burst.
  const auto doubleClickAt = [&](const wchar_t* key, int fromRight) {
    return [=, this] {
      const Rect item = RectOf(Item(key));
      MoveTo({fromRight ? item.right - fromRight : item.Middle().x, item.Middle().y});
      return mouse::DoubleClickStrokes();
    };
  };
  const auto nothing = [] { return std::string(); };

  const Row rows[] = {
      {"B B, Click runs DoEvents",
       [&] {
         AddList({L"Apple", L"banana", L"Berry"});
         Select(L"Apple");
         events.On("Click", Runs(Loop::DoEvents));
       },
       Keys({'B', 'B'}),
       selected,
       {{"Click(banana)", "Click(banana)", "KeyDown(66,0)", "KeyPress(98)", "KeyUp(66,0)", "Click(Berry)",
         "Click(Berry)", "KeyDown(66,0)", "KeyPress(98)", "KeyUp(66,0)"},
        "Berry"}},
      {"Down Down Down with nothing selected, Click runs DoEvents",
       [&] {
         AddMany(5, ListItemDefault);
         Focus();
         events.On("Click", Runs(Loop::DoEvents));
       },
       Keys({VK_DOWN, VK_DOWN, VK_DOWN}),
       selected,
       {{"Click(i1)", "KeyDown(40,0)", "KeyUp(40,0)", "Click(i2)", "KeyUp(40,0)", "Click(i3)", "KeyUp(40,0)"},
        "i3"}},
      {"Down Down after a lost release, Click runs DoEvents",
       [&] { afterLostPress(5); },
       Keys({VK_DOWN, VK_DOWN}),
       selected,
       {{"Click(i3)", "MouseUp", "Click(i4)", "KeyUp(40,0)", "Click(i5)", "KeyUp(40,0)"}, "i5"}},
      // Only the end is known: the first B goes on where it was going, once, and the host window gets what is
      // typed after it.
      {"B X B Y, the Click of B shows a window of the host and runs DoEvents",
       [&] {
         AddList({L"Apple", L"banana", L"Berry"});
         Select(L"Apple");
         window = AddHostWindow();
         events.On("Click", [&](const Event&) {
           if (!IsWindowVisible(window->Handle())) window->Show();
           RunLoop(Loop::DoEvents);
         });
       },
       Keys({'B', 'X', 'B', 'Y'}),
       [&] { return "typed into the window: " + typed + "; selected " + Selected(); },
       {{}, "typed into the window: xby; selected banana"}},
      // F2 acts inside the handler's loop. B goes on where it was going, not to the box: windowed, the
      // control's window raises its KeyDown and KeyPress. So only the end is known.
      {"B F2, the Click of B gives a text box the focus and runs DoEvents",
       [&] {
         AddList({L"Apple", L"banana", L"Berry"});
         Add(L"go", ToolDefault).Set(L"Shortcut", L"F2");
         Select(L"Apple");
         const auto box = form->AddNative(WC_EDITW, L"Text1", Rect::At({30, 300}, 100, 20));
         textBox = box->Handle();
         events.On("Click", [this, box](const Event& event) {
           if (event.Item().Text(L"Key") != L"banana") return;
           box->Focus();
           RunLoop(Loop::DoEvents);
         });
       },
       Keys({'B', VK_F2}),
       [&] { return "typed into the box: " + host::Narrow(modAPI::GetWindowTextUni(textBox)); },
       {{}, "typed into the box: "}},
      // Only the end is known: the second Esc answers the box.
      {"Esc Esc, the editor's KeyPress(27) asks OK or Cancel",
       [&] {
         Add(L"field", EditFlat);
         Select(L"field");
         asked = false;
         answer = 0;
         events.On("KeyPress", [&](const Event& event) {
           if (event[0].AsInt() != VK_ESCAPE || std::exchange(asked, true)) return;
           answer = MessageBoxW(form->Handle(), L"", kBoxTitle, MB_OKCANCEL);
         });
       },
       Keys({VK_ESCAPE, VK_ESCAPE}),
       [&] {
         return std::string(answer == IDCANCEL ? "cancelled" : answer == IDOK ? "OK" : "not answered");
       },
       {{}, "cancelled"}},
      {"a b Left c into the editor, Change runs a loop of keys",
       [&] {
         Add(L"field", EditFlat);
         Select(L"field");
         events.On("Change", Runs(Loop::Keys));
       },
       Keys({'A', 'B', VK_LEFT, 'C'}),
       [&] { return ValueOf(L"field"); },
       {{"KeyDown(65,0)", "KeyPress(97)", "Change(field,Value)", "KeyUp(65,0)", "KeyDown(66,0)",
         "KeyPress(98)", "Change(field,Value)", "KeyUp(66,0)", "KeyDown(37,0)", "KeyUp(37,0)",
         "KeyDown(67,0)", "KeyPress(99)", "Change(field,Value)", "KeyUp(67,0)"},
        "acb"}},
      // Shift is let go before the work of Left is done, which must still extend the selection.
      {"a b Shift+Left c into the editor, Change runs a loop of keys",
       [&] {
         Add(L"field", EditFlat);
         Select(L"field");
         events.On("Change", Runs(Loop::Keys));
       },
       [] {
         using enum Stroke::Kind;
         return Strokes{{KeyDown, 'A'},      {KeyUp, 'A'},       {KeyDown, 'B'},   {KeyUp, 'B'},
                        {KeyDown, VK_SHIFT}, {KeyDown, VK_LEFT}, {KeyUp, VK_LEFT}, {KeyUp, VK_SHIFT},
                        {KeyDown, 'C'},      {KeyUp, 'C'}};
       },
       [&] { return ValueOf(L"field"); },
       {{}, "ac"}},
      {"Down Down C, Click runs a loop of input",
       [&] {
         AddList({L"Apple", L"banana", L"Berry", L"Bob", L"cherry", L"date"});
         Select(L"Apple");
         events.On("Click", Runs(Loop::Input));
       },
       Keys({VK_DOWN, VK_DOWN, 'C'}),
       selected,
       {{"Click(banana)", "KeyUp(40,0)", "Click(Berry)", "KeyUp(40,0)", "Click(cherry)", "Click(cherry)",
         "KeyDown(67,0)", "KeyPress(99)", "KeyUp(67,0)"},
        "cherry"}},
      {"Down Home after a lost release, Click runs DoEvents",
       [&] { afterLostPress(8); },
       Keys({VK_DOWN, VK_HOME}),
       selected,
       {{"Click(i3)", "MouseUp", "Click(i4)", "KeyUp(40,0)", "Click(i1)", "KeyUp(36,0)"}, "i1"}},
      {"Esc Down in the editor, KeyPress(27) runs DoEvents",
       [&] {
         Add(L"a", PropertyEdit).Set(L"Value", L"one");
         Add(L"b", PropertyEdit).Set(L"Value", L"two");
         Select(L"a");
         events.On("KeyPress", Runs(Loop::DoEvents));
       },
       Keys({VK_ESCAPE, VK_DOWN}),
       selected,
       {{"KeyPress(27)", "AfterEdit(a,False)", "BeforeEdit(a,0,0,0,False)", "KeyUp(27,0)", "Click(b)",
         "AfterEdit(a,False)", "BeforeEdit(b,0,0,0,False)", "KeyUp(40,0)"},
        "b"}},
      {"F4 Down Enter on a combo, BeforeDropDown runs DoEvents",
       [&] {
         addCombo();
         events.On("BeforeDropDown", Runs(Loop::DoEvents));
       },
       Keys({VK_F4, VK_DOWN, VK_RETURN}),
       [&] {
         return "value " + ValueOf(L"c") + (listOpen() ? "; list open" : "; list closed") + "; selected " +
                Selected();
       },
       {{"BeforeDropDown(c,False)", "CustomDropDown(c,Nothing)", "KeyUp(115,0)", "Change(c,Value)",
         "KeyUp(40,0)", "AfterDropDown(c)", "KeyUp(13,0)"},
        "value e1; list closed; selected c"}},
      {"F4 X Y on a combo whose drop-down is a window of the host",
       [&] {
         addCombo();
         window = AddHostWindow();
         events.On("CustomDropDown", [&](const Event& event) { event.Set(1, window); });
       },
       Keys({VK_F4, 'X', 'Y'}),
       [&] {
         return "typed into the window: " + typed + "; value " + ValueOf(L"c") + "; selected " + Selected();
       },
       {{"BeforeDropDown(c,False)", "CustomDropDown(c,Nothing)"},
        "typed into the window: xy; value ; selected c"}},
      {"a double click on a menu title",
       menuBar,
       doubleClickAt(L"file", 0),
       nothing,
       {{"MouseDown", "BeforeDropDown(file,False)", "MouseOut()", "AfterDropDown(file)", "MouseUp"}, ""}},
      {"a double click on the arrow of a split button",
       menuBar,
       doubleClickAt(L"split", 4),
       nothing,
       {{"MouseDown", "BeforeDropDown(split,False)", "MouseOut()", "AfterDropDown(split)", "MouseUp"}, ""}},
      // Its button shows once the row is selected.
      {"a double click on a browse button",
       [&] { Add(L"b", PropertyBrowse); },
       doubleClickAt(L"b", 6),
       nothing,
       {{"MouseDown", "Click(b)", "MouseUp", "Browse(b)", "MouseDown", "Click(b)", "MouseUp", "MouseUp"},
        ""}},
      // Esc is not the control's, and must not wait behind the work of Down, which waits for it. The release
      // of Down comes inside the handler's loop too, in its turn.
      {"Down Esc, Click runs DoEvents until the host sees Esc",
       [&] {
         AddMany(3, ListItemDefault);
         Select(L"i1");
         escapeSeen = false;
         taskEnd.clear();
         events.On("KeyDown", [&](const Event& event) { escapeSeen |= event[0].AsInt() == VK_ESCAPE; });
         events.On("Click", [&](const Event&) {
           if (!taskEnd.empty()) return;
           taskEnd = "running";
           taskEnd = host::RunUntil([&] { return escapeSeen; }, kLongTask) ? "cancelled" : "ran out";
         });
       },
       Keys({VK_DOWN, VK_ESCAPE}),
       [&] { return "the task " + taskEnd + "; selected " + Selected(); },
       {{"Click(i2)", "KeyUp(40,0)", "KeyDown(27,0)", "KeyPress(27)", "KeyUp(27,0)"},
        "the task cancelled; selected i2"}},
      {"Down held through two repeats, Click runs DoEvents",
       [&] {
         AddMany(5, ListItemDefault);
         Select(L"i1");
         events.On("Click", Runs(Loop::DoEvents));
       },
       [] {
         using enum Stroke::Kind;
         return Strokes{{KeyDown, VK_DOWN}, {KeyDown, VK_DOWN}, {KeyDown, VK_DOWN}, {KeyUp, VK_DOWN}};
       },
       selected,
       {{"Click(i2)", "Click(i3)", "Click(i4)", "KeyUp(40,0)"}, "i4"}},
      {"Down Down Down, the Click of i2 runs DoEvents and then removes i3",
       [&] {
         AddMany(5, ListItemDefault);
         Select(L"i1");
         events.On("Click", [&](const Event& event) {
           RunLoop(Loop::DoEvents);
           if (event.Item().Text(L"Key") == L"i2") items.Call(L"Remove", L"i3");
         });
       },
       Keys({VK_DOWN, VK_DOWN, VK_DOWN}),
       selected,
       {{"Click(i2)", "KeyUp(40,0)", "Click(i4)", "KeyUp(40,0)", "Click(i5)", "KeyUp(40,0)"}, "i5"},
       {},
       // In a burst the keys act inside the first Click's loop, before it removes i3.
       Outcome{{"Click(i2)", "KeyUp(40,0)", "Click(i3)", "KeyUp(40,0)", "Click(i4)", "KeyUp(40,0)"}, "i5"}},
  };
  ExpectBurstAsSlow(rows);
}

// The keys that wait behind the handler go on once it has taken the control away, to nobody's harm, and
// the window that kept them goes with the last control.
TEST_P(PaceTest, KeysThatWaitOutliveAHandlerThatTakesTheControlAway) {
  const auto keyWindow = [] { return FindWindowExW(HWND_MESSAGE, nullptr, L"VexoUI Keys", nullptr); };
  const struct {
    const char* what;
    std::function<void()> remove;
    bool controlStays;
  } removals[] = {
      {"the items go", [&] { items.Call(L"Clear"); }, true},
      {"the control goes", [&] { CloseControl(); }, false},
      {"the form goes", [&] { form->Close(); }, false},
  };
  form->Close();
  Settle();
  const int windows = LiveWindows();
  for (const auto& removal : removals) {
    SCOPED_TRACE(removal.what);
    Reopen();
    SetUp();
    AddMany(5, ListItemDefault);
    Select(L"i1");
    events.Clear();
    // The second Down acts inside the first Click's loop, and its own Click, nested, runs a loop in which
    // the third one waits.
    int clicks = 0;
    events.On("Click", [&](const Event&) {
      if (++clicks > 2) return;
      RunLoop(Loop::DoEvents);
      if (clicks == 2) removal.remove();
    });
    keyboard::Burst({VK_DOWN, VK_DOWN, VK_DOWN});
    LetTimersRun();
    // A control without items hands its keys on to the host.
    const Lines expected = removal.controlStays ? Lines{"Click(i2)",   "KeyUp(40,0)",   "Click(i3)",
                                                        "KeyUp(40,0)", "KeyDown(40,0)", "KeyUp(40,0)"}
                                                : Lines{"Click(i2)", "KeyUp(40,0)", "Click(i3)"};
    EXPECT_EQ(events.All(), expected);
    EXPECT_EQ(keyWindow() != nullptr, removal.controlStays);
    if (form) form->Close();
    Settle();
    EXPECT_EQ(LiveWindows(), windows);
  }
}

}  // namespace
}  // namespace vexo

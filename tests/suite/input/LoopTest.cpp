// What a handler's loop gets while it runs: the input that comes meanwhile acts inside it, in the order it
// came, one input at a time for each form, and each press once. Every row is played one at a time and in a
// burst; a pause in a row holds back what follows it either way, as a user who waits.
#include <list>
#include <random>

#include "host/MessageLoop.h"
#include "tests/suite/input/Paced.h"

namespace vexo {
namespace {

using enum Stroke::Kind;

// A handler's loop that waits for the user gives up after this.
constexpr DWORD kMostWait = 3000;

Strokes Join(std::initializer_list<Strokes> parts) {
  Strokes all;
  for (const Strokes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Strokes Wait(int milliseconds) { return {{Pause, milliseconds}}; }

const Strokes kClick = {{ButtonDown, bmLeft}, {ButtonUp, bmLeft}};

Strokes ClickAt(Point screen) { return Join({{{Move, 0, screen}}, kClick}); }

Strokes PressFor(int milliseconds) {
  return Join({{{ButtonDown, bmLeft}}, Wait(milliseconds), {{ButtonUp, bmLeft}}});
}

// A loop of all messages, as DoEvents in a loop, until `done`; false when it gave up.
bool LoopUntil(const std::function<bool()>& done, DWORD milliseconds = kMostWait) {
  return host::RunUntil(done, milliseconds);
}

void LoopFor(DWORD milliseconds) {
  LoopUntil([] { return false; }, milliseconds);
}

std::string Ended(bool byFlag) { return byFlag ? "ended by the flag" : "ran out"; }

// The presses that a keyboard hook of the host's own sees, as key codes.
std::string hostHookSaw;

LRESULT CALLBACK HostHook(int code, WPARAM key, LPARAM flags) {
  if (code == HC_ACTION && flags >= 0) hostHookSaw += (hostHookSaw.empty() ? "" : " ") + std::to_string(key);
  return CallNextHookEx(nullptr, code, key, flags);
}

using Clicks = std::map<std::wstring, std::function<void()>>;

// What one control, on the test's form or on a dialog, does in a row: its items and handlers, with the
// Click handlers by item; the strokes from its top left corner on the screen; and what it has come to.
struct Case {
  const char* What;
  std::function<Clicks(const Object& control, const std::string& prefix)> Fill;
  std::function<Strokes(Point corner)> Input;
  std::function<std::string(const std::string& prefix)> State;
};

class LoopTest : public PacedTest {
 protected:
  void SetUp() override {
    PacedTest::SetUp();
    depth = deepest = insideKeyDown = 0;
  }

  // A handler that counts how deep the handlers are nested.
  host::ActiveXControl::Handler Nested(host::ActiveXControl::Handler handler) {
    return [this, handler](const Event& event) {
      deepest = std::max(deepest, ++depth);
      handler(event);
      --depth;
    };
  }

  // The Click handlers of the control whose events have `prefix`.
  void OnClick(Clicks handlers, const std::string& prefix = "") {
    events.On(prefix + "Click", Nested([handlers](const Event& event) {
                if (const auto found = handlers.find(event.Item().Text(L"Key")); found != handlers.end())
                  found->second();
              }));
  }

  // Start's Click loops until Stop's Click has set the flag, or gives up.
  Clicks StartAndStop() {
    stopped = false;
    loopEnd = "never ran";
    return {{L"start", [this] { loopEnd = Ended(LoopUntil([this] { return stopped; })); }},
            {L"stop", [this] { stopped = true; }}};
  }

  std::string LoopEnd() const { return "the loop " + loopEnd; }

  // Both by their shortcuts.
  Case StopCase() {
    return {"Start's Click loops until Stop's, Stop 300 ms in",
            [this](const Object& control, const std::string&) {
              AddTo(control, L"start", ToolDefault).Set(L"Shortcut", L"F6");
              AddTo(control, L"stop", ToolDefault).Set(L"Shortcut", L"F7");
              return StartAndStop();
            },
            [](Point) {
              return Join({keyboard::Presses({VK_F6}), Wait(300), keyboard::Presses({VK_F7})});
            },
            [this](const std::string&) { return LoopEnd(); }};
  }

  // Pressed where no item is.
  Case DragCase() {
    return {"MouseDown loops until MouseUp, released 300 ms after the press",
            [this](const Object&, const std::string& prefix) {
              released = false;
              loopEnd = "never ran";
              events.On(prefix + "MouseDown", Nested([this](const Event&) {
                          loopEnd = Ended(LoopUntil([this] { return released; }));
                        }));
              events.On(prefix + "MouseUp", [this](const Event&) { released = true; });
              return Clicks{};
            },
            [](Point corner) {
              return Join({{{Move, 0, corner + Point(150, 100)}}, PressFor(300)});
            },
            [this](const std::string&) { return LoopEnd(); }};
  }

  // Then long enough for a repeat to begin.
  Case ArrowCase() {
    return {"60 items, the first Scroll loops 1.5 s, the down arrow released 200 ms after its press",
            [this](const Object& control, const std::string& prefix) {
              for (int i = 1; i <= 60; ++i) AddTo(control, (L"i" + std::to_wstring(i)).c_str());
              events.On(prefix + "Scroll", Once(Nested([](const Event&) { LoopFor(1500); })));
              return Clicks{};
            },
            [](Point corner) {
              return Join({{{Move, 0, corner + Point(292, 195)}}, PressFor(200), Wait(600)});
            },
            [this](const std::string& prefix) {
              return "TopIndex " + std::to_string(lastControl.Int(L"TopIndex")) + ", " +
                     std::to_string(events.Count(prefix + "Scroll")) + " Scroll";
            }};
  }

  // The case on the test's form.
  Row OnForm(const Case& what, Outcome slow) {
    return {what.What,
            [=, this] {
              lastControl = ui;
              OnClick(what.Fill(ui, ""));
              Focus();
            },
            [=, this] {
              return what.Input(ToScreen({0, 0}));
            },
            [=, this] { return what.State(""); }, std::move(slow)};
  }

  Point At(const wchar_t* key) { return ToScreen(MiddleOf(Item(key))); }
  std::string Deepest() const { return std::to_string(deepest) + " deep"; }

  // A form of the host's own with one control, hidden until shown, whose events come with `prefix`.
  ComPtr<host::ActiveXControl> AddForm(Point at, const std::string& prefix) {
    const auto window = Make<host::Form>(host::FormOptions{.Position = Rect::At(at, 300, 200)});
    windows.push_back(window);
    const auto control = window->Add(kControlProgId, {L"Other", Rect::At({0, 0}, 300, 200), GetParam()});
    events.Watch(*control.Get(), prefix);
    control->Automation()
        .Set(L"BorderStyle", bsNone)
        .Set(L"CaptionStyle", csNone)
        .Set(L"Orientation", orVertical);
    return control;
  }

  static Object AddTo(const Object& control, const wchar_t* key, VexoItemType type = ListItemDefault) {
    return control[L"VexoItems"].Call(L"Add", 0, key, key, type);
  }

  // The case on a dialog `level` deep: each is a form of the host's own, shown modal by the Click of an
  // item of the one below, run by F9 on the test's form and F11 on a dialog. F12 notes what the case has
  // come to and hides its dialog, and each dialog below it then hides itself.
  Row OnDialog(int level, const Case& what, std::string slow) {
    const char* name =
        names.emplace_back(what.What + std::string(", on a dialog ") + std::to_string(level) + " deep")
            .c_str();
    return {name,
            [=, this] {
              caseEnd = "not closed";
              Add(L"open", ToolDefault).Set(L"Shortcut", L"F9");
              OnClick({{L"open", [=, this] { ShowDialog(1, level, what, form->Handle()); }}});
            },
            [=] {
              // The user waits for each dialog to show before working it.
              const Strokes open = Join({keyboard::Presses({VK_F9}), Wait(300)});
              return Join({open, level > 1 ? Join({keyboard::Presses({VK_F11}), Wait(300)}) : Strokes{},
                           what.Input(DialogCorner(level)), keyboard::Presses({VK_F12})});
            },
            [this] { return caseEnd; },
            {{}, std::move(slow)}};
  }

  void ShowDialog(int at, int level, const Case& what, HWND owner) {
    const std::string prefix = "D" + std::to_string(at) + ":";
    const Object control = AddForm(DialogCorner(at), prefix)->Automation();
    const ComPtr<host::Form> dialog = windows.back();
    Clicks clicks;
    if (at < level) {
      AddTo(control, L"open", ToolDefault).Set(L"Shortcut", L"F11");
      clicks[L"open"] = [=, this] { ShowDialog(at + 1, level, what, dialog->Handle()); };
    } else {
      lastControl = control;
      clicks = what.Fill(control, prefix);
      // Second, where a list scrolled by one item still shows it: its shortcut selects it, which scrolls
      // nothing then.
      const Object items = control[L"VexoItems"];
      const Object close =
          items.Call(L"Add", items.Int(L"Count") > 0 ? 2 : 0, L"close", L"close", ToolDefault);
      close.Set(L"Shortcut", L"F12");
      clicks[L"close"] = [=, this] {
        caseEnd = what.State(prefix);
        ShowWindow(dialog->Handle(), SW_HIDE);
      };
    }
    OnClick(clicks, prefix);
    dialog->ShowModal(owner);
    if (at > 1) ShowWindow(owner, SW_HIDE);
  }

  static Point DialogCorner(int level) { return {100 + 50 * level, 100 + 50 * level}; }

  // Down F5 Enter C Ctrl+S under a host's own keyboard hook, called before the controls' or after.
  void HookRow(bool called_first, Outcome slow, std::optional<Outcome> burst);

  bool stopped = false;
  bool released = false;
  std::string loopEnd;
  std::string caseEnd;
  // The control of the case.
  Object lastControl;
  int depth = 0;
  int deepest = 0;
  // Events raised while a KeyDown handler ran.
  size_t insideKeyDown = 0;
  std::list<std::string> names;
};
VEXO_BOTH_WAYS(LoopTest);

}  // namespace

// Clicks, keys that the controls take and scroll-bar releases act inside the loop of the handler whose work
// runs, so that a loop that waits for the user sees what it waits for.
TEST_P(LoopTest, AHandlersLoopGetsWhatComesWhileItRuns) {
  const auto loop = [&] { return "the loop " + loopEnd; };
  const auto startAndStop = [&](bool onSecond) {
    Add(L"start", ListItemDefault);
    auto handlers = StartAndStop();
    if (onSecond) {
      AddSecondList({L"stop"});
      OnClick({{L"start", handlers[L"start"]}});
      OnClick({{L"stop", handlers[L"stop"]}}, "B:");
    } else {
      Add(L"stop", ListItemDefault).Set(L"Shortcut", L"F8");
      OnClick(handlers);
    }
    Focus();
  };
  const auto startAt = [&] { MoveTo(Item(L"start")); };
  const Row rows[] = {
      {"Start's Click loops until Stop's; Stop clicked 400 ms in",
       [&] { startAndStop(false); },
       [&] {
         startAt();
         return Join({kClick, Wait(400), ClickAt(ToScreen(MiddleOf(Item(L"stop"))))});
       },
       loop,
       {{"MouseDown", "Click(start)", "MouseOver(stop)", "MouseDown", "Click(stop)", "MouseUp", "MouseUp"},
        "the loop ended by the flag"}},
      {"Start's Click loops until Stop's; Stop clicked on the second control 400 ms in",
       [&] { startAndStop(true); },
       [&] {
         startAt();
         return Join(
             {kClick, Wait(400), ClickAt(MiddleOnSecond(second->Automation()[L"VexoItems"].Item(1)))});
       },
       loop,
       {{"MouseDown", "Click(start)", "MouseOut()", "B:MouseOver(stop)", "B:MouseDown", "B:Click(stop)",
         "B:MouseUp", "MouseUp", "B:MouseOut()"},
        "the loop ended by the flag"}},
      {"Start's Click loops until Stop's; Stop's shortcut pressed 400 ms in",
       [&] { startAndStop(false); },
       [&] {
         startAt();
         return Join({kClick, Wait(400), keyboard::Presses({VK_F8})});
       },
       loop,
       {{"MouseDown", "Click(start)", "Click(stop)", "MouseUp", "KeyUp(119,0)"},
        "the loop ended by the flag"},
       {},
       // In a burst F8's release comes inside the loop too, before the release of the click that started it
       // raises its MouseUp.
       Outcome{{"MouseDown", "Click(start)", "Click(stop)", "KeyUp(119,0)", "MouseUp"},
               "the loop ended by the flag"}},
      // The release comes inside the first Scroll, before the press's own MouseDown.
      OnForm(ArrowCase(), {{"Scroll()", "MouseUp", "MouseDown"}, "TopIndex 2, 1 Scroll"}),
      OnForm(DragCase(), {{"MouseDown", "MouseUp"}, "the loop ended by the flag"}),
      {"F5 after a press whose release was lost",
       [&] {
         AddMany(5, ListItemDefault);
         Select(L"i1");
         LeavePressOn(L"i3");
       },
       Keys({VK_F5}),
       [&] { return Selected(); },
       {{"Click(i3)", "MouseUp", "KeyDown(116,0)", "KeyUp(116,0)"}, "i3"}},
  };
  ExpectBurstAsSlow(rows);
}

// A modal form of the host's own is another form: its controls take input at once, also while a handler
// of the form below runs its loop, and so do those of a dialog that a handler of theirs opens in turn.
TEST_P(LoopTest, ADialogThatAHandlerOpensTakesItsInputAtOnce) {
  constexpr char kByTheFlag[] = "the loop ended by the flag";
  const Row rows[] = {
      OnDialog(1, StopCase(), kByTheFlag),
      OnDialog(1, DragCase(), kByTheFlag),
      OnDialog(2, StopCase(), kByTheFlag),
      OnDialog(2, DragCase(), kByTheFlag),
  };
  ExpectBurstAsSlow(rows);
}

TEST_P(LoopTest, AScrollArrowOnADialogStopsAtItsRelease) {
  constexpr char kOneStep[] = "TopIndex 2, 1 Scroll";
  const Row rows[] = {OnDialog(1, ArrowCase(), kOneStep), OnDialog(2, ArrowCase(), kOneStep)};
  ExpectBurstAsSlow(rows);
}

// While the work of an input that acts inside a loop runs, what comes for the same form waits for it and
// then goes on in order, so that a form's handlers nest two deep at the most. Keys wait for the action of
// their input's events; each press acts once, for the window that it came for; a release acts in its turn.
TEST_P(LoopTest, OneInputAtATimeForAFormAndEachPressOnce) {
  int answer = 0;
  bool asked = false;
  Object other;
  const auto selected = [&] { return Selected(); };
  const Row rows[] = {
      // Stop waits for the work of Inner, which acts inside Outer's loop, and then acts inside that loop.
      {"Outer's Click loops until Stop's, Inner's runs 600 ms; Inner clicked 200 ms in, Stop 200 ms later",
       [&] {
         for (const auto* key : {L"outer", L"inner", L"stop"}) Add(key, ListItemDefault);
         Clicks clicks = StartAndStop();
         clicks[L"outer"] = clicks[L"start"];
         clicks[L"inner"] = [] { LoopFor(600); };
         OnClick(clicks);
       },
       [&] {
         MoveTo(Item(L"outer"));
         return Join({kClick, Wait(200), ClickAt(At(L"inner")), Wait(200), ClickAt(At(L"stop"))});
       },
       [&] { return LoopEnd() + "; " + Deepest(); },
       {{"MouseDown", "Click(outer)", "MouseOver(inner)", "MouseDown", "Click(inner)", "MouseUp",
         "MouseOver(stop)", "MouseDown", "Click(stop)", "MouseUp", "MouseUp"},
        "the loop ended by the flag; 2 deep"}},
      // The second repeat waits for the work of the first, which acts inside the Click of the press.
      {"Down held through two repeats, each Click loops 300 ms",
       [&] {
         AddMany(5, ListItemDefault);
         Select(L"i1");
         events.On("Click", Nested([](const Event&) { LoopFor(300); }));
       },
       [] {
         return Strokes{{KeyDown, VK_DOWN}, {KeyDown, VK_DOWN}, {KeyDown, VK_DOWN}, {KeyUp, VK_DOWN}};
       },
       [&] { return Selected() + "; " + Deepest(); },
       {{"Click(i2)", "Click(i3)", "Click(i4)", "KeyUp(40,0)"}, "i4; 2 deep"}},
      // Only the end is known: where the letter goes on to once its Click has returned.
      {"Y N, the Click of Yellow asks Yes or No",
       [&] {
         AddList({L"Apple", L"Yellow", L"Zebra"});
         Select(L"Apple");
         answer = 0;
         asked = false;
         OnClick({{L"Yellow", [&] {
                     if (!std::exchange(asked, true))
                       answer = MessageBoxW(form->Handle(), L"Delete?", L"Yellow", MB_YESNO);
                   }}});
       },
       Keys({'Y', 'N'}),
       [&] {
         return std::string(answer == IDYES ? "Yes" : answer == IDNO ? "No" : "no answer");
       },
       {{}, "No"}},
      {"Y A B, the Click of Yellow shows a window of the host and gives its text box the focus",
       [&] {
         AddList({L"Apple", L"Yellow"});
         Select(L"Apple");
         const auto window = AddHostWindow();
         const auto box = window->AddNative(WC_EDITW, L"Text1", Rect::At({5, 5}, 100, 20));
         textBox = box->Handle();
         OnClick({{L"Yellow", [=] {
                     if (IsWindowVisible(window->Handle())) return;
                     window->Show();
                     box->Focus();
                   }}});
       },
       Keys({'Y', 'A', 'B'}),
       [&] { return "typed into the box: " + host::Narrow(modAPI::GetWindowTextUni(textBox)); },
       {{}, "typed into the box: ab"}},
      {"Down Tab, Click runs DoEvents; Tab takes the focus to the second control",
       [&] {
         AddMany(5, ListItemDefault);
         AddSecondList({L"b1", L"b2"});
         Select(L"i1");
         events.On("Click", Runs(Loop::DoEvents));
       },
       Keys({VK_DOWN, VK_TAB}),
       [&] {
         return Selected() + "; the focus on " + (form->ActiveControl().Get() == second.Get() ? "B" : "A");
       },
       {{"Click(i2)", "KeyUp(40,0)", "B:KeyUp(9,0)"}, "i2; the focus on B"}},
      {"Down F5, Click runs DoEvents and KeyDown gives a text box the focus",
       [&] {
         AddMany(5, ListItemDefault);
         Select(L"i1");
         const auto box = form->AddNative(WC_EDITW, L"Text1", Rect::At({30, 300}, 100, 20));
         events.On("Click", Runs(Loop::DoEvents));
         events.On("KeyDown", [box](const Event&) { box->Focus(); });
       },
       Keys({VK_DOWN, VK_F5}),
       selected,
       {{"Click(i2)", "KeyUp(40,0)", "KeyDown(116,0)"}, "i2"}},
      // Only the end is known: where the release of Down goes once the box has the focus.
      {"Down on form A, whose Click shows a message box; a click and Down on the list of form B",
       [&] {
         AddMany(5, ListItemDefault);
         const auto site = AddForm({700, 100}, "B:");
         other = site->Automation();
         for (const auto* key : {L"b1", L"b2", L"b3", L"b4", L"b5"}) AddTo(other, key);
         windows.back()->Show();
         site->Focus();
         form->Show();
         Select(L"i1");
         OnClick({{L"i2", [&] { MessageBoxW(form->Handle(), L"", L"A", MB_OK); }}});
       },
       [&] {
         return Join({keyboard::Presses({VK_DOWN}),
                      ClickAt(MiddleOn(other[L"VexoItems"].Item(3), {700, 100})),
                      keyboard::Presses({VK_DOWN})});
       },
       [&] { return "A " + Selected() + ", B " + KeyOf(other); },
       {{}, "A i2, B b4; left open: a message box "}},
      // A right press leaves the left button up, and Down acts inside its MouseDown: with a Click, though
      // the press's own message suppresses the Click of a selection by the mouse.
      {"Down while the right button is down; MouseDown loops 500 ms",
       [&] {
         AddMany(5, ListItemDefault);
         Select(L"i1");
         loopEnd.clear();
         events.On("MouseDown", Nested([&](const Event&) {
                     LoopFor(500);
                     loopEnd = Selected();
                   }));
       },
       [&] {
         MoveTo(Item(L"i1"));
         return Join({{{ButtonDown, bmRight}}, keyboard::Presses({VK_DOWN}), {{ButtonUp, bmRight}}});
       },
       [&] { return "the loop ended on " + loopEnd + "; selected " + Selected(); },
       {{"MouseDown", "Click(i2)", "KeyUp(40,0)", "MouseUp"}, "the loop ended on i2; selected i2"}},
  };
  ExpectBurstAsSlow(rows);
}

// What waits behind a handler keeps its character, its lock keys and its turn, and the focus comes back
// to the editor after a message box.
TEST_P(LoopTest, WhatWaitsKeepsItsCharacterAndItsTurn) {
  const auto field = [&](Loop loop) {
    return [=, this] {
      Add(L"field", EditFlat);
      Select(L"field");
      events.On("Change", Runs(loop));
    };
  };
  const auto value = [&] { return ValueOf(L"field"); };
  const Row rows[] = {
      {"a, e acute, characters with bit 0x2000, b into the editor, Change runs a loop of keys",
       field(Loop::Keys),
       [] {
         Strokes strokes = keyboard::Presses({'A'});
         for (const int unit : {0xe9, 0x20ac, 0x201c, 0x201d, 0x65e5, 0xac00, 0x30a2})
           strokes.push_back({Character, unit});
         return Join({strokes, keyboard::Presses({'B'})});
       },
       value,
       {{}, "a\u00e9\u20ac\u201c\u201d\u65e5\uac00\u30a2b"}},
      {"a Left Caps B Caps C into the editor, Change runs DoEvents",
       [&] {
         if (GetKeyState(VK_CAPITAL) & 1) keyboard::Press(VK_CAPITAL);
         field(Loop::DoEvents)();
       },
       Keys({'A', VK_LEFT, VK_CAPITAL, 'B', VK_CAPITAL, 'C'}),
       [&] { return value() + ((GetKeyState(VK_CAPITAL) & 1) ? "; Caps Lock on" : ""); },
       {{}, "Bca"}},
      {"Down, a notch toward the user, Down; Click runs DoEvents",
       [&] {
         AddMany(30, ListItemDefault);
         Select(L"i1");
         events.On("Click", Runs(Loop::DoEvents));
       },
       [&] {
         MoveTo(Item(L"i5"));
         return Join({keyboard::Presses({VK_DOWN}), {{Wheel, -1}}, keyboard::Presses({VK_DOWN})});
       },
       [&] { return "TopIndex " + std::to_string(ui.Int(L"TopIndex")) + ", selected " + Selected(); },
       {{"Click(i2)", "KeyUp(40,0)", "Scroll()", "Scroll()", "Click(i3)", "KeyUp(40,0)"},
        "TopIndex 3, selected i3"}},
  };
  ExpectBurstAsSlow(rows);
}

// Many keys in a burst, each Click letting the next through: every event comes, in the order of the same
// keys one at a time, and the list ends where its keys take it.
// A key waits for the action of the one before, whose KeyDown yields, and its own characters wait for its
// own KeyDown in turn.
TEST_P(LoopTest, AKeyDownThatYieldsDoesNotGetItsOwnKeysCharacter) {
  const Row rows[] = {
      {"a b into the editor, KeyDown runs DoEvents",
       [&] {
         Add(L"field", EditFlat);
         Select(L"field");
         events.On("KeyDown", [&](const Event&) {
           const size_t before = events.All().size();
           RunLoop(Loop::DoEvents);
           insideKeyDown += events.All().size() - before;
         });
       },
       Keys({'A', 'B'}),
       [&] { return ValueOf(L"field") + "; " + std::to_string(insideKeyDown) + " events inside KeyDown"; },
       {{"KeyDown(65,0)", "KeyPress(97)", "Change(field,Value)", "KeyUp(65,0)", "KeyDown(66,0)",
         "KeyPress(98)", "Change(field,Value)", "KeyUp(66,0)"},
        "ab; 0 events inside KeyDown"}},
  };
  ExpectBurstAsSlow(rows);
}

// The box takes the focus from the editor, which ends. Once the box has gone, the editor comes back with
// the focus, and the key after the box is typed into it; also when the controls lie on a panel of the form.
TEST_P(LoopTest, TheKeyAfterAMessageBoxReachesTheEditor) {
  bool asked = false;
  const auto furnish = [&] {
    Add(L"a", PropertyEdit);
    Add(L"b", PropertyEdit);
    AddTo(AddSecondList({}), L"go", ToolDefault).Set(L"Shortcut", L"F2");
    Select(L"a");
    asked = false;
    OnClick({{L"go",
              [&] {
                if (!std::exchange(asked, true)) MessageBoxW(form->Handle(), L"", L"Go", MB_OK);
              }}},
            "B:");
  };
  const auto values = [&] { return "a " + ValueOf(L"a") + ", b " + ValueOf(L"b"); };
  const Row rows[] = {
      {"F2 Enter X in the editor; the Click of another control's F2 shows a message box once",
       furnish,
       Keys({VK_F2, VK_RETURN, 'X'}),
       values,
       {{}, "a x, b "}},
      {"the same on a form whose controls lie on a panel",
       [&] {
         formOptions.OnPanel = true;
         undo.push_back([this] { formOptions.OnPanel = false; });
         SetUp();
         furnish();
       },
       Keys({VK_F2, VK_RETURN, 'X'}),
       values,
       {{}, "a x, b "}},
  };
  ExpectBurstAsSlow(rows);
}

TEST_P(LoopTest, TwoThousandKeysInABurstEndAsTheyDoOneAtATime) {
  const std::vector<std::wstring> captions = {L"Apple",   L"Bob", L"banana", L"Cherry", L"date",  L"Egg",
                                              L"apricot", L"fig", L"Berry",  L"cress",  L"elder", L"grape"};
  constexpr int kKinds[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_SPACE, VK_RETURN, VK_TAB, 'A',
                            'B',   'C',     'D',     'E',      'F',      'G',       'Z'};
  std::mt19937 random(24);
  std::vector<int> keys(2000);
  for (int& key : keys) key = kKinds[random() % std::size(kKinds)];
  // Arrows step, a letter finds the next caption that begins with it, and the rest leave the selection.
  const int count = captions.size();
  int selected = 1;
  for (const int key : keys) {
    if (key == VK_DOWN || key == VK_RIGHT) selected = std::min(selected + 1, count);
    if (key == VK_UP) selected = std::max(selected - 1, 1);
    for (int step = 1; key >= 'A' && key <= 'Z' && step < count; ++step) {
      const int index = (selected - 1 + step) % count + 1;
      if (std::towupper(captions[index - 1][0]) == wint_t(key)) {
        selected = index;
        break;
      }
    }
  }
  const Row rows[] = {
      {"2,000 keys, DoEvents in every Click",
       [&] {
         for (const std::wstring& caption : captions) Add(caption, ListItemDefault);
         Select(L"Apple");
         events.On("Click", Nested(Runs(Loop::DoEvents)));
       },
       Keys(keys),
       [&] { return Selected() + (deepest <= 2 ? "; at most two deep" : "; " + Deepest()); },
       {{}, host::Narrow(captions[selected - 1]) + "; at most two deep"},
       // One at a time, without the pause for timers, which would take minutes.
       [](const Strokes& strokes, Pace pace) {
         if (pace == Pace::Burst) return Burst(strokes);
         for (const Stroke& stroke : strokes) Burst({stroke});
       }},
  };
  ExpectBurstAsSlow(rows);
}

// A host's own keyboard hook sees each key once, slow or fast: all of them when it is called before the
// controls' hook, and those that the controls do not take when it is called after.
void LoopTest::HookRow(bool called_first, Outcome slow, std::optional<Outcome> burst) {
  const auto hooked = [&](bool first) {
    return [=, this] {
      // The hook installed last is called first.
      if (!first) {
        form->Close();
        CloseControl();
        Settle();
      }
      auto hook = std::make_shared<UniqueHook>(
          SetWindowsHookExW(WH_KEYBOARD, HostHook, nullptr, GetCurrentThreadId()));
      undo.push_back([hook] { hook->reset(); });
      if (!first) SetUp();
      AddList({L"Apple", L"banana", L"cherry"});
      Select(L"Apple");
      events.On("Click", Runs(Loop::DoEvents));
      hostHookSaw.clear();
    };
  };
  const auto input = [] {
    return Join({keyboard::Presses({VK_DOWN, VK_F5, VK_RETURN, 'C'}),
                 {{KeyDown, VK_CONTROL}, {KeyDown, 'S'}, {KeyUp, 'S'}, {KeyUp, VK_CONTROL}}});
  };
  const auto saw = [] { return "the hook saw " + hostHookSaw; };
  const Row rows[] = {{called_first
                           ? "Down F5 Enter C Ctrl+S, Click runs DoEvents, the host's hook called first"
                           : "Down F5 Enter C Ctrl+S, Click runs DoEvents, the host's hook called last",
                       hooked(called_first),
                       input,
                       saw,
                       std::move(slow),
                       {},
                       std::move(burst)}};
  ExpectBurstAsSlow(rows);
}

TEST_P(LoopTest, AHostsOwnHookCalledAfterTheControlsSeesWhatTheyDoNotTake) {
  // C acts inside Down's loop, and its own Click, nested there, runs a loop in which C's release, and Ctrl
  // and S behind it, wait: they reach the form posted.
  HookRow(false, {{}, "the hook saw 116 13 67 17 83"}, Outcome{{}, "the hook saw 116 13 67"});
}

// Open: a press that the controls work in their hook is fetched again by a loop of its work, and a hook
// called before theirs sees it twice.
TEST_P(LoopTest, DISABLED_AHostsOwnHookCalledBeforeTheControlsSeesEveryKeyOnce) {
  HookRow(true, {{}, "the hook saw 40 116 13 67 17 83"}, std::nullopt);
}

}  // namespace vexo

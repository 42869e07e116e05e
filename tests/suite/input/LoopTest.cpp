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

Strokes PressFor(int milliseconds) { return Join({{{ButtonDown, bmLeft}}, Wait(milliseconds), {{ButtonUp, bmLeft}}}); }

// A loop of all messages, as DoEvents in a loop, until `done`; false when it gave up.
bool LoopUntil(const std::function<bool()>& done, DWORD milliseconds = kMostWait) {
  return host::RunUntil(done, milliseconds);
}

void LoopFor(DWORD milliseconds) {
  LoopUntil([] { return false; }, milliseconds);
}

std::string Ended(bool byFlag) { return byFlag ? "ended by the flag" : "ran out"; }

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

  std::string Loop() const { return "the loop " + loopEnd; }

  // Both by their shortcuts.
  Case StopCase() {
    return {"Start's Click loops until Stop's, Stop 300 ms in",
            [this](const Object& control, const std::string&) {
              AddTo(control, L"start", ToolDefault).Set(L"Shortcut", L"F6");
              AddTo(control, L"stop", ToolDefault).Set(L"Shortcut", L"F7");
              return StartAndStop();
            },
            [](Point) { return Join({keyboard::Presses({VK_F6}), Wait(300), keyboard::Presses({VK_F7})}); },
            [this](const std::string&) { return Loop(); }};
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
            [](Point corner) { return Join({{{Move, 0, corner + Point(150, 100)}}, PressFor(300)}); },
            [this](const std::string&) { return Loop(); }};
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
            [=, this] { return what.Input(ToScreen({0, 0})); },
            [=, this] { return what.State(""); },
            std::move(slow)};
  }

  // A form of the host's own with one control, hidden until shown, whose events come with `prefix`.
  Object AddForm(Point at, const std::string& prefix) {
    const auto window = Make<host::Form>(host::FormOptions{.Position = Rect::At(at, 300, 200)});
    windows.push_back(window);
    const auto control = window->Add(kControlProgId, {L"Other", Rect::At({0, 0}, 300, 200), GetParam()});
    events.Watch(*control.Get(), prefix);
    const Object other = control->Automation();
    other.Set(L"BorderStyle", bsNone).Set(L"CaptionStyle", csNone).Set(L"Orientation", orVertical);
    return other;
  }

  static Object AddTo(const Object& control, const wchar_t* key, VexoItemType type = ListItemDefault) {
    return control[L"VexoItems"].Call(L"Add", 0, key, key, type);
  }

  // The case on a dialog `level` deep: each is a form of the host's own, shown modal by the Click of an
  // item of the one below, run by F9 on the test's form and F11 on a dialog. F12 notes what the case has
  // come to and hides its dialog, and each dialog below it then hides itself.
  Row OnDialog(int level, const Case& what, std::string slow) {
    const char* name = names.emplace_back(what.What + std::string(", on a dialog ") + std::to_string(level) +
                                          " deep").c_str();
    return {name,
            [=, this] {
              caseEnd = "not closed";
              Add(L"open", ToolDefault).Set(L"Shortcut", L"F9");
              OnClick({{L"open", [=, this] { ShowDialog(1, level, what, form->Handle()); }}});
            },
            [=] {
              return Join({keyboard::Presses({VK_F9}), level > 1 ? keyboard::Presses({VK_F11}) : Strokes{},
                           what.Input(DialogCorner(level)), keyboard::Presses({VK_F12})});
            },
            [this] { return caseEnd; },
            {{}, std::move(slow)}};
  }

  void ShowDialog(int at, int level, const Case& what, HWND owner) {
    const std::string prefix = "D" + std::to_string(at) + ":";
    const Object control = AddForm(DialogCorner(at), prefix);
    const ComPtr<host::Form> dialog = windows.back();
    Clicks clicks;
    if (at < level) {
      AddTo(control, L"open", ToolDefault).Set(L"Shortcut", L"F11");
      clicks[L"open"] = [=, this] { ShowDialog(at + 1, level, what, dialog->Handle()); };
    } else {
      AddTo(control, L"close", ToolDefault).Set(L"Shortcut", L"F12");
      lastControl = control;
      clicks = what.Fill(control, prefix);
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

  bool stopped = false;
  bool released = false;
  std::string loopEnd;
  std::string caseEnd;
  // The control of the case.
  Object lastControl;
  int depth = 0;
  int deepest = 0;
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
         return Join({kClick, Wait(400), ClickAt(MiddleOnSecond(second->Automation()[L"VexoItems"].Item(1)))});
       },
       loop,
       {{"MouseDown", "Click(start)", "MouseOut()", "B:MouseOver(stop)", "B:MouseDown", "B:Click(stop)",
         "B:MouseUp", "MouseUp"},
        "the loop ended by the flag"}},
      {"Start's Click loops until Stop's; Stop's shortcut pressed 400 ms in",
       [&] { startAndStop(false); },
       [&] {
         startAt();
         return Join({kClick, Wait(400), keyboard::Presses({VK_F8})});
       },
       loop,
       {{"MouseDown", "Click(start)", "Click(stop)", "MouseUp", "KeyUp(119,0)"}, "the loop ended by the flag"}},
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
  constexpr char kOneStep[] = "TopIndex 2, 1 Scroll";
  const Row rows[] = {
      OnDialog(1, StopCase(), kByTheFlag), OnDialog(1, DragCase(), kByTheFlag), OnDialog(1, ArrowCase(), kOneStep),
      OnDialog(2, StopCase(), kByTheFlag), OnDialog(2, DragCase(), kByTheFlag), OnDialog(2, ArrowCase(), kOneStep),
  };
  ExpectBurstAsSlow(rows);
}

}  // namespace vexo

#include <thread>

#include "tests/suite/input/Paced.h"

namespace vexo {
namespace {

Strokes operator+(Strokes first, const Strokes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const Strokes kClick = {{Stroke::Kind::ButtonDown, bmLeft}, {Stroke::Kind::ButtonUp, bmLeft}};

Strokes WithCtrl(int key) {
  using enum Stroke::Kind;
  return {{KeyDown, VK_CONTROL}, {KeyDown, key}, {KeyUp, key}, {KeyUp, VK_CONTROL}};
}

// What a handler's loop fetches: everything, only its form's messages, or only keys.
enum class Fetch { All, Form, Keys };

// Dispatches what the loop fetches until `done`, for at most some seconds; false when they ran out.
bool FetchUntil(Fetch fetch, HWND form, const std::function<bool()>& done, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > milliseconds) return false;
    MSG message;
    const bool keys = fetch == Fetch::Keys;
    if (PeekMessageW(&message, fetch == Fetch::Form ? form : nullptr, keys ? WM_KEYFIRST : 0,
                     keys ? WM_KEYLAST : 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
  }
  return true;
}

// The key presses that the host's own keyboard hook sees, as "S+Ctrl".
std::string hookSaw;

std::string NameOf(int key) {
  switch (key) {
    case VK_RETURN:
      return "Enter";
    case VK_CONTROL:
      return "Ctrl";
    case VK_DOWN:
      return "Down";
  }
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  return std::string(1, static_cast<char>(key));
}

LRESULT CALLBACK HostKeyboardHook(int code, WPARAM key, LPARAM flags) {
  if (code == HC_ACTION && flags >= 0) {
    const bool ctrl = key != VK_CONTROL && GetKeyState(VK_CONTROL) < 0;
    hookSaw += (hookSaw.empty() ? "" : " ") + NameOf(key) + (ctrl ? "+Ctrl" : "");
  }
  return CallNextHookEx(nullptr, code, key, flags);
}

class LineTest : public PacedTest {
 protected:
  std::string Checks(std::initializer_list<const wchar_t*> keys) const {
    std::string checks;
    for (const wchar_t* key : keys) {
      checks +=
          (checks.empty() ? "" : " ") + host::Narrow(key) + "=" + (Item(key).Bool(L"Checked") ? "1" : "0");
    }
    return checks;
  }

  // A hook of the host's own, there before the control's as a host's usually is, and so called after it.
  void HookBeforeTheControl() {
    form->Close();
    CloseControl();
    Settle();
    hookSaw.clear();
    auto hook = std::make_shared<UniqueHook>(
        SetWindowsHookExW(WH_KEYBOARD, HostKeyboardHook, nullptr, GetCurrentThreadId()));
    undo.push_back([hook] { hook->reset(); });
    SetUp();
  }
};
VEXO_BOTH_WAYS(LineTest);

// Presses, releases and clicks on the control act once each, in the order they came, each after the work
// of the one before: the burst gives what the same input gives one at a time.
TEST_P(LineTest, KeysAndClicksOnTheControlActInTheOrderTheyCame) {
  const auto selected = [&] { return Selected(); };
  std::string noted;
  const Row rows[] = {
      {"Down Down and a click on the selected item, the first Click runs DoEvents",
       [&] {
         AddMany(6, ListItemDefault);
         Select(L"i1");
         events.On("Click", Once(Runs(Loop::DoEvents)));
       },
       [&] {
         MoveTo(Item(L"i1"));
         return keyboard::Presses({VK_DOWN, VK_DOWN}) + kClick;
       },
       selected,
       {{"Click(i2)", "KeyUp(40,0)", "Click(i3)", "KeyUp(40,0)", "MouseDown", "Click(i1)", "MouseUp"}, "i1"}},
      {"Space Space on a check and a click on another, Click runs DoEvents",
       [&] {
         for (const auto* key : {L"c1", L"c2", L"c3"}) Add(key, CheckDefault);
         Select(L"c1");
         events.On("Click", Runs(Loop::DoEvents));
       },
       [&] {
         MoveTo(Item(L"c3"));
         return keyboard::Presses({VK_SPACE, VK_SPACE}) + kClick;
       },
       [&] {
         return Checks({L"c1", L"c2", L"c3"});
       },
       {{"Change(c1,Checked)", "Click(c1)", "KeyUp(32,0)", "Change(c1,Checked)", "Click(c1)", "KeyUp(32,0)",
         "MouseDown", "Change(c3,Checked)", "Click(c3)", "MouseUp"},
        "c1=0 c2=0 c3=1"}},
      {"Down Down, a click on the second list, Down, the first list's Click runs DoEvents",
       [&] {
         AddMany(5, ListItemDefault);
         AddSecondList({L"b1", L"b2", L"b3", L"b4", L"b5"});
         Select(L"i1");
         events.On("Click", Runs(Loop::DoEvents));
       },
       [&] {
         mouse::MoveTo(MiddleOnSecond(second->Automation()[L"VexoItems"].Item(L"b3")));
         return keyboard::Presses({VK_DOWN, VK_DOWN}) + kClick + keyboard::Presses({VK_DOWN});
       },
       [&] { return "A " + Selected() + ", B " + KeyOf(second->Automation()); },
       {{"Click(i2)", "KeyUp(40,0)", "Click(i3)", "KeyUp(40,0)", "B:MouseDown", "B:Click(b3)", "B:MouseUp",
         "B:Click(b4)", "B:KeyUp(40,0)"},
        "A i3, B b4"}},
      {"A click, then Down Down, the click's Click runs DoEvents",
       [&] {
         AddMany(6, ListItemDefault);
         Select(L"i1");
         events.On("Click", Once(Runs(Loop::DoEvents)));
       },
       [&] {
         MoveTo(Item(L"i3"));
         return kClick + keyboard::Presses({VK_DOWN, VK_DOWN});
       },
       selected,
       {{"MouseDown", "Click(i3)", "MouseUp", "Click(i4)", "KeyUp(40,0)", "Click(i5)", "KeyUp(40,0)"}, "i5"},
       {},
       // In a burst the Downs act inside the loop of the release's Click, and its MouseUp follows.
       Outcome{{"MouseDown", "Click(i3)", "Click(i4)", "KeyUp(40,0)", "Click(i5)", "KeyUp(40,0)", "MouseUp"},
               "i5"}},
      {"Down C F5, Click runs DoEvents and the host's F5 notes the selection",
       [&] {
         AddList({L"Apple", L"banana", L"Berry", L"Bob", L"cherry"});
         Select(L"Apple");
         noted = "nothing";
         events.On("Click", Runs(Loop::DoEvents));
         events.On("KeyDown", [&](const Event& event) {
           if (event[0].AsInt() == VK_F5) noted = Selected();
         });
       },
       Keys({VK_DOWN, 'C', VK_F5}),
       [&] { return "F5 found " + noted + "; selected " + Selected(); },
       {{"Click(banana)", "KeyUp(40,0)", "Click(cherry)", "Click(cherry)", "KeyDown(67,0)", "KeyPress(99)",
         "KeyUp(67,0)", "KeyDown(116,0)", "KeyUp(116,0)"},
        "F5 found cherry; selected cherry"}},
  };
  ExpectBurstAsSlow(rows);
}

// Keys as a user gives them from outside the thread, which is busy.
void SendKeys(const Strokes& strokes) {
  std::vector<INPUT> inputs;
  for (const Stroke& stroke : strokes) {
    const auto key = static_cast<WORD>(stroke.Code);
    const DWORD flags = (stroke.What == Stroke::Kind::KeyUp ? KEYEVENTF_KEYUP : 0) |
                        (key == VK_DOWN ? KEYEVENTF_EXTENDEDKEY : 0);
    inputs.push_back({.type = INPUT_KEYBOARD,
                      .ki = {key, static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)), flags, 0, 0}});
  }
  SendInput(inputs.size(), inputs.data(), sizeof inputs[0]);
}

// A key that the control does not take goes on at once, also while the work of one that it took runs a
// loop that waits for it, whatever that loop fetches. One at a time, the rest comes while that loop runs:
// a loop that fetches only some messages leaves the test's own timers waiting, so another thread types.
TEST_P(LineTest, ALoopInTheWorkOfAKeySeesTheKeysThatTheControlDoesNotTake) {
  constexpr DWORD kLongTask = 4000;
  std::string taskEnd;
  const UniqueHandle<HANDLE, CloseHandle> loopRuns(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  const auto give = [&](const Strokes& strokes, Pace pace) {
    if (pace == Pace::Burst) return Burst(strokes);
    ResetEvent(loopRuns.get());
    std::thread typist([&] {
      if (WaitForSingleObject(loopRuns.get(), 10'000) == WAIT_OBJECT_0)
        SendKeys({strokes.begin() + 1, strokes.end()});
    });
    OneAtATime({strokes.front()});
    typist.join();
  };
  const auto row = [&](const char* what, Fetch fetch, int key, const char* end) {
    return Row{what,
               [=, this, &taskEnd, &loopRuns] {
                 AddMany(3, ListItemDefault);
                 Select(L"i1");
                 taskEnd.clear();
                 auto seen = std::make_shared<bool>(false);
                 events.On("KeyDown", [=](const Event& event) { *seen |= event[0].AsInt() == key; });
                 events.On("Click", Once([=, this, &taskEnd, &loopRuns](const Event&) {
                             SetEvent(loopRuns.get());
                             taskEnd = FetchUntil(
                                           fetch, form->Handle(), [=] { return *seen; }, kLongTask)
                                           ? "saw the key"
                                           : "ran out";
                           }));
               },
               Keys({VK_DOWN, key}),
               [&] { return "the loop " + taskEnd + "; selected " + Selected(); },
               {{}, end},
               give};
  };
  constexpr char kSeen[] = "the loop saw the key; selected i2";
  const Row rows[] = {
      row("Down Enter, a loop of all messages", Fetch::All, VK_RETURN, kSeen),
      row("Down Enter, a loop of the form's messages", Fetch::Form, VK_RETURN, kSeen),
      row("Down Enter, a loop of keys", Fetch::Keys, VK_RETURN, kSeen),
      row("Down Space, a loop of all messages", Fetch::All, VK_SPACE, kSeen),
      row("Down Space, a loop of the form's messages", Fetch::Form, VK_SPACE, kSeen),
      row("Down Space, a loop of keys", Fetch::Keys, VK_SPACE, kSeen),
      // Y finds no item, and is the control's: it waits, and the loop never sees it.
      row("Down Y, a loop of all messages", Fetch::All, 'Y', "the loop ran out; selected i2"),
  };
  ExpectBurstAsSlow(rows);
}

// A host loop that fetches only its form's messages still sees the work of a key that the control took.
TEST_P(LineTest, AHostLoopOfItsFormsMessagesSeesTheWorkOfAKey) {
  std::string loopEnd;
  const auto give = [&](const Strokes& strokes, Pace) {
    SendKeys(strokes);
    loopEnd = FetchUntil(
                  Fetch::Form, form->Handle(), [&] { return Selected() == "i2"; }, 3000)
                  ? "saw"
                  : "ran out";
  };
  const Row rows[] = {
      {"Down, while the host fetches only its form's messages",
       [&] {
         AddMany(3, ListItemDefault);
         Select(L"i1");
         loopEnd.clear();
       },
       Keys({VK_DOWN}),
       [&] { return "the loop " + loopEnd + " the selection move; selected " + Selected(); },
       {{"Click(i2)", "KeyUp(40,0)"}, "the loop saw the selection move; selected i2"},
       give},
  };
  ExpectBurstAsSlow(rows);
}

// The host's own hook sees every key that the control does not take, in a burst as one at a time, also
// those that came while the work of one that it took ran.
TEST_P(LineTest, AHostsOwnHookSeesTheKeysThatTheControlDoesNotTake) {
  const Row rows[] = {
      {"Down F5 Enter C Ctrl+S, Click runs DoEvents",
       [&] {
         HookBeforeTheControl();
         AddList({L"Apple", L"banana", L"cherry"});
         Select(L"Apple");
         events.On("Click", Runs(Loop::DoEvents));
         hookSaw.clear();
       },
       [] {
         return keyboard::Presses({VK_DOWN, VK_F5, VK_RETURN, 'C'}) + WithCtrl('S');
       },
       [] { return "the hook saw " + hookSaw; },
       {{"Click(banana)", "KeyUp(40,0)", "KeyDown(116,0)", "KeyUp(116,0)", "KeyDown(13,0)", "KeyPress(13)",
         "KeyUp(13,0)", "Click(cherry)", "Click(cherry)", "KeyDown(67,0)", "KeyPress(99)", "KeyUp(67,0)",
         "KeyDown(17,2)", "KeyDown(83,2)", "KeyPress(19)", "KeyUp(83,2)", "KeyUp(17,0)"},
        "the hook saw F5 Enter C Ctrl S+Ctrl"},
       {},
       // Every key acts inside the loop of Down's Click, C too. Ctrl and S come while C's own Click, nested
       // in that loop, runs a loop of its own: they wait for it, and reach the form posted.
       Outcome{
           {"Click(banana)", "KeyUp(40,0)", "KeyDown(116,0)", "KeyUp(116,0)", "KeyDown(13,0)", "KeyPress(13)",
            "KeyUp(13,0)", "Click(cherry)", "Click(cherry)", "KeyDown(67,0)", "KeyPress(99)", "KeyUp(67,0)",
            "KeyDown(17,2)", "KeyDown(83,2)", "KeyPress(19)", "KeyUp(83,2)", "KeyUp(17,0)"},
           "the hook saw F5 Enter C"}},
  };
  ExpectBurstAsSlow(rows);
}

// What is typed reaches the editor once each and in order, whatever the handlers of the keys before do.
TEST_P(LineTest, TheEditorGetsWhatIsTypedOnceAndInOrder) {
  const auto units = [&] {
    std::string text;
    for (const wchar_t unit : Item(L"field").Text(L"Value")) {
      char hex[8];
      snprintf(hex, sizeof hex, "%s%04x", text.empty() ? "" : " ", unsigned(unit));
      text += hex;
    }
    return text;
  };
  const auto values = [&] { return "a " + ValueOf(L"a") + ", b " + ValueOf(L"b"); };
  bool asked = false;
  // Two fields, the first being edited; its first Change shows a message box, which Enter answers.
  const auto askOnce = [&] {
    Add(L"a", PropertyEdit);
    Add(L"b", PropertyEdit);
    Select(L"a");
    asked = false;
    events.On("Change", [&](const Event&) {
      if (!std::exchange(asked, true)) MessageBoxW(form->Handle(), L"", L"Changed", MB_OK);
    });
  };
  const Row rows[] = {
      // Left is the control's, and waits behind the work of A, whose Change runs its loop.
      {"A Left, then e acute and a character outside the plane typed as characters, Change runs DoEvents",
       [&] {
         Add(L"field", EditFlat, L"");
         Select(L"field");
         events.On("Change", Runs(Loop::DoEvents));
       },
       [] {
         using enum Stroke::Kind;
         return keyboard::Presses({'A', VK_LEFT}) +
                Strokes{{Character, 0xe9}, {Character, 0xd83d}, {Character, 0xde00}};
       },
       units,
       {{}, "00e9 d83d de00 0061"}},
      {"Lazuli typed after Ada, KeyPress drops z and runs DoEvents",
       [&] {
         events.On("BeforeEdit", [](const Event& event) { event.Set(1, 3); });
         Add(L"field", EditFlat, L"").Set(L"Value", L"Ada");
         Select(L"field");
         events.On("KeyPress", [](const Event& event) {
           if (event[0].AsInt() == 'z') event.Set(0, 0);
           RunLoop(Loop::DoEvents);
         });
       },
       [] {
         using enum Stroke::Kind;
         return Strokes{{KeyDown, VK_SHIFT}, {KeyDown, 'L'}, {KeyUp, 'L'}, {KeyUp, VK_SHIFT}} +
                keyboard::Presses({'A', 'Z', 'U', 'L', 'I'});
       },
       [&] { return ValueOf(L"field"); },
       {{"KeyDown(16,1)",       "KeyDown(76,1)", "KeyPress(76)",  "Change(field,Value)",
         "KeyUp(76,1)",         "KeyUp(16,0)",   "KeyDown(65,0)", "KeyPress(97)",
         "Change(field,Value)", "KeyUp(65,0)",   "KeyDown(90,0)", "KeyPress(122)",
         "KeyUp(90,0)",         "KeyDown(85,0)", "KeyPress(117)", "Change(field,Value)",
         "KeyUp(85,0)",         "KeyDown(76,0)", "KeyPress(108)", "Change(field,Value)",
         "KeyUp(76,0)",         "KeyDown(73,0)", "KeyPress(105)", "Change(field,Value)",
         "KeyUp(73,0)"},
        "AdaLauli"}},
      {"X Enter Down Y, the Change of a asks OK once",
       askOnce,
       Keys({'X', VK_RETURN, VK_DOWN, 'Y'}),
       values,
       // The box takes the focus, which ends the edit; the editor comes back with it.
       {{"KeyDown(88,0)", "KeyPress(120)", "Change(a,Value)", "AfterEdit(a,False)",
         "BeforeEdit(a,0,0,0,False)", "KeyUp(13,0)", "Click(b)", "AfterEdit(a,False)",
         "BeforeEdit(b,0,0,0,False)", "KeyUp(40,0)", "KeyDown(89,0)", "KeyPress(121)", "Change(b,Value)",
         "KeyUp(89,0)"},
        "a x, b y"}},
      {"X Enter Y, the Change of a asks OK once",
       [&] {
         events.On("BeforeEdit", [](const Event& event) { event.Set(1, 99); });  // the caret at the end
         askOnce();
       },
       Keys({'X', VK_RETURN, 'Y'}),
       values,
       // The editor that comes back once the box has gone has the focus, as the one that the box ended had.
       {{}, "a xy, b "}},
  };
  ExpectBurstAsSlow(rows);
}

// What a handler does to the keyboard outlasts the keys that waited behind its work.
TEST_P(LineTest, AHandlersOwnKeyboardStateOutlastsTheKeysThatWaited) {
  const auto numLock = [] { return GetKeyState(VK_NUMLOCK) & 1; };
  const auto setNumLock = [](bool on) {
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    keys[VK_NUMLOCK] = (keys[VK_NUMLOCK] & ~1) | (on ? 1 : 0);
    SetKeyboardState(keys.data());
  };
  bool before = false;
  const Row rows[] = {
      {"Down Down, the first Click runs DoEvents and toggles Num Lock",
       [&] {
         AddMany(4, ListItemDefault);
         Select(L"i1");
         before = numLock();
         undo.push_back([=] { setNumLock(before); });
         events.On("Click", Once([&](const Event&) {
                     RunLoop(Loop::DoEvents);
                     setNumLock(!numLock());
                   }));
       },
       Keys({VK_DOWN, VK_DOWN}),
       [&] {
         return std::string(numLock() != before ? "Num Lock toggled" : "Num Lock as before") + "; selected " +
                Selected();
       },
       {{"Click(i2)", "KeyUp(40,0)", "Click(i3)", "KeyUp(40,0)"}, "Num Lock toggled; selected i3"}},
  };
  ExpectBurstAsSlow(rows);
}

// A modifier stays with the key that it modifies, also when both wait behind a handler's loop: Alt+F opens
// the File menu of the menu bar, never the form's own menu.
TEST_P(LineTest, AltAndALetterWaitingBehindALoopOpenTheMenuOfTheLetter) {
  std::string formSaw;
  const auto setUp = [&] {
    ui.Set(L"Orientation", orHorizontal);
    Resize(300, 24);
    const Object file = Add(L"file", ToolMenu, L"&File");
    AddSub(file, L"new", MenuDefault, L"&New");
    AddSub(file, L"open", MenuDefault, L"&Open");
    AddSub(file, L"save", MenuDefault, L"&Save");
    const Object edit = Add(L"edit", ToolMenu, L"&Edit");
    AddSub(edit, L"cut", MenuDefault, L"Cu&t");
    AddSub(edit, L"copy", MenuDefault, L"&Copy");
    second = AddControl(L"Vexo2", Rect::At({23, 230}, 300, 40));
    events.Watch(*second.Get(), "B:");
    const Object other = second->Automation();
    other.Set(L"BorderStyle", bsNone).Set(L"CaptionStyle", csNone);
    const Object go = other[L"VexoItems"].Call(L"Add", 0, L"go", L"Go", ToolDefault);
    go.Set(L"Shortcut", L"Ctrl+G");
    second->Focus();
    Paint();
    formSaw.clear();
    form->OnMessage([&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_ENTERMENULOOP) formSaw += " a menu loop of its own";
      if (message == WM_ENTERSIZEMOVE) formSaw += " a move loop";
      if (message == WM_SYSCOMMAND) formSaw += " a system command " + std::to_string(wParam & 0xFFF0);
      return std::nullopt;
    });
    events.On("B:Click", Runs(Loop::DoEvents));
  };
  const auto altF = [] {
    using enum Stroke::Kind;
    return WithCtrl('G') + Strokes{{KeyDown, VK_MENU}, {KeyDown, 'F'}, {KeyUp, 'F'}, {KeyUp, VK_MENU}};
  };
  const auto then = [&](std::vector<int> keys) { return [=] { return altF() + keyboard::Presses(keys); }; };
  const auto state = [&] {
    return "the form saw" + (formSaw.empty() ? std::string(" nothing") : formSaw) + "; chosen " +
           testing::PrintToString(events.Only({"Click"}));
  };
  // In a burst Alt comes while the work of Ctrl+G runs, and goes on at once, past the releases of G and Ctrl:
  // only the end is the same.
  const Row rows[] = {
      {"Ctrl+G Alt+F Down Down Enter, the Click of Ctrl+G runs DoEvents",
       setUp,
       then({VK_DOWN, VK_DOWN, VK_RETURN}),
       state,
       {{}, "the form saw nothing; chosen { \"Click(open)\" }"},
       {},
       Outcome{{}, "the form saw nothing; chosen { \"Click(open)\" }"}},
      {"Ctrl+G Alt+F O, the Click of Ctrl+G runs DoEvents",
       setUp,
       then({'O'}),
       state,
       {{}, "the form saw nothing; chosen { \"Click(open)\" }"},
       {},
       Outcome{{}, "the form saw nothing; chosen { \"Click(open)\" }"}},
      {"Ctrl+G Alt+F Esc Esc, the Click of Ctrl+G runs DoEvents",
       setUp,
       then({VK_ESCAPE, VK_ESCAPE}),
       state,
       {{}, "the form saw nothing; chosen {}"},
       {},
       Outcome{{}, "the form saw nothing; chosen {}"}},
      {"Ctrl+G Alt+F Right Down Enter, the Click of Ctrl+G runs DoEvents",
       setUp,
       then({VK_RIGHT, VK_DOWN, VK_RETURN}),
       state,
       {{}, "the form saw nothing; chosen { \"Click(cut)\" }"},
       {},
       Outcome{{}, "the form saw nothing; chosen { \"Click(cut)\" }"}},
  };
  ExpectBurstAsSlow(rows);
}

// A fast drag on the size grip sizes the form, though the pointer has gone on by the time the press is
// handled. Inward: under Wine the moves and the release of a burst that leave the form go to the window
// under them, since the form takes the mouse only once the press is handled.
TEST_P(LineTest, AFastDragOnTheSizeGripSizesTheForm) {
  Rect before;
  Point grip;
  const Row rows[] = {
      {"a drag by -30, -20 from the size grip",
       [&] {
         formOptions.Frame = host::Border::Sizable;
         undo.push_back([this] { formOptions.Frame = host::FormOptions().Frame; });
         SetUp();
         grip = ShowSizeGrip();
         before = WindowRect(form->Handle());
       },
       [&] {
         using enum Stroke::Kind;
         mouse::MoveTo(grip);
         return Strokes{{ButtonDown, bmLeft}, {Move, 0, grip - Point(30, 20)}, {ButtonUp, bmLeft}};
       },
       [&] {
         const Rect after = WindowRect(form->Handle());
         return "shrank by " + std::to_string(before.Width() - after.Width()) + ", " +
                std::to_string(before.Height() - after.Height());
       },
       {{}, "shrank by 30, 20"}},
  };
  ExpectBurstAsSlow(rows);
}

}  // namespace
}  // namespace vexo

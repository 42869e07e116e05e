#include "tests/suite/Input.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>

#include "framework/Timer.h"
#include "host/MessageLoop.h"

namespace vexo {
namespace {

constexpr DWORD kPatience = 10'000;
constexpr size_t kMostMessages = 2'000;
// Each input of a burst may come with a few messages of its own.
constexpr size_t kMessagesPerInput = 8;

// There is one mouse and one keyboard, which tests work from one thread at a time.
struct Devices {
  std::deque<INPUT> Queued;
  std::set<int> HeldKeys;
  std::map<WORD, INPUT> ModifierPresses;
  std::set<ButtonMask> HeldButtons;
  DWORD LastPressTime = 0;
  bool InModalStep = false;
  // When the pause at the front of the queue is over.
  std::optional<DWORD> PauseEnd;
} devices;

// A pause travels with the input as a hardware input, which is never sent; its milliseconds are the message.
INPUT PauseOf(int milliseconds) { return {.type = INPUT_HARDWARE, .hi = {DWORD(milliseconds), 0, 0}}; }
bool IsPause(const INPUT& input) { return input.type == INPUT_HARDWARE; }

// Wine lets go of the modifiers whenever the X server tells it of a change of focus, which can come late.
// They are pressed again only for a key that goes down: a second Alt would close a menu.
void KeepModifiersDown(const INPUT& next) {
  if (next.type != INPUT_KEYBOARD) return;
  devices.ModifierPresses.erase(next.ki.wVk);
  if (next.ki.dwFlags & KEYEVENTF_KEYUP) return;
  for (auto& [key, press] : devices.ModifierPresses) {
    if (GetAsyncKeyState(key) >= 0) SendInput(1, &press, sizeof press);
  }
  if (next.ki.wVk >= VK_SHIFT && next.ki.wVk <= VK_MENU) devices.ModifierPresses[next.ki.wVk] = next;
}

// True while there is input to give, also while a pause holds it back.
bool SendNext() {
  if (devices.Queued.empty()) return false;
  INPUT input = devices.Queued.front();
  if (IsPause(input)) {
    const DWORD now = GetTickCount();
    if (!devices.PauseEnd) devices.PauseEnd = now + input.hi.uMsg;
    if (static_cast<int>(now - *devices.PauseEnd) >= 0) {
      devices.PauseEnd.reset();
      devices.Queued.pop_front();
    }
    return true;
  }
  devices.Queued.pop_front();
  KeepModifiersDown(input);
  EXPECT_EQ(SendInput(1, &input, sizeof input), 1u);
  return true;
}

// One at a time, as a user gives them; with pauses, also the timers that are due act before the next.
// When one starts a modal loop, a timer sends the rest into it.
void Deliver(const std::vector<INPUT>& inputs, bool pausing = false) {
  constexpr int kModalPause = 50;
  devices.Queued.insert(devices.Queued.end(), inputs.begin(), inputs.end());
  if (devices.InModalStep) return;
  cTimer intoModalLoop(SendNext);
  intoModalLoop.SetInterval(kModalPause);
  while (SendNext()) {
    intoModalLoop.StartTimer();
    Settle();
    if (pausing) LetTimersRun();
  }
}

INPUT MouseInput(DWORD flags, Point point = {}, DWORD data = 0, DWORD time = 0) {
  return {.type = INPUT_MOUSE, .mi = {point.x, point.y, data, flags, time, 0}};
}

INPUT Movement(Point point) {
  // The screen is 65536 steps across; this aims at the middle of the pixel.
  const auto scaled = [](int pixel, int metric) {
    return MulDiv(2 * pixel + 1, 0x8000, GetSystemMetrics(metric));
  };
  return MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE,
                    {scaled(point.x, SM_CXSCREEN), scaled(point.y, SM_CYSCREEN)});
}

// Windows tells double clicks by the times that the presses carry, so nobody has to wait.
INPUT ButtonDown(ButtonMask button, bool second = false) {
  devices.HeldButtons.insert(button);
  if (!second)
    devices.LastPressTime = std::max(GetTickCount(), devices.LastPressTime + GetDoubleClickTime() + 1);
  const DWORD flags = button == bmLeft    ? MOUSEEVENTF_LEFTDOWN
                      : button == bmRight ? MOUSEEVENTF_RIGHTDOWN
                                          : MOUSEEVENTF_MIDDLEDOWN;
  return MouseInput(flags, {}, 0, devices.LastPressTime);
}

INPUT ButtonUp(ButtonMask button) {
  devices.HeldButtons.erase(button);
  return MouseInput(button == bmLeft    ? MOUSEEVENTF_LEFTUP
                    : button == bmRight ? MOUSEEVENTF_RIGHTUP
                                        : MOUSEEVENTF_MIDDLEUP);
}

INPUT KeyInput(WORD key, WORD scanCode, DWORD flags) {
  return {.type = INPUT_KEYBOARD, .ki = {key, scanCode, flags, 0, 0}};
}

INPUT Key(int key, DWORD flags) {
  const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
  return KeyInput(key, MapVirtualKeyW(key, MAPVK_VK_TO_VSC), flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0));
}

INPUT InputOf(const Stroke& stroke) {
  const auto button = static_cast<ButtonMask>(stroke.Code);
  switch (stroke.What) {
    case Stroke::Kind::KeyDown:
      devices.HeldKeys.insert(stroke.Code);
      return Key(stroke.Code, 0);
    case Stroke::Kind::KeyUp:
      devices.HeldKeys.erase(stroke.Code);
      return Key(stroke.Code, KEYEVENTF_KEYUP);
    case Stroke::Kind::ButtonDown:
    case Stroke::Kind::SecondButtonDown:
      return ButtonDown(button, stroke.What == Stroke::Kind::SecondButtonDown);
    case Stroke::Kind::Move:
      return Movement(stroke.At);
    case Stroke::Kind::Character:
      return KeyInput(0, stroke.Code, KEYEVENTF_UNICODE);
    case Stroke::Kind::Wheel:
      return MouseInput(MOUSEEVENTF_WHEEL, {}, static_cast<DWORD>(stroke.Code * WHEEL_DELTA));
    case Stroke::Kind::Pause:
      return PauseOf(stroke.Code);
    case Stroke::Kind::ButtonUp:
      break;
  }
  return ButtonUp(button);
}

std::vector<INPUT> InputsOf(const Strokes& strokes) {
  std::vector<INPUT> inputs;
  for (const Stroke& stroke : strokes) {
    inputs.push_back(InputOf(stroke));
    if (stroke.What == Stroke::Kind::Character)
      inputs.push_back(KeyInput(0, stroke.Code, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
  }
  return inputs;
}

// Counts rather than times, for one of the messages may run a long modal loop.
void SettleWithin(size_t mostMessages) {
  if (devices.InModalStep) return;  // the messages are the modal loop's
  for (size_t count = 0; host::DispatchNextMessage(); ++count) {
    ASSERT_LT(count, mostMessages) << "The thread never becomes idle";
  }
}

// Runs the steps of RunModal, one for each tick that finds the input used up.
class ModalRun : Pinned {
 public:
  explicit ModalRun(std::vector<ModalStep> steps) : mSteps(std::move(steps)) {
    mTimer.SetInterval(USER_TIMER_MINIMUM);
    mTimer.StartTimer();
  }

  bool IsDone() const { return mNext == mSteps.size() && devices.Queued.empty(); }

 private:
  void Tick() try {
    const ScopedValue inStep(devices.InModalStep, true);
    if (SendNext()) return;
    if (mNext < mSteps.size() && (!mSteps[mNext].When || mSteps[mNext].When())) {
      mLastProgress = GetTickCount();
      if (const auto& step = mSteps[mNext++]; step.Do) step.Do();
    } else if (GetTickCount() - mLastProgress > kPatience) {
      GiveUp(IsDone() ? "The modal loop outlasted its steps" : "A step's condition never held");
    }
  } catch (const std::exception& failure) {
    GiveUp(failure.what());
  }

  void GiveUp(const char* reason) {
    ADD_FAILURE() << reason << " (steps begun: " << mNext << ")";
    mNext = mSteps.size();
    mLastProgress = GetTickCount();
    EndMenu();
  }

  std::vector<ModalStep> mSteps;
  size_t mNext = 0;
  DWORD mLastProgress = GetTickCount();
  cTimer mTimer{[this] { Tick(); }};
};

}  // namespace

void Settle() { SettleWithin(kMostMessages); }

bool WaitUntil(const std::function<bool()>& condition) {
  const bool held = host::RunUntil(condition, kPatience);
  Settle();
  return held;
}

// Counts the ticks of a timer of its own, so that a slow machine gives the others no fewer turns.
void LetTimersRun() {
  constexpr int kTicks = 6;
  int ticks = 0;
  cTimer timer([&] { ++ticks; });
  timer.SetInterval(USER_TIMER_MINIMUM);
  timer.StartTimer();
  EXPECT_TRUE(WaitUntil([&] { return ticks >= kTicks; }));
}

void OneAtATime(const Strokes& strokes) { Deliver(InputsOf(strokes), true); }

void Burst(const Strokes& strokes) {
  std::vector<std::vector<INPUT>> parts(1);
  std::vector<int> pauses;
  for (const INPUT& input : InputsOf(strokes)) {
    if (!IsPause(input)) {
      parts.back().push_back(input);
      continue;
    }
    pauses.push_back(input.hi.uMsg);
    parts.emplace_back();
  }
  const auto send = [](std::vector<INPUT>& part) {
    if (!part.empty()) {
      EXPECT_EQ(SendInput(part.size(), part.data(), sizeof part[0]), part.size());
    }
  };
  send(parts.front());
  // The rest comes inside whatever loop runs once each pause is over.
  size_t next = 1;
  cTimer later;
  const auto wait = [&] {
    if (next == parts.size()) return;
    later.SetInterval(pauses[next - 1]);
    later.StartTimer();
  };
  later.SetTime([&] {
    later.StopTimer();
    send(parts[next++]);
    wait();
  });
  wait();
  const size_t most = kMostMessages + kMessagesPerInput * strokes.size();
  SettleWithin(most);
  EXPECT_TRUE(host::RunUntil([&] { return next == parts.size(); }, kPatience));
  SettleWithin(most);
}

namespace mouse {

void MoveTo(Point point) { Deliver({Movement(point)}); }
void MoveAway() { MoveTo({GetSystemMetrics(SM_CXSCREEN) - 2, 1}); }
void Press(ButtonMask button) { Deliver({ButtonDown(button)}); }
void Release(ButtonMask button) { Deliver({ButtonUp(button)}); }
void Click(Point point, ButtonMask button) {
  Deliver({Movement(point), ButtonDown(button), ButtonUp(button)});
}

void Tap(Point point) {
  MoveTo(point);
  Burst({{Stroke::Kind::ButtonDown, bmLeft}, {Stroke::Kind::ButtonUp, bmLeft}});
}

void DoubleClick(Point point, ButtonMask button) {
  Deliver(
      {Movement(point), ButtonDown(button), ButtonUp(button), ButtonDown(button, true), ButtonUp(button)});
}

Strokes DoubleClickStrokes() {
  return {{Stroke::Kind::ButtonDown, bmLeft},
          {Stroke::Kind::ButtonUp, bmLeft},
          {Stroke::Kind::SecondButtonDown, bmLeft},
          {Stroke::Kind::ButtonUp, bmLeft}};
}

void Wheel(int notches) { Deliver({MouseInput(MOUSEEVENTF_WHEEL, {}, notches * WHEEL_DELTA)}); }

}  // namespace mouse

namespace keyboard {

void Hold(int key) {
  devices.HeldKeys.insert(key);
  Deliver({Key(key, 0)});
}

void Release(int key) {
  devices.HeldKeys.erase(key);
  Deliver({Key(key, KEYEVENTF_KEYUP)});
}

void Press(int key, int shift) {
  constexpr std::pair<ShiftMask, int> kModifiers[] = {
      {shShift, VK_SHIFT}, {shAlt, VK_MENU}, {shCtrl, VK_CONTROL}};
  std::vector<INPUT> inputs{Key(key, 0), Key(key, KEYEVENTF_KEYUP)};
  for (const auto& [mask, modifier] : kModifiers) {
    if (!(shift & mask)) continue;
    inputs.insert(inputs.begin(), Key(modifier, 0));
    inputs.push_back(Key(modifier, KEYEVENTF_KEYUP));
  }
  Deliver(inputs);
}

void Type(std::wstring_view text) {
  for (const wchar_t character : text) {
    if (const SHORT keys = VkKeyScanW(character); character <= L'~' && keys != -1) {
      Press(LOBYTE(keys), HIBYTE(keys));
    } else {
      Deliver({KeyInput(0, character, KEYEVENTF_UNICODE),
               KeyInput(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
    }
  }
}

Strokes Presses(const std::vector<int>& keys) {
  Strokes strokes;
  for (const int key : keys) {
    strokes.push_back({Stroke::Kind::KeyDown, key});
    strokes.push_back({Stroke::Kind::KeyUp, key});
  }
  return strokes;
}

void Burst(std::initializer_list<int> keys) { vexo::Burst(Presses(keys)); }

}  // namespace keyboard

void ReleaseInput() {
  while (!devices.HeldButtons.empty()) mouse::Release(*devices.HeldButtons.begin());
  while (!devices.HeldKeys.empty()) keyboard::Release(*devices.HeldKeys.begin());
}

void RunModal(const std::function<void()>& start, std::vector<ModalStep> steps) {
  const ModalRun run(std::move(steps));
  start();
  host::RunUntil([&] { return run.IsDone(); });
  Settle();
}

}  // namespace vexo

#include "input/InputLine.h"

#include "framework/Error.h"
#include "input/ModuleState.h"

namespace vexo::modAPI {
namespace {

constexpr int kRightShiftScanCode = 0x36;

UINT LineMessage() {
  static const UINT message = RegisterWindowMessageW(L"WM_KYT_INPUT_LINE");
  return message;
}

}  // namespace

Modifiers Modifiers::Now(int parts) {
  std::array<BYTE, 256> keys{};
  GetKeyboardState(keys.data());
  Modifiers state;
  state.mParts = parts;
  for (size_t index = 0; index < kKeys.size(); ++index) state.mStates[index] = keys[kKeys[index]];
  return state;
}

void Modifiers::Set(BYTE key, bool down) {
  for (size_t index = 0; index < kKeys.size(); ++index) {
    if (kKeys[index] == key) mStates[index] = down ? mStates[index] | 0x80 : mStates[index] & ~0x80;
  }
}

void Modifiers::Apply(WPARAM key, LPARAM flags, bool press) {
  const bool extended = flags & (1 << 24);
  if (key == VK_SHIFT) {
    Set(VK_SHIFT, press);
    Set(((flags >> 16) & 0xFF) == kRightShiftScanCode ? VK_RSHIFT : VK_LSHIFT, press);
  } else if (key == VK_CONTROL) {
    Set(VK_CONTROL, press);
    Set(extended ? VK_RCONTROL : VK_LCONTROL, press);
  } else if (key == VK_MENU) {
    Set(VK_MENU, press);
    Set(extended ? VK_RMENU : VK_LMENU, press);
  }
}

Modifiers Modifiers::WithButtons(WPARAM flags) const {
  Modifiers state = *this;
  state.mParts |= kButtons;
  state.Set(VK_LBUTTON, flags & MK_LBUTTON);
  state.Set(VK_RBUTTON, flags & MK_RBUTTON);
  state.Set(VK_MBUTTON, flags & MK_MBUTTON);
  return state;
}

void Modifiers::MakeCurrent() const {
  std::array<BYTE, 256> keys{};
  GetKeyboardState(keys.data());
  for (size_t index = 0; index < kKeys.size(); ++index) {
    if (Covers(kKeys[index])) keys[kKeys[index]] = mStates[index];
  }
  SetKeyboardState(keys.data());
}

InputLine::Work::Work(InputLine& line) : mLine(line), mOuter(!line.mWorking) { line.mWorking = true; }

InputLine::Work::~Work() {
  if (!mOuter) return;
  mLine.mWorking = false;
  mLine.Continue(mHops);
}

Modifiers& InputLine::Model() {
  if (!mModel) mModel = Modifiers::Now();
  return *mModel;
}

void InputLine::NoteKey(WPARAM key, LPARAM flags, bool press) {
  if (Busy()) Model().Apply(key, flags, press);
}

void InputLine::Queue(std::function<void()> work, bool counts) {
  mTurns.push_back({std::move(work), Model(), counts});
  mCounting += counts;
}

void InputLine::QueueFirst(std::function<void()> work) {
  mTurns.push_front({std::move(work), Model()});
  ++mCounting;
}

bool InputLine::Defers(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool whileWorking) {
  if (mInTurn == Message{window, message, wParam, lParam}) return false;
  if (!Waits() && !(whileWorking && mWorking)) return false;
  const bool mouse = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
  mTurns.push_back({[=, this] { SendAgain(window, message, wParam, lParam); },
                    mouse ? Model().WithButtons(wParam) : Model()});
  ++mCounting;
  return true;
}

LRESULT InputLine::SendInTurn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const ScopedValue inTurn(mInTurn, Message{window, message, wParam, lParam});
  return SendMessageW(window, message, wParam, lParam);
}

// A key for a window that has gone since goes to the one that has the focus now, as it would have after a
// pause.
void InputLine::SendAgain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsWindow(window)) {
    SendInTurn(window, message, wParam, lParam);
  } else if (const HWND focus = GetFocus(); focus && message >= WM_KEYFIRST && message <= WM_KEYLAST) {
    if (PostMessageW(focus, message, wParam, lParam)) AwaitHandedOn(focus, message != WM_KEYUP);
  }
}

void InputLine::AwaitHandedOn(HWND target, bool press) {
  mHandedOn = target;
  mHandingOnPress = press;
  Await(kAfterTranslation);
}

std::optional<LRESULT> InputLine::HandleMessage(HWND window, UINT message, WPARAM serial, LPARAM hops) {
  if (message != LineMessage()) return std::nullopt;
  if (hops > 0 && Post(window, serial, hops - 1)) return 0;
  // Each mark is posted twice, and the first to come back counts.
  if (mAwaited == serial) {
    mAwaited.reset();
    mHandedOn = nullptr;
    mHandingOnPress = false;
    GoOn();
  }
  return 0;
}

void InputLine::LetGo() {
  mLetGo = true;
  if (!Busy()) AfterWork();
}

void InputLine::Continue(LPARAM hops) {
  if (mWorking || mAwaited) return;
  if (!mTurns.empty()) return Await(hops);
  AfterWork();
}

void InputLine::GoOn() {
  while (!mWorking && !mAwaited && !mTurns.empty()) {
    const Turn turn = std::move(mTurns.front());
    mTurns.pop_front();
    mCounting -= turn.Counts;
    const ScopedValue working(mWorking, true);
    // After a pause, each would find the controls painted, and laid out, as the input before it left them.
    PaintControls();
    // A click is worked with the buttons of its moment, and leaves them as the input since has made them.
    const auto buttons =
        turn.State.HasButtons() ? std::optional(Modifiers::Now(Modifiers::kButtons)) : std::nullopt;
    turn.State.MakeCurrent();
    mStateTaken = true;
    Quietly(turn.Work);
    if (buttons) buttons->MakeCurrent();
  }
  AfterWork();
}

// Once nothing waits, the modifiers are as the keys that came have left them.
void InputLine::AfterWork() {
  if (Busy()) return;
  if (mModel && std::exchange(mStateTaken, false)) mModel->MakeCurrent();
  mModel.reset();
  // Its message may be the one being handled.
  if (std::exchange(mLetGo, false)) mWindow.reset();
}

// The line goes on when the mark comes back, `hops` times posted. It goes both to a window of its own, which
// no container's end can take away, and to the first container, for a host loop that fetches only the
// messages of its form.
void InputLine::Await(LPARAM hops) {
  if (!mWindow) {
    mWindow.emplace(Window::Style{L"VexoUI Keys", 0}, HWND_MESSAGE, Rect{},
                    [this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                      return HandleMessage(window, message, wParam, lParam);
                    });
  }
  const WPARAM serial = ++mLastSerial;
  const std::vector<HWND> containers = Containers();
  const bool posted = Post(mWindow->Handle(), serial, hops);
  const bool toForm = !containers.empty() && Post(containers.front(), serial, hops);
  if (posted || toForm) {
    mAwaited = serial;
  } else {
    GoOn();  // better now than never
  }
}

bool InputLine::Post(HWND window, WPARAM serial, LPARAM hops) {
  return window && PostMessageW(window, LineMessage(), serial, hops);
}

InputLine& Line() { return PerThread<InputLine>(); }

}  // namespace vexo::modAPI

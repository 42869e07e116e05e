#include "input/InputLine.h"

#include <memory>

#include "framework/Error.h"
#include "framework/WindowHelpers.h"
#include "input/ModuleState.h"
#include "input/Selection.h"

namespace vexo::modAPI {
namespace {

constexpr int kRightShiftScanCode = 0x36;

UINT LineMessage() {
  static const UINT message = RegisterWindowMessageW(L"WM_KYT_INPUT_LINE");
  return message;
}

struct Message {
  HWND Window;
  UINT Id;
  WPARAM WParam;
  LPARAM LParam;
  friend bool operator==(const Message&, const Message&) = default;
};

HWND FormOfWindow(HWND window) {
  const HWND form = window ? GetAncestor(window, GA_ROOT) : nullptr;
  return form ? form : window;
}

// What the lines of a thread share: the keyboard, and the window that their marks come back to.
struct Lines : Pinned {
  std::vector<std::shared_ptr<InputLine>> All;
  WPARAM LastSerial = 0;
  // The modifiers as of the last key that came, while any line is busy.
  std::optional<Modifiers> Model;
  bool StateTaken = false;
  WaitingLocks Locks;
  std::optional<Message> InTurn;
  bool LetGo = false;
  std::optional<Window> MarkWindow;

  bool Busy() const {
    return std::ranges::any_of(All, [](const auto& line) { return !line->Idle(); });
  }

  // Once nothing waits, the modifiers are as the keys that came have left them.
  void Settle() {
    if (Busy()) return;
    if (Model && std::exchange(StateTaken, false)) Model->MakeCurrent();
    Model.reset();
    // Its message may be the one being handled.
    if (std::exchange(LetGo, false)) MarkWindow.reset();
  }

  HWND MarkWindowHandle() {
    if (!MarkWindow) {
      MarkWindow.emplace(Window::Style{L"VexoUI Keys", 0}, HWND_MESSAGE, Rect{},
                         [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                           return HandleLineMessage(window, message, wParam, lParam);
                         });
    }
    return MarkWindow->Handle();
  }
};

Lines& TheLines() { return PerThread<Lines>(); }

Modifiers& Model() {
  Lines& lines = TheLines();
  if (!lines.Model) lines.Model = Modifiers::Now();
  return *lines.Model;
}

bool Post(HWND window, WPARAM serial, LPARAM hops) {
  return window && PostMessageW(window, LineMessage(), serial, hops);
}

}  // namespace

// A nested input starts with no click suppressed and no shortcut marked by the input that it interrupted,
// and gives them back after.
struct InputLine::Work::Aside : Pinned {
  explicit Aside(HWND form) {
    for (const ComPtr<Control>& control : ControlsWithin(form)) {
      Saved.emplace_back(control, control->selection.PutAside());
    }
  }
  ~Aside() {
    for (const auto& [control, state] : Saved) control->selection.GiveBack(state);
  }

  std::vector<std::pair<ComPtr<Control>, Selection::InputState>> Saved;
};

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

void WaitingLocks::Held(WPARAM key) {
  for (size_t index = 0; index < kLocks.size(); ++index) mWaiting[index] += key == kLocks[index];
}

WaitingLocks::Turn::Turn(WaitingLocks& locks, WPARAM key) {
  for (size_t index = 0; index < kLocks.size(); ++index) {
    int& waiting = locks.mWaiting[index];
    if (key == kLocks[index] && waiting > 0) --waiting;
    mTakenBack[index] = waiting % 2;
  }
  Flip();
}

void WaitingLocks::Turn::Flip() const {
  if (std::ranges::none_of(mTakenBack, std::identity{})) return;
  std::array<BYTE, 256> keys{};
  GetKeyboardState(keys.data());
  for (size_t index = 0; index < kLocks.size(); ++index) keys[kLocks[index]] ^= mTakenBack[index];
  SetKeyboardState(keys.data());
}

InputLine::Work::Work(InputLine& line) : mLine(line.shared_from_this()) {
  ++line.mDepth;
  if (line.mDepth > 1) mAside = std::make_unique<Aside>(line.mForm);
  // What waits may act inside a loop of this work's handlers.
  line.Continue();
}

InputLine::Work::~Work() {
  mAside.reset();
  --mLine->mDepth;
  mLine->Continue(mHops);
}

InputLine::BeforeAction::BeforeAction(InputLine& line) : mLine(line.shared_from_this()) {
  ++line.mBeforeAction;
}

InputLine::BeforeAction::~BeforeAction() {
  --mLine->mBeforeAction;
  mLine->Continue();
}

void InputLine::Queue(std::function<void()> work, bool key, WPARAM keyCode) {
  mTurns.push_back({std::move(work), Model(), key, keyCode, false});
  if (keyCode) TheLines().Locks.Held(keyCode);
  Continue();
}

bool InputLine::Defers(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool controlsInput) {
  if (TheLines().InTurn == Message{window, message, wParam, lParam}) return false;
  const bool key = message >= WM_KEYFIRST && message <= WM_KEYLAST;
  // The messages of a key that the line handed on are that key's turn, which nothing before it holds up
  // but the work and the events that would hold up any key.
  const bool handedOn = key && IsHandedOnTo(window);
  const bool holds = handedOn ? Deep() || mBeforeAction > 0 : controlsInput ? Holds(key) : Waits();
  if (!holds) return false;
  const bool mouse = message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
  // What a key handed on brings, its characters, belongs to its turn, before what came after the key.
  const auto at =
      handedOn ? std::ranges::find_if(mTurns, [](const Turn& turn) { return !turn.HandedOn; }) : mTurns.end();
  mTurns.insert(at, {[=, this] { SendAgain(window, message, wParam, lParam); },
                     mouse ? Model().WithButtons(wParam) : Model(), key, 0, handedOn});
  Continue();
  return true;
}

// A key for a window that has gone since goes to the one that has the focus now, as it would have after a
// pause.
void InputLine::SendAgain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsWindow(window)) {
    SendInTurn(window, message, wParam, lParam);
  } else if (const HWND focus = GetFocus(); focus && message >= WM_KEYFIRST && message <= WM_KEYLAST) {
    if (PostMessageW(focus, message, wParam, lParam)) AwaitHandedOn(focus);
  }
}

void InputLine::AwaitHandedOn(HWND target) {
  mHandedOn = target;
  Await(kAfterTranslation);
}

void InputLine::MarkCameBack() {
  mAwaited.reset();
  mHandedOn = nullptr;
  if (MayGoOn()) GoOn();
  TheLines().Settle();
}

bool InputLine::MayGoOn() const {
  return !mTurns.empty() && !mHandedOn && !Deep() && !(mTurns.front().Key && mBeforeAction > 0);
}

// A mark is in flight whenever the next turn may be taken: the first loop to fetch it takes the turn there,
// which may be a loop of a handler that runs now.
void InputLine::Continue(LPARAM hops) {
  if (MayGoOn() && (hops > 0 || !mAwaited)) Await(hops);
  if (!mDepth) TheLines().Settle();
}

void InputLine::GoOn() {
  Turn turn = std::move(mTurns.front());
  mTurns.pop_front();
  const Work work(*this);
  {
    // After a pause, it would find the controls painted, and laid out, as the input before it left them.
    // No key may overtake it meanwhile.
    const BeforeAction painting(*this);
    PaintControls(mForm);
  }
  // A click is worked with the buttons of its moment, and leaves them as the input since has made them.
  const auto buttons =
      turn.State.HasButtons() ? std::optional(Modifiers::Now(Modifiers::kButtons)) : std::nullopt;
  turn.State.MakeCurrent();
  TheLines().StateTaken = true;
  {
    const WaitingLocks::Turn locks(TheLines().Locks, turn.KeyCode);
    Quietly(turn.Work);
  }
  if (buttons) buttons->MakeCurrent();
}

// The line goes on when the mark comes back, `hops` times posted. It goes both to a window of the thread's
// own, which no container's end can take away, and to the form's first container, for a host loop that
// fetches only the messages of its form.
void InputLine::Await(LPARAM hops) {
  Lines& lines = TheLines();
  const WPARAM serial = ++lines.LastSerial;
  const std::vector<HWND> containers = Containers();
  const auto container =
      std::ranges::find_if(containers, [&](HWND window) { return FormOfWindow(window) == mForm; });
  const bool posted = Post(lines.MarkWindowHandle(), serial, hops);
  const bool toForm = container != containers.end() && Post(*container, serial, hops);
  mAwaited = serial;
  if (!posted && !toForm) MarkCameBack();  // better now than never
}

InputLine& LineOf(HWND window) {
  const HWND form = FormOfWindow(window);
  Lines& lines = TheLines();
  for (const auto& line : lines.All) {
    if (line->Form() == form) return *line;
  }
  // A line that is worked on outlasts its form, held by that work.
  std::erase_if(lines.All, [](const auto& line) { return line->Idle() && !IsWindow(line->Form()); });
  return *lines.All.emplace_back(std::make_shared<InputLine>(form));
}

InputLine& KeyLine() {
  const HWND foreground = GetForegroundWindow();
  return LineOf(foreground ? foreground : GetActiveWindow());
}

void NoteKey(WPARAM key, LPARAM flags, bool press) {
  if (TheLines().Busy()) Model().Apply(key, flags, press);
}

std::optional<LRESULT> HandleLineMessage(HWND window, UINT message, WPARAM serial, LPARAM hops) {
  if (message != LineMessage()) return std::nullopt;
  if (hops > 0 && Post(window, serial, hops - 1)) return 0;
  // Each mark is posted twice, and the first to come back counts.
  const auto& lines = TheLines().All;
  const auto line = std::ranges::find_if(lines, [&](const auto& each) { return each->Awaits(serial); });
  if (line == lines.end()) return 0;
  const std::shared_ptr<InputLine> held = *line;
  held->MarkCameBack();
  return 0;
}

void LetLinesGo() {
  // What waits still goes on, and finds its controls gone.
  TheLines().LetGo = true;
  TheLines().Settle();
}

LRESULT SendInTurn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const ScopedValue inTurn(TheLines().InTurn, Message{window, message, wParam, lParam});
  return SendMessageW(window, message, wParam, lParam);
}

}  // namespace vexo::modAPI

// The controls' own input, one line a form: the keys they take, the clicks and wheel turns on them and their
// editor's keys and characters. What comes while a handler of the form's controls runs a loop acts inside
// that loop, one input at a time. What comes while such a nested input is worked, or, for keys, while an
// event runs that comes before its input's action, waits, and then acts in the order it came.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>

#include "framework/Window.h"

namespace vexo::modAPI {

// The modifiers as they were when an input came, to be worked with later; and, for a click, the buttons.
class Modifiers {
 public:
  enum Parts { kModifierKeys = 1, kButtons = 2 };

  static Modifiers Now(int parts = kModifierKeys);

  // A key that has come since.
  void Apply(WPARAM key, LPARAM flags, bool press);
  // With the buttons of a mouse message, from its MK_ flags.
  Modifiers WithButtons(WPARAM flags) const;
  bool HasButtons() const { return mParts & kButtons; }

  // Only these keys are set: whatever else a handler set stays.
  void MakeCurrent() const;

 private:
  static constexpr std::array<BYTE, 12> kKeys = {VK_SHIFT,  VK_CONTROL,  VK_MENU,     VK_LSHIFT,
                                                 VK_RSHIFT, VK_LCONTROL, VK_RCONTROL, VK_LMENU,
                                                 VK_RMENU,  VK_LBUTTON,  VK_RBUTTON,  VK_MBUTTON};

  static bool IsButton(BYTE key) { return key == VK_LBUTTON || key == VK_RBUTTON || key == VK_MBUTTON; }
  bool Covers(BYTE key) const { return mParts & (IsButton(key) ? kButtons : kModifierKeys); }
  void Set(BYTE key, bool down);

  std::array<BYTE, kKeys.size()> mStates{};
  int mParts = kModifierKeys;
};

// The lock keys pressed while input waited. The system toggles a lock as its press comes, so what waited
// before that press would see the toggle too early: each turn is worked with the toggles of the presses
// still waiting behind it taken back, and then given again, so that a handler's own keyboard state stays.
class WaitingLocks {
 public:
  void Held(WPARAM key);

  // While it lives, the turn of an input runs; `key` is its key, or 0.
  class Turn : Pinned {
   public:
    Turn(WaitingLocks& locks, WPARAM key);
    ~Turn() { Flip(); }

   private:
    void Flip() const;
    std::array<bool, 3> mTakenBack{};
  };

 private:
  static constexpr std::array<BYTE, 3> kLocks = {VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};

  std::array<int, kLocks.size()> mWaiting{};
};

class InputLine : Pinned, public std::enable_shared_from_this<InputLine> {
 public:
  explicit InputLine(HWND form) : mForm(form) {}
  HWND Form() const { return mForm; }

  // Input waits behind input that waits, or behind a key that the line handed on until it has come back.
  bool Waits() const { return !mTurns.empty() || mHandedOn; }
  // Whether input that came now would wait: behind what waits, behind the work of a nested input or, for a
  // key, behind an event that comes before its input's action.
  bool Holds(bool key) const { return Waits() || Deep() || (key && mBeforeAction > 0); }
  // Anything waits, or is worked.
  bool Busy() const { return mDepth > 0 || Waits(); }

  // The work of an input that acts now. What comes during it acts inside a handler's loop, if the input is
  // the first of the form's to be worked, and waits otherwise.
  class Work : Pinned {
   public:
    explicit Work(InputLine& line);
    ~Work();
    // Its input goes on to the host once the work has ended, and what waits behind it follows only after
    // that input's characters.
    void InputGoesOn() { mHops = kAfterTranslation; }

   private:
    struct Aside;
    // A form's line outlasts the work of its input, even when the form has gone.
    std::shared_ptr<InputLine> mLine;
    LPARAM mHops = 0;
    // What the input that this one interrupted keeps for itself.
    std::unique_ptr<Aside> mAside;
  };

  // While it lives, an event runs that comes before its input acts, and keys for the controls wait.
  class BeforeAction : Pinned {
   public:
    explicit BeforeAction(InputLine& line);
    ~BeforeAction();

   private:
    std::shared_ptr<InputLine> mLine;
  };

  // `work` is done in its turn, with the modifiers of now; a `key` waits while an event before an action
  // runs. `keyCode` is a press's.
  void Queue(std::function<void()> work, bool key, WPARAM keyCode = 0);

  // A message of the controls' input that came while such input holds: it waits, and is sent again in its
  // turn. Other messages for the controls' windows wait only behind input that waits. True when it waits.
  // The messages of a key that the line handed on wait only for work and events that hold any key.
  bool Defers(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool controlsInput);

  // A key handed on to `target` in its turn: the line goes on once its characters have come, and until then
  // the key messages for `target` are that key's.
  void AwaitHandedOn(HWND target);
  bool IsHandedOnTo(HWND window) const { return mHandedOn == window; }

  // Its mark has come back: the next turn, if it may.
  void MarkCameBack();
  bool Awaits(WPARAM serial) const { return mAwaited == serial; }
  bool Idle() const { return !Busy() && !mAwaited && !mBeforeAction; }

 private:
  // A key handed on is translated, and its characters posted, once it is fetched.
  static constexpr LPARAM kAfterTranslation = 1;
  // The first input is worked, and one more inside a loop of its handlers.
  static constexpr int kDeepest = 2;

  struct Turn {
    std::function<void()> Work;
    Modifiers State;
    bool Key;
    WPARAM KeyCode;
    // A message that a key handed on brought.
    bool HandedOn;
  };

  bool Deep() const { return mDepth >= kDeepest; }
  bool MayGoOn() const;
  void Continue(LPARAM hops = 0);
  void GoOn();
  void Await(LPARAM hops);
  void SendAgain(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND mForm;
  std::deque<Turn> mTurns;
  int mDepth = 0;
  int mBeforeAction = 0;
  std::optional<WPARAM> mAwaited;
  HWND mHandedOn = nullptr;
};

// The line of the form that holds `window`.
InputLine& LineOf(HWND window);
// The line of the form in the foreground, where the keys go.
InputLine& KeyLine();
// Keeps track of the modifiers while any line is busy, so that what waits is worked with its own.
void NoteKey(WPARAM key, LPARAM flags, bool press);
// The messages that say that what came before has been dispatched.
std::optional<LRESULT> HandleLineMessage(HWND window, UINT message, WPARAM serial, LPARAM hops);
// Once no control is attached: what waits still goes on, and then nothing is kept.
void LetLinesGo();

// A message of the controls' input sent by their own work: it never waits.
LRESULT SendInTurn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vexo::modAPI

// The controls' own input on a thread, as one line: the keys they take, the clicks on them and their editor's
// keys and characters. Each is worked once the work of the one before has ended, never inside it, so what
// comes while one is worked, or while others wait, waits its turn.
#pragma once

#include <array>
#include <deque>
#include <functional>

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

class InputLine : Pinned {
 public:
  // Input that does something waits its turn, or a press that the line handed on has not yet come back. What
  // comes then waits behind it; a release that waits is passed by.
  bool Waits() const { return mCounting > 0 || mHandingOnPress; }
  // The work of an input runs.
  bool Working() const { return mWorking; }
  // Anything at all waits, or is worked.
  bool Busy() const { return mWorking || mAwaited || !mTurns.empty(); }

  // The work of an input that runs now: what comes meanwhile waits until it has ended.
  class Work : Pinned {
   public:
    explicit Work(InputLine& line);
    ~Work();
    // Its input goes on to the host once the work has ended, and what waits behind it follows only after
    // that input's characters.
    void InputGoesOn() { mHops = kAfterTranslation; }

   private:
    InputLine& mLine;
    bool mOuter;
    LPARAM mHops = 0;
  };

  // Keeps track of the modifiers while anything is busy, so that what waits is worked with its own.
  void NoteKey(WPARAM key, LPARAM flags, bool press);

  // `work` is done in its turn, with the modifiers of now. What comes later passes by one that `counts` not.
  void Queue(std::function<void()> work, bool counts = true);
  // Before everything that waits, as the rest of the input being worked.
  void QueueFirst(std::function<void()> work);

  // A message of the controls' input that came out of its turn: it waits, and is sent again in its turn,
  // when anything waits or, with `whileWorking`, while the work of another input runs. True when it waits.
  bool Defers(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool whileWorking);
  // A message of the controls' input sent by their own work: it never waits.
  LRESULT SendInTurn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // A key handed on to `target` in its turn: the line goes on once its characters have come, and until then
  // the key messages for `target` are that key's.
  void AwaitHandedOn(HWND target, bool press);
  bool IsHandedOnTo(HWND window) const { return mAwaited && mHandedOn == window; }

  // The messages that say that what came before has been dispatched.
  std::optional<LRESULT> HandleMessage(HWND window, UINT message, WPARAM serial, LPARAM hops);

  // Once no control is attached: what waits still goes on, and then nothing is kept.
  void LetGo();

 private:
  // A key handed on is translated, and its characters posted, once it is fetched.
  static constexpr LPARAM kAfterTranslation = 1;

  struct Turn {
    std::function<void()> Work;
    Modifiers State;
    bool Counts = true;
  };

  struct Message {
    HWND Window;
    UINT Id;
    WPARAM WParam;
    LPARAM LParam;
    friend bool operator==(const Message&, const Message&) = default;
  };

  // The modifiers as of the last key that came, from now on until nothing is busy.
  Modifiers& Model();
  void SendAgain(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Continue(LPARAM hops = 0);
  void GoOn();
  void AfterWork();
  void Await(LPARAM hops);
  bool Post(HWND window, WPARAM serial, LPARAM hops);

  std::deque<Turn> mTurns;
  bool mWorking = false;
  std::optional<WPARAM> mAwaited;
  WPARAM mLastSerial = 0;
  HWND mHandedOn = nullptr;
  bool mHandingOnPress = false;
  int mCounting = 0;
  std::optional<Message> mInTurn;
  // The modifiers as of the last key that came, while anything is busy.
  std::optional<Modifiers> mModel;
  bool mStateTaken = false;
  bool mLetGo = false;
  std::optional<Window> mWindow;
};

InputLine& Line();

// The controls' own work sends these messages, which never wait.
inline LRESULT SendInTurn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Line().SendInTurn(window, message, wParam, lParam);
}

}  // namespace vexo::modAPI

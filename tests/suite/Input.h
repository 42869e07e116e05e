// Real input, and waiting for what it does. Each call returns when the thread has handled the input and
// painted. Points are on the screen.
#pragma once

#include "framework/WindowHelpers.h"

namespace vexo {

// Dispatches messages until none is waiting. The test fails if that never happens.
void Settle();
// Dispatches messages until the condition holds; false when it has not within some seconds.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
// Dispatches messages while short timers get their turn, to show that something does not happen.
void LetTimersRun();

// A key or button that goes down or up, a character typed, a move of the pointer or a turn of the wheel:
// input that a test can give one at a time and then all at once, to compare. It becomes real input only
// when it is given, so that it can be given twice. A pause holds back what follows it, either way, as a
// user who waits before going on.
struct Stroke {
  enum class Kind { KeyDown, KeyUp, ButtonDown, SecondButtonDown, ButtonUp, Character, Move, Wheel, Pause };
  Kind What;
  // The key, the ButtonMask, the UTF-16 unit of a Character, which goes down and up with no key, the
  // notches of the wheel (positive is away from the user), or the milliseconds of a pause.
  int Code = 0;
  // Where a Move goes, on the screen.
  Point At = {};
};
using Strokes = std::vector<Stroke>;

// Each once the one before has been handled and short timers have had their turn, as from a user slower
// than the thread. When one starts a modal loop, a timer sends the rest into it.
void OneAtATime(const Strokes& strokes);
// In one call of SendInput, as input waits that comes while the thread is busy; then handled. What
// follows a pause comes in a call of its own, from a timer, once the pause is over.
void Burst(const Strokes& strokes);

namespace mouse {

void MoveTo(Point point);
// To a corner of the screen where no form is.
void MoveAway();
// A press is never taken for the second of a double click.
void Press(ButtonMask button = bmLeft);
void Release(ButtonMask button = bmLeft);
void Click(Point point, ButtonMask button = bmLeft);
// A click whose press and release come in one call, so that no paint comes between them.
void Tap(Point point);
void DoubleClick(Point point, ButtonMask button = bmLeft);
// Two presses and releases of the left button that make a double click where the pointer is.
Strokes DoubleClickStrokes();
// Positive is away from the user.
void Wheel(int notches);

}  // namespace mouse

namespace keyboard {

void Hold(int key);
void Release(int key);
// Down and up, with the keys of a ShiftMask held meanwhile.
void Press(int key, int shift = 0);
// With real keys where the layout has them.
void Type(std::wstring_view text);
// Each key down and up.
Strokes Presses(const std::vector<int>& keys);
// Those in one burst.
void Burst(std::initializer_list<int> keys);

}  // namespace keyboard

// Lets go of every key and button that a test has left down.
void ReleaseInput();

struct ModalStep {
  // Empty for at once.
  std::function<bool()> When;
  std::function<void()> Do = {};
};

// Calls `start`, which enters a menu or another modal loop, now or a little later. The steps run from a
// timer inside that loop, each once its condition holds and the input of the one before was handled:
// input given in a step is only queued. The last step must end the loop. The test fails, and a menu
// is ended, when that or a condition takes too long.
//   RunModal([&] { Click(file); }, {{IsMenuOpen, [] { keyboard::Press(VK_ESCAPE); }}});
void RunModal(const std::function<void()>& start, std::vector<ModalStep> steps);

}  // namespace vexo

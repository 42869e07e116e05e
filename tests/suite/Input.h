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

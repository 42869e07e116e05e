// Which controls take a press, and their work with it. A press is judged without anything happening, so the
// question can be put when the press comes or, once it has waited, when its turn comes.
#pragma once

#include <functional>

#include "input/Keyboard.h"

namespace vexo::modAPI {

// What the controls that took a press do with it.
class KeyWork {
 public:
  // The control is held, and looked at again: it may have gone by then.
  void Add(const ComPtr<Control>& control, std::function<Claim(Control&)> step);
  // False when the press goes on to the host all the same.
  bool Do() const;

 private:
  std::vector<std::function<Claim()>> mSteps;
};

struct KeyClaim {
  KeyWork Work;
  // The work comes before the press would reach the host, which it may then do.
  bool ActsFirst = false;
};

// Whether the keys go to a form of the controls, or to a list or menu of theirs. Not to a window that a
// handler opened.
bool KeysAreForControls();

// What the plain keys of the form go to is painted, as after a pause, and a press that it lost is ended
// before any press, the controls' or not.
void PrepareForKey(HWND form, bool press);

// The one question: which controls of the form take the press, and how. Nothing when no control does.
std::optional<KeyClaim> JudgePress(int keyCode, HWND form);

// The status panels of the lock keys learn of every press.
void NotifyLockKey(int keyCode);

}  // namespace vexo::modAPI

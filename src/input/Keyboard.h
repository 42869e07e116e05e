// Keys: the thread's hook, which finds the control for a key, and what a control does with one.
#pragma once

#include "input/Control.h"

namespace vexo {

// `shift` holds ShiftMask bits. True when the key was used.
bool HandleKey(Control& control, int keyCode, int shift);

// The owner of a drop-down list sends its keys to the list's window, where they arrive like this.
void HandleForwardedKey(Control& list, WPARAM keyCode, LPARAM modifiers);
LPARAM ForwardedModifiers(int shift);

namespace modAPI {

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags);

}  // namespace modAPI
}  // namespace vexo

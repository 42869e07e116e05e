// Keys: the thread's hook, which finds the control for a key, and what a control does with one.
#pragma once

#include "input/Control.h"

namespace vexo {

// The keyboard hook runs while its key still waits in the queue, and any loop that it ran would get the
// key again. So a key passes twice: the hook only asks whether a control takes it, and swallows it then,
// and the control works it once the hook has returned. What a key does that goes on to the host happens
// when it is asked, so that it comes before the key reaches the host.
enum class KeyPass { Ask, Act };

// The arrows, the page keys, Home and End.
constexpr bool MovesCaret(int keyCode) { return keyCode >= VK_PRIOR && keyCode <= VK_DOWN; }

// `shift` holds ShiftMask bits. True when the key is the control's.
bool HandleKey(Control& control, int keyCode, int shift, KeyPass pass);
// Whether the key comes to the control at all, before anybody knows what the control will do with it.
// Nothing happens meanwhile.
bool ReachesControl(Control& control, int keyCode, int shift);

// The owner of a drop-down list sends its keys to the list's window, where they arrive like this.
void HandleForwardedKey(Control& list, WPARAM keyCode, LPARAM modifiers);
LPARAM ForwardedModifiers(int shift);

namespace modAPI {

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags);
// Once no control is attached: the keys held back go on to their windows, and then nothing is kept.
void LetKeysGo();
// Said by a control, as it acts on a press in hand, that the press goes on to the host all the same.
void KeyGoesOn();

}  // namespace modAPI
}  // namespace vexo

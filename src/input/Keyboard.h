// Keys: the thread's hook, which finds the control for a key, and what a control does with one.
#pragma once

#include "input/Control.h"

namespace vexo {

// A key passes a control twice. The question comes first and nothing happens while it is put, so that it
// can be put at any moment: when the key comes, or when its turn comes behind input that waited. The control
// works the key once its turn has come.
enum class KeyPass { Ask, Act };

// What a control does with a key.
enum class Claim {
  None,       // nothing: the key goes on to the host
  Takes,      // it works the key, which goes no further
  ActsFirst,  // it works the key first, and the key may then go on to the host as well
};

constexpr Claim ClaimIf(bool takes) { return takes ? Claim::Takes : Claim::None; }

// The arrows, the page keys, Home and End.
constexpr bool MovesCaret(int keyCode) { return keyCode >= VK_PRIOR && keyCode <= VK_DOWN; }

// `shift` holds ShiftMask bits. Asked, the control says what it would do; acting, it answers Takes, or
// None when the key goes on to the host all the same.
Claim HandleKey(Control& control, int keyCode, int shift, KeyPass pass);

// Any key first ends a press whose release the control never saw.
void EndLostPress(Control& control);

// The owner of a drop-down list sends its keys to the list's window, where they arrive like this.
void HandleForwardedKey(Control& list, WPARAM keyCode, LPARAM modifiers);
LPARAM ForwardedModifiers(int shift);

namespace modAPI {

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM flags);
// Once no control is attached: the keys held back go on to their windows, and then nothing is kept.
void LetKeysGo();

}  // namespace modAPI
}  // namespace vexo

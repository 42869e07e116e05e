// The keys that move the selection, and those that work the selected item.
#pragma once

#include "input/Keyboard.h"

namespace vexo {

// `shift` holds ShiftMask bits.
Claim HandleNavigationKey(Control& control, int keyCode, int shift, KeyPass pass);

}  // namespace vexo

// Watches the pointer over one container window at a time, and posts that window WM_MOUSEHOVER when the
// pointer rests and WM_MOUSELEAVE when it has gone. Windows' own tracking would take the caption tip
// and the editor for outside, and may be in use by the container.
#pragma once

#include "framework/Platform.h"

namespace vexo::modAPI {

// For every mouse message of the window. After any but the hover itself, a rest counts again.
void StartHoverPoll(HWND container, UINT message);
// Does nothing when the poll has moved on to another window.
void StopHoverPoll(HWND container);

}  // namespace vexo::modAPI

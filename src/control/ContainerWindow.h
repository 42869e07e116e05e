// What the controls do with the messages of a window that they lie on, or that lies above theirs.
#pragma once

#include "framework/Platform.h"

namespace vexo::modAPI {

// Nothing for a message that goes on to the window's own procedure.
std::optional<LRESULT> ContainerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// After a control has left: the end of a menu loop would go unheard on a window that has none now.
void ForgetUnwatchedMenuLoop();

}  // namespace vexo::modAPI

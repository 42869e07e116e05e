// The message loop of a thread with forms. It gives them their Tab key.
#pragma once

#include "framework/Platform.h"

namespace vexo::host {

// False when no message was waiting.
bool DispatchNextMessage();

// Runs until `done` answers true; false when the time ran out first. With a time limit, `done` is
// also asked while no messages come.
bool RunUntil(const std::function<bool()>& done, DWORD milliseconds = INFINITE);

}  // namespace vexo::host

// The message loops that a host's event handler runs while input comes in. Each ends by itself.
#pragma once

#include "framework/Platform.h"

namespace vexo::hostile {

enum class Only { Anything, TheForm, Keys };

struct Loop {
  Only Messages = Only::Anything;
  // Through the host's loop, which gives the form its keys, or a plain Translate and Dispatch.
  bool Hosted = true;
  // As DoEvents, it ends once the queue is empty; otherwise it waits for more until the time is up.
  bool Waits = false;
  DWORD Time = 0;
};

// Dispatches what the loop takes from the queue, until the loop ends or `done` answers true.
void RunLoop(const Loop& loop, HWND form, const std::function<bool()>& done);

// A message box, which keys that come later end, or EndBoxes.
void ShowBox(HWND owner, UINT buttons);
// Ends every dialog box of the thread: also those that keys open from a box's window menu, such as the
// system's About box, which nothing else would end.
void EndBoxes();

}  // namespace vexo::hostile

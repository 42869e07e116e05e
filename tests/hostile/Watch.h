// Ends a run that crashes or hangs, and says how to repeat it.
#pragma once

#include "framework/Platform.h"

namespace vexo::hostile {

void StartWatching();
// A run that starts from this seed does first what comes now.
void BeginRound(unsigned seed);
// What is being done. Also the sign of life.
void Note(std::wstring_view action);

}  // namespace vexo::hostile

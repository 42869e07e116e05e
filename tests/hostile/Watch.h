// Ends a run that crashes, hangs or leaks, and says how to repeat it and where it stood.
#pragma once

#include "framework/Platform.h"

namespace vexo::hostile {

constexpr wchar_t kServer[] = L"KytVexoUI.ocx";
constexpr wchar_t kDriver[] = L"hostile.exe";

// Looks closely at a thread that has shown no sign of life for the patience time.
void StartWatching(DWORD patience = 60'000);
// A run that starts from this seed does first what comes now. The last round must have left no object.
void BeginRound(unsigned seed);
// What is being done. Also the sign of life.
void Note(std::wstring_view action);

}  // namespace vexo::hostile

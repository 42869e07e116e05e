// Maltreats the control, then checks that it has left nothing behind:
//   hostile STEPS TEMPLATES SEED

#include <cstdio>

#include "host/Form.h"
#include "host/MessageLoop.h"
#include "tests/hostile/Caller.h"
#include "tests/hostile/Drivers.h"
#include "tests/hostile/Watch.h"
#include "tests/suite/Resources.h"

namespace vexo::hostile {
namespace {

// Longer than the interval of any timer of the control.
constexpr DWORD kQuietTime = 1500;
constexpr int kWarmUpSteps = 1000;
// What the system may still add to its caches. A leak grows with the run, and soon passes it.
constexpr int kLateCachedObjects = 24;

bool Expect(bool holds, const char* otherwise) {
  if (!holds) std::printf("FAILED: %s\n", otherwise);
  return holds;
}

bool TimerStillRuns() {
  MSG message;
  for (const DWORD start = GetTickCount(); GetTickCount() - start < kQuietTime; Sleep(10)) {
    if (PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) return true;
  }
  return false;
}

// The system unloads a server when its DllCanUnloadNow says yes.
bool Unload() {
  while (host::DispatchNextMessage()) continue;
  CoFreeUnusedLibrariesEx(0, 0);
  return !GetModuleHandleW(kServer);
}

// Hooks cannot be listed, but one that an unloaded server has left crashes when it is called.
void ProvokeHooks() {
  Note(L"a hook that was left behind");
  const auto form = Make<host::Form>();
  const auto edit = form->AddNative(L"EDIT", L"Text", {0, 0, 80, 20});
  form->Show();
  edit->Focus();
  keybd_event('A', 0, 0, 0);
  keybd_event('A', 0, KEYEVENTF_KEYUP, 0);
  host::RunUntil([&] { return !edit->Text().empty(); }, kQuietTime);
  MSG message{};
  CallMsgFilterW(&message, MSGF_MENU);
}

// The system makes brushes, contexts, cursors and menu glyphs on first use, and keeps them.
void FillSystemCaches(unsigned seed) {
  std::printf("Warming up with ");
  for (int color = 0; color <= COLOR_MENUBAR; ++color) GetSysColorBrush(color);
  const std::array<WindowDC, 80> contexts;
  DriveAtRandom(kWarmUpSteps, ~seed);
  Unload();
}

bool Run(int steps, int templates, unsigned seed) {
  FillSystemCaches(seed);
  const int objects = LiveGdiObjects(), windows = LiveWindows();
  DriveAtRandom(steps, seed);
  LoadDamagedTemplates(templates, seed);
  Note(L"the last checks");
  const bool released =
      Expect(!TimerStillRuns(), "a timer still runs") && Expect(Unload(), "the server stays loaded");
  if (released) ProvokeHooks();
  const int objectsLeft = LiveGdiObjects() - objects, windowsLeft = LiveWindows() - windows;
  std::printf("Left behind: %d GDI objects, %d windows\n", objectsLeft, windowsLeft);
  return released && Expect(objectsLeft <= kLateCachedObjects && windowsLeft <= 0, "not all was given back");
}

}  // namespace
}  // namespace vexo::hostile

int main(int argc, char** argv) {
  if (argc != 4) return EXIT_FAILURE;
  OleInitialize(nullptr);
  vexo::hostile::StartWatching();
  const bool passed = vexo::hostile::Run(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]));
  OleUninitialize();
  if (passed) std::printf("PASSED\n");
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

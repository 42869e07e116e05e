#include "tests/hostile/Watch.h"

#include <atomic>
#include <cstdio>

namespace vexo::hostile {
namespace {

constexpr DWORD kPatience = 60'000;

unsigned gSeed = 0;
std::array<wchar_t, 40> gAction;
std::atomic<bool> gAlive = true;

void Stop(const char* why) {
  std::printf("%s with seed %u, in %ls\n", why, gSeed, gAction.data());
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 2);
}

// Before any handler: the system swallows what happens in some of its callbacks.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if ((record.ExceptionCode & 0xF0000000) != ERROR_SEVERITY_ERROR) return EXCEPTION_CONTINUE_SEARCH;
  std::printf("Exception %lX at %p, called from", record.ExceptionCode, record.ExceptionAddress);
  std::array<void*, 40> callers;
  const size_t count = CaptureStackBackTrace(0, callers.size(), callers.data(), nullptr);
  for (const void* caller : std::span(callers).first(count)) std::printf(" %p", caller);
  std::printf("\nThe control is at %p\n", GetModuleHandleW(L"KytVexoUI.ocx"));
  Stop("Crashed");
  return EXCEPTION_CONTINUE_SEARCH;
}

void CALLBACK CheckPulse(void*, BOOLEAN) {
  if (!gAlive.exchange(false)) Stop("Hung");
}

}  // namespace

void StartWatching() {
  AddVectoredExceptionHandler(TRUE, OnException);
  HANDLE timer = nullptr;
  CreateTimerQueueTimer(&timer, nullptr, CheckPulse, nullptr, kPatience, kPatience, 0);
}

void BeginRound(unsigned seed) { gSeed = seed; }

void Note(std::wstring_view action) {
  gAction[action.copy(gAction.data(), gAction.size() - 1)] = 0;
  gAlive = true;
}

}  // namespace vexo::hostile

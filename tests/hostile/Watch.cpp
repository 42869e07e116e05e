#include "tests/hostile/Watch.h"

#include <atomic>
#include <cstdio>

namespace vexo::hostile {
namespace {

constexpr DWORD kPatience = 60'000;
constexpr int kDeepestFrame = 80;

unsigned gSeed = 0;
std::array<wchar_t, 40> gAction;
std::atomic<bool> gAlive = true;

// The chain of frames, for addr2line.
void Stop(const char* why, const CONTEXT& context) {
  std::printf("%s with seed %u, in %ls, at %lx", why, gSeed, gAction.data(), context.Eip);
  std::array<DWORD, 2> frame{context.Ebp};
  for (int depth = 0; depth < kDeepestFrame; ++depth) {
    if (!ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<void*>(frame[0]), &frame, sizeof frame,
                           nullptr))
      break;
    std::printf(" %lx", frame[1]);
  }
  std::printf("\nThe control is at %p\n", GetModuleHandleW(kServer));
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 2);
}

// Before any handler: the system swallows what happens in some of its callbacks.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  if ((code & 0xF0000000) == ERROR_SEVERITY_ERROR) Stop("Crashed", *exception->ContextRecord);
  return EXCEPTION_CONTINUE_SEARCH;
}

void CALLBACK CheckPulse(void* thread, BOOLEAN) {
  if (gAlive.exchange(false)) return;
  CONTEXT context{};
  context.ContextFlags = CONTEXT_CONTROL;
  SuspendThread(thread);
  GetThreadContext(thread, &context);
  Stop("Hung", context);
}

}  // namespace

void StartWatching() {
  AddVectoredExceptionHandler(TRUE, OnException);
  HANDLE timer = nullptr;
  const HANDLE thread = OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId());
  CreateTimerQueueTimer(&timer, nullptr, CheckPulse, thread, kPatience, kPatience, 0);
}

void BeginRound(unsigned seed) {
  const HMODULE server = GetModuleHandleW(kServer);
  if (server && std::bit_cast<HRESULT(WINAPI*)()>(GetProcAddress(server, "DllCanUnloadNow"))() != S_OK) {
    Stop("Leaked", {});
  }
  gSeed = seed;
}

void Note(std::wstring_view action) {
  gAction[action.copy(gAction.data(), gAction.size() - 1)] = 0;
  gAlive = true;
}

}  // namespace vexo::hostile

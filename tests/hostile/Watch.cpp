#include "tests/hostile/Watch.h"

#include <atomic>
#include <cstdio>

#include "host/MessageLoop.h"

namespace vexo::hostile {
namespace {

constexpr int kActionsKept = 8;
constexpr int kMostLeftOver = 2000;
constexpr int kSamples = 5;
// Deep enough to pass the frames of the system, short of frames long gone.
constexpr DWORD kScanBytes = 64 * 1024;
// The hung thread may hold a lock that listing its windows needs.
constexpr DWORD kListingTime = 5000;

unsigned gSeed = 0;
std::array<std::array<wchar_t, 40>, kActionsKept> gActions{};
std::atomic<unsigned> gNotes = 0;
std::atomic<DWORD> gLastNote = GetTickCount();
HANDLE gThread = nullptr;
DWORD gThreadId = 0;
DWORD gPatience = 0;

// Never a plain dereference: a bad address fails the read rather than the process.
template <class T>
bool Read(DWORD address, T& value) {
  return ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<const void*>(address), &value, sizeof value,
                           nullptr);
}

// The action that the given count of notes ended with.
const wchar_t* ActionAt(unsigned notes) { return gActions[(notes + kActionsKept - 1) % kActionsKept].data(); }

// Where a module's code was loaded. addr2line takes offsets into it with -j .text.
struct Code {
  const wchar_t* Module;
  DWORD Start = 0, End = 0;
};

Code CodeOf(const wchar_t* module) {
  const auto base = reinterpret_cast<const BYTE*>(GetModuleHandleW(module));
  if (!base) return {module};
  const auto headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
      base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const std::span sections(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections);
  for (const IMAGE_SECTION_HEADER& section : sections) {
    if (std::string_view(reinterpret_cast<const char*>(section.Name)) != ".text") continue;
    const DWORD start = std::bit_cast<DWORD>(base) + section.VirtualAddress;
    return {module, start, start + section.Misc.VirtualSize};
  }
  return {module};
}

// A return address follows a call: E8 with four bytes, or FF /2 in two to seven bytes.
bool FollowsCall(DWORD address) {
  std::array<BYTE, 7> before;
  if (!Read(address - before.size(), before)) return false;
  if (before[2] == 0xE8) return true;
  for (const size_t length : {2, 3, 4, 6, 7}) {
    if (before[7 - length] == 0xFF && (before[8 - length] & 0x38) == 0x10) return true;
  }
  return false;
}

// The frames of the system keep no chain, but what returns into our code still lies on the stack.
void ScanStack(const CONTEXT& context) {
  const std::array codes = {CodeOf(kServer), CodeOf(kDriver)};
  const auto place = [&](DWORD address, bool returned) {
    for (const Code& code : codes) {
      if (address < code.Start || address >= code.End || (returned && !FollowsCall(address))) continue;
      std::printf("  %ls .text+0x%lx\n", code.Module, address - code.Start);
      return true;
    }
    return false;
  };
  std::printf("Where it stopped, then the return addresses on the stack from %lx:\n", context.Esp);
  place(context.Eip, false);
  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(reinterpret_cast<const void*>(context.Esp), &region, sizeof region);
  const DWORD end =
      std::min(context.Esp + kScanBytes, std::bit_cast<DWORD>(region.BaseAddress) + region.RegionSize);
  DWORD word, last = 0;
  for (DWORD at = context.Esp; at < end && Read(at, word); at += sizeof word) {
    // A function that realigns the stack keeps a copy of where it returns to.
    if (word != last && place(word, true)) last = word;
  }
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM child) {
  std::array<wchar_t, 64> name{}, text{};
  GetClassNameW(window, name.data(), name.size());
  InternalGetWindowText(window, text.data(), text.size());
  RECT place{};
  GetWindowRect(window, &place);
  std::printf("  %s%p: %ls \"%ls\", style %08lx, at %ld,%ld %ld,%ld\n", child ? "  " : "", window,
              name.data(), text.data(), GetWindowLongW(window, GWL_STYLE), place.left, place.top, place.right,
              place.bottom);
  if (!child) EnumChildWindows(window, PrintWindow, true);
  return TRUE;
}

DWORD WINAPI ListWindows(void* thread) {
  std::printf("Windows of the thread, on the screen:\n");
  EnumThreadWindows(std::bit_cast<DWORD>(thread), PrintWindow, false);
  return 0;
}

[[noreturn]] void Stop(const char* why, const CONTEXT* context = nullptr, DWORD thread = 0,
                       const char* detail = "") {
  std::printf("%s with seed %u, in %ls, at %lx\n%s", why, gSeed, ActionAt(gNotes), context ? context->Eip : 0,
              detail);
  std::printf("The last actions, the latest last:");
  for (unsigned i = 0; i < kActionsKept; ++i) {
    const wchar_t* action = gActions[(gNotes + i) % kActionsKept].data();
    if (*action) std::printf(" %ls;", action);
  }
  std::printf("\n");
  if (context) {
    ScanStack(*context);
    std::fflush(stdout);
    const HANDLE lister = CreateThread(nullptr, 0, ListWindows, std::bit_cast<void*>(thread), 0, nullptr);
    if (WaitForSingleObject(lister, kListingTime) != WAIT_OBJECT_0) std::printf("  (no answer)\n");
  }
  std::fflush(stdout);
  TerminateProcess(GetCurrentProcess(), 2);
  std::abort();
}

// Before any handler: the system swallows what happens in some of its callbacks.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
  const DWORD code = exception->ExceptionRecord->ExceptionCode;
  if ((code & 0xF0000000) == ERROR_SEVERITY_ERROR)
    Stop("Crashed", exception->ContextRecord, GetCurrentThreadId());
  return EXCEPTION_CONTINUE_SEARCH;
}

CONTEXT Suspend() {
  SuspendThread(gThread);
  CONTEXT context{};
  context.ContextFlags = CONTEXT_CONTROL;
  GetThreadContext(gThread, &context);
  return context;
}

// False when the thread has ended.
bool Pause(DWORD time) { return WaitForSingleObject(gThread, time) == WAIT_TIMEOUT; }

// A slow step ends within a further while; a hung one stays where it is.
DWORD WINAPI Watch(void*) {
  while (Pause(gPatience / 4)) {
    const unsigned seen = gNotes;
    if (GetTickCount() - gLastNote < gPatience) continue;
    std::string samples = "Where it stood meanwhile:";
    for (int i = 0; i < kSamples && gNotes == seen; ++i) {
      if (!Pause(gPatience / 2 / kSamples)) return 0;
      const CONTEXT context = Suspend();
      ResumeThread(gThread);
      std::array<char, 24> sample;
      std::snprintf(sample.data(), sample.size(), " %lx/%lx", context.Eip, context.Esp);
      samples += sample.data();
    }
    if (gNotes == seen) {
      const CONTEXT context = Suspend();
      Stop("Hung", &context, gThreadId, (samples + " (Eip/Esp)\n").c_str());
    }
    std::printf("Slow, and going on: %ls took more than %lu s\n", ActionAt(seen), gPatience / 1000);
  }
  return 0;
}

}  // namespace

void StartWatching(DWORD patience) {
  AddVectoredExceptionHandler(TRUE, OnException);
  gPatience = patience;
  gLastNote = GetTickCount();
  gThreadId = GetCurrentThreadId();
  gThread = OpenThread(THREAD_ALL_ACCESS, FALSE, gThreadId);
  CloseHandle(CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr));
}

void BeginRound(unsigned seed) {
  // What the last round left in the queue is handled first: such a message still holds the server. A Paint
  // handler that repaints keeps the queue from ever running dry.
  for (int i = 0; i < kMostLeftOver && host::DispatchNextMessage(); ++i) continue;
  const HMODULE server = GetModuleHandleW(kServer);
  if (server && std::bit_cast<HRESULT(WINAPI*)()>(GetProcAddress(server, "DllCanUnloadNow"))() != S_OK) {
    Stop("Leaked");
  }
  gSeed = seed;
}

void Note(std::wstring_view action) {
  auto& slot = gActions[gNotes % kActionsKept];
  slot[action.copy(slot.data(), slot.size() - 1)] = 0;
  gLastNote = GetTickCount();
  ++gNotes;
}

}  // namespace vexo::hostile

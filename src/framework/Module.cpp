#include "framework/Module.h"

#include <atomic>
#include <map>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace vexo {
namespace {

using ThreadSlots = std::map<const void*, std::shared_ptr<void>>;

std::atomic<long> lockCount;
std::atomic<ITypeLib*> typeLibrary;

DWORD ThreadIndex() {
  static const DWORD index = TlsAlloc();
  return index;
}

ThreadSlots* SlotsOfThread() { return static_cast<ThreadSlots*>(TlsGetValue(ThreadIndex())); }

}  // namespace

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }

std::wstring ModulePath() {
  std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
  return path.substr(0, GetModuleFileNameW(ModuleInstance(), path.data(), path.size()));
}

ITypeLib* ModuleTypeLibrary() {
  ITypeLib* loaded = nullptr;
  if (!typeLibrary && SUCCEEDED(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, &loaded))) {
    ITypeLib* none = nullptr;
    if (!typeLibrary.compare_exchange_strong(none, loaded)) loaded->Release();
  }
  return typeLibrary;
}

std::wstring GetResString(int id) {
  if (id < 0 || id > 0xFFFF) return {};
  const wchar_t* text = L"";
  const int length = LoadStringW(ModuleInstance(), id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 ? std::wstring(text, length) : std::wstring();
}

void ModuleLock::Take() { ++lockCount; }
void ModuleLock::Drop() { --lockCount; }
bool ModuleLock::IsHeld() { return lockCount > 0; }

std::shared_ptr<void>& ThreadSlot(const void* type) {
  if (!SlotsOfThread()) TlsSetValue(ThreadIndex(), new ThreadSlots);
  return (*SlotsOfThread())[type];
}

void EndThread() {
  // One record's destructor may still ask for another, so each leaves the table before it ends.
  const std::unique_ptr<ThreadSlots> slots(SlotsOfThread());
  while (slots && !slots->empty()) slots->extract(slots->begin());
  TlsSetValue(ThreadIndex(), nullptr);
}

void EndModule() {
  EndThread();
  TlsFree(ThreadIndex());
  if (ITypeLib* library = typeLibrary.exchange(nullptr)) library->Release();
}

}  // namespace vexo

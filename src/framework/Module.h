// The module that this code is linked into: its handle, its resources, what keeps it loaded, and
// the state that it has for each thread.
#pragma once

#include "framework/Platform.h"

namespace vexo {

HINSTANCE ModuleInstance();
std::wstring ModulePath();

// The type library in the module's resources; null when there is none.
ITypeLib* ModuleTypeLibrary();

// Empty when the string table has no such entry.
std::wstring GetResString(int id);

// Keeps the module loaded. Every object, hook, subclass, window and timer holds one.
class ModuleLock : Pinned {
 public:
  ModuleLock() { Take(); }
  ~ModuleLock() { Drop(); }

  static void Take();
  static void Drop();
  static bool IsHeld();
};

// The storage behind PerThread; `type` is any address that is unique to the type.
std::shared_ptr<void>& ThreadSlot(const void* type);

// The calling thread's own T, made on first use. MinGW's thread_local cannot destroy objects in a DLL.
template <class T>
T& PerThread() {
  static char type;
  std::shared_ptr<void>& slot = ThreadSlot(&type);
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

// For DllMain: frees what the module holds for the calling thread, and what it holds for the process.
void EndThread();
void EndModule();

}  // namespace vexo

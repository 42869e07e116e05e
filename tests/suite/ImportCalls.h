// Counts the calls that this program makes to a system function, through its entry in the import table.
#pragma once

#include "framework/Platform.h"

namespace vexo {

template <auto& Import, class Function = std::remove_reference_t<decltype(Import)>>
class ImportCalls;

// The linker names the entry of Name, whose arguments take N bytes, __imp__Name@N.
template <auto& Import, class Result, class... Arguments>
class ImportCalls<Import, Result(WINAPI*)(Arguments...)> : Pinned {
 public:
  ImportCalls() {
    sReal = std::exchange(Import, &Counted);
    sCount = 0;
  }
  ~ImportCalls() { Import = sReal; }

  int Count() const { return sCount; }

 private:
  static Result WINAPI Counted(Arguments... arguments) {
    ++sCount;
    return sReal(arguments...);
  }

  static inline Result(WINAPI* sReal)(Arguments...) = nullptr;
  static inline int sCount = 0;
};

}  // namespace vexo

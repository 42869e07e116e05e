// The bracket round every event and every paint: a fault in there ends the process without a dialog.
#pragma once

#include "framework/Platform.h"

namespace vexo {

namespace modAPI {

inline LONG WINAPI ExceptionFilterProc(EXCEPTION_POINTERS*) { return EXCEPTION_EXECUTE_HANDLER; }

}  // namespace modAPI

class ExceptionFilterBracket : Pinned {
 public:
  ExceptionFilterBracket() : mPrevious(SetUnhandledExceptionFilter(modAPI::ExceptionFilterProc)) {}
  ~ExceptionFilterBracket() { SetUnhandledExceptionFilter(mPrevious); }

 private:
  LPTOP_LEVEL_EXCEPTION_FILTER mPrevious;
};

}  // namespace vexo

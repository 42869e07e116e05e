// Run-time errors: the one exception type, and the two places where exceptions stop.
#pragma once

#include "framework/Platform.h"

namespace vexo {

// The standard error numbers of automation hosts.
enum ErrorNumber {
  errInvalidCall = 5,
  errOverflow = 6,
  errOutOfMemory = 7,
  errSubscript = 9,
  errTypeMismatch = 13,
  errOutOfStack = 28,
  errInternal = 51,
  errNoObject = 91,
  errInvalidUseOfNull = 94,
  errInvalidValue = 380,
  errReadOnly = 383,
  errDuplicateKey = 457,
  errInvalidPicture = 481,
};

std::wstring StandardErrorText(int number);

constexpr HRESULT ResultOfError(int number) {
  return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number & 0xFFFF);
}

struct Error {
  explicit Error(int number) : Error(number, StandardErrorText(number)) {}
  Error(int number, std::wstring description) : Number(number), Description(std::move(description)) {}

  int Number;
  std::wstring Description;
};

// The name in the source and the help file of this module's errors. Each server defines it.
extern const wchar_t kProductName[];

// Turns the exception being handled into the thread's IErrorInfo and a failure code.
HRESULT ReportCurrentException() noexcept;

// The body of a COM method. It returns nothing or an HRESULT, and may throw.
template <class Body>
HRESULT ComResult(Body&& body) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return S_OK;
    } else {
      return body();
    }
  } catch (...) {
    return ReportCurrentException();
  }
}

// A step whose failure nobody is told of, and the body of every callback from Windows.
// False when it failed.
template <class Body>
bool Quietly(Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace vexo

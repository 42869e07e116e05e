// The files that tests read, and those that they make.
#pragma once

#include "framework/Platform.h"

namespace vexo {

// A file in tests/fixtures.
std::wstring FixturePath(const std::wstring& name);

// An empty folder, removed with all that is in it.
class TempFolder : Pinned {
 public:
  TempFolder();
  ~TempFolder();

  std::wstring Path(const std::wstring& name) const { return mPath + L"\\" + name; }
  int FileCount() const;

 private:
  std::wstring mPath;
};

}  // namespace vexo

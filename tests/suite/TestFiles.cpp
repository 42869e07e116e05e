/*
 * Finds the fixtures and gives each TempFolder a directory of its own under the system's temporary
 * folder.
 */
#include "tests/suite/TestFiles.h"

#include <filesystem>

namespace vexo {

namespace fs = std::filesystem;

std::wstring FixturePath(const std::wstring& name) {
  return (fs::path(FIXTURES_FOLDER) / name).make_preferred();
}

TempFolder::TempFolder() {
  static int made = 0;
  mPath = fs::temp_directory_path() /
          (L"vexo-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made));
  // Process ids are reused, so a folder of this name may remain from an earlier run.
  fs::remove_all(mPath);
  fs::create_directory(mPath);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code does not throw on failure, as a destructor must not.
  fs::remove_all(mPath, ignored);
}

int TempFolder::FileCount() const { return std::distance(fs::directory_iterator(mPath), {}); }

}  // namespace vexo

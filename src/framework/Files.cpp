#include "framework/Files.h"

#include "framework/Error.h"
#include "framework/Handles.h"

namespace vexo {
namespace {

using UniqueFile = UniqueHandle<HANDLE, CloseHandle>;

UniqueFile Open(const std::wstring& path, DWORD access, DWORD sharing, DWORD disposition) {
  const HANDLE file =
      CreateFileW(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool WriteThrough(const UniqueFile& file, std::span<const uint8_t> bytes) {
  DWORD written = 0;
  return WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size() &&
         FlushFileBuffers(file.get());
}

bool IsReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

bool NamesOneFile(std::wstring_view path) { return path.find(L'\0') == path.npos; }

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path) {
  if (!NamesOneFile(path)) return std::nullopt;
  const UniqueFile file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size) || size.HighPart != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  DWORD read = 0;
  if (!Quietly([&] { bytes.resize(size.LowPart); }) ||
      !ReadFile(file.get(), bytes.data(), bytes.size(), &read, nullptr) || read != bytes.size()) {
    return std::nullopt;
  }
  return bytes;
}

bool ReplaceWholeFile(const std::wstring& path, std::span<const uint8_t> bytes) {
  // Not every system refuses to move a file over a read-only one.
  if (!NamesOneFile(path) || IsReadOnly(path)) return false;
  const std::wstring folder = path.substr(0, path.find_last_of(L"\\/:") + 1);
  for (DWORD number = GetCurrentThreadId();; ++number) {
    const std::wstring draft = folder + L"~" + std::to_wstring(number) + L".tmp";
    UniqueFile file = Open(draft, GENERIC_WRITE, 0, CREATE_NEW);
    if (!file && GetLastError() == ERROR_FILE_EXISTS) continue;
    if (!file) return false;
    const bool written = WriteThrough(file, bytes);
    file.reset();
    const bool replaced = written && MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!replaced) DeleteFileW(draft.c_str());
    return replaced;
  }
}

}  // namespace vexo

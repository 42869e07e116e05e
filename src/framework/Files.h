// Whole files as bytes.
#pragma once

#include "framework/Platform.h"

namespace vexo {

// False for a name that holds a NUL, which the platform would cut short to another file's.
bool NamesOneFile(std::wstring_view path);

// Nothing when the file cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path);

// Writes beside the file and then takes its place, so that a failure leaves the old one whole.
// A read-only file stays.
bool ReplaceWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);

}  // namespace vexo

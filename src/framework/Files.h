// Whole files as bytes.
#pragma once

#include "framework/Platform.h"

namespace vexo {

// Nothing when the file cannot be read.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path);

// Writes beside the file and then takes its place, so that a failure leaves the old one whole.
bool ReplaceWholeFile(const std::wstring& path, std::span<const uint8_t> bytes);

}  // namespace vexo

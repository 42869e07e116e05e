// A template is the whole design of a control as bytes: its properties, images and items.
#pragma once

#include "control/ControlProperties.h"

namespace vexo {

std::vector<uint8_t> GetTemplateBytes(Control& control, ControlProperties& properties);
// False, with the control as it was, when the bytes are not a whole template.
bool SetTemplateBytes(Control& control, ControlProperties& properties, std::span<const uint8_t> bytes);

bool SaveTemplateFile(Control& control, ControlProperties& properties, const std::wstring& path);
bool LoadTemplateFile(Control& control, ControlProperties& properties, const std::wstring& path);

}  // namespace vexo

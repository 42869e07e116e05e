// Which entry of an owner-drawn menu a typed character means. Windows cannot tell: it has no captions.
#pragma once

#include "framework/Platform.h"

namespace vexo::modAPI {

// The answer to WM_MENUCHAR. `captions` are by position, and empty where nothing can be chosen;
// `highlighted` is -1 for none; `character` is in upper case.
LRESULT ResolveMenuChar(std::span<const std::wstring> captions, int highlighted, wchar_t character);

}  // namespace vexo::modAPI

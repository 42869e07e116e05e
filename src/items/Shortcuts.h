// Keys as text: the form "Alt+Ctrl+Shift+name" that items store, and the access keys of captions.
#pragma once

#include "framework/Platform.h"

namespace vexo::modAPI {

// Empty when the text is no shortcut.
std::wstring NormalizeShortcut(std::wstring_view text);
// In upper case; empty for a key that has no name. `shift` holds ShiftMask bits.
std::wstring ShortcutTextOfKey(int keyCode, int shift);
// 0 for a key that is no letter or digit.
wchar_t CharacterOfKey(int keyCode);
// The character after the last single "&", or empty.
std::wstring GetAccelChar(std::wstring_view caption);

}  // namespace vexo::modAPI

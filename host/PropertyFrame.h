// A container's own frame for property pages. Wine's OleCreatePropertyFrame never applies an edit.
#pragma once

#include "framework/Platform.h"

namespace vexo::host {

// Modal. False when the object has no pages to show.
bool ShowPropertyPages(HWND owner, const std::wstring& title, IUnknown* object);

}  // namespace vexo::host

// The control's property pages. Each only hosts a control of the support library, which does the editing.
#pragma once

#include "framework/Platform.h"

namespace vexo {

ComPtr<IUnknown> CreateMainPage();
ComPtr<IUnknown> CreateItemsPage();
ComPtr<IUnknown> CreateImagesPage();

}  // namespace vexo

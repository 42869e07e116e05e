// The classes of the support library.
#pragma once

#include "framework/Platform.h"

namespace vexo::support {

ComPtr<IUnknown> CreateMainPage();
ComPtr<IUnknown> CreateItemsPage();
ComPtr<IUnknown> CreateImagesPage();
ComPtr<IUnknown> CreateAbout();

}  // namespace vexo::support

// The three ways to make a font handle: from the system, from a font object, and from another font.
#pragma once

#include "drawing/TextFlags.h"
#include "framework/Handles.h"

namespace vexo::modAPI {

// `source` is one of FontSourceConstants.
UniqueFont CreateSystemFont(int source, bool bold);
// A null object gives the system's default font.
UniqueFont CreateFontFromObject(IFont* font, bool forceBold);
// The font selected in `dc` with the style in `flags`; null when they ask for none.
UniqueFont CreateDerivedFont(HDC dc, TextFlags flags);

}  // namespace vexo::modAPI

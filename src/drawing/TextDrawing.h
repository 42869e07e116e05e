// Measuring and drawing text in the font of a device context, which is left as it was found.
#pragma once

#include "drawing/Colors.h"
#include "drawing/TextFlags.h"
#include "framework/Geometry.h"

namespace vexo::modAPI {

// The extent of the text on one line, from 0, 0.
Rect MeasureText(HDC dc, std::wstring_view text, TextFlags flags);
// The height of the text wrapped to the width of `box`.
int GetTextHeight(HDC dc, std::wstring_view text, const Rect& box, TextFlags flags);
// The width of the text's longest line; only tfBold and tfItalic count.
int GetTextWidth(HDC dc, std::wstring_view text, TextFlags flags);

// False when the text had to be shortened.
bool DrawText(HDC dc, std::wstring_view text, const Rect& box, OleColor foreColor, TextFlags flags,
              OleColor backColor = kNoColor);

}  // namespace vexo::modAPI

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

// A text's extent on one line, in the style of its flags.
struct TextExtent {
  int Width = 0;
  int Height = 0;
};

// The extent of a single line from its width by GetTextWidth and the height of a line of the font.
// Nothing when the system would have measured more than the letters: access keys, breaks, wrapping.
std::optional<TextExtent> LineExtentOf(std::wstring_view text, int width, int lineHeight);

// False when the text had to be shortened. A caller that has measured the text already may say so.
bool DrawText(HDC dc, std::wstring_view text, const Rect& box, OleColor foreColor, TextFlags flags,
              OleColor backColor = kNoColor, const std::optional<TextExtent>& known = std::nullopt);

}  // namespace vexo::modAPI

// The small signs on items and scroll bars, each centred in its rectangle.
#pragma once

#include "drawing/Colors.h"
#include "framework/Geometry.h"

namespace vexo {

// The same numbers as DFCS_SCROLLUP to DFCS_SCROLLRIGHT.
enum ArrowDirection { adUp, adDown, adLeft, adRight };

enum ButtonGlyph { bgBrowse3D = 1, bgBrowseFlat, bgCombo3D, bgComboFlat };

namespace modAPI {

void DrawArrowGlyph(HDC dc, const Rect& rect, OleColor color, ArrowDirection direction);
void DrawDropArrow(HDC dc, const Rect& rect, OleColor color);
void DrawCheckGlyph(HDC dc, const Rect& rect, bool enabled);
// `style` is one of PlusMinusStyleConstants.
void DrawPlusMinus(HDC dc, const Rect& rect, bool plus, int style);
void DrawChevron(HDC dc, const Rect& rect, bool horizontal, OleColor color);
// `state` holds DFCS_ bits.
void DrawButtonGlyph(HDC dc, const Rect& rect, ButtonGlyph glyph, UINT state);

}  // namespace modAPI
}  // namespace vexo

// The control's border and caption: the room that they take, and how they are drawn.
#pragma once

#include "items/VexoItem.h"
#include "render/Appearance.h"

namespace vexo {

Margins FrameMargins(const Appearance& appearance, int lineHeight);
// How far below the top of the frame the background starts.
int CaptionOffset(const Appearance& appearance, int lineHeight);

// `topItem` is the first item of the page, if any: a framed caption is joined to a tab.
void DrawBorderAndCaption(HDC dc, const Appearance& appearance, const Rect& area, int lineHeight,
                          const VexoItem* topItem);

}  // namespace vexo

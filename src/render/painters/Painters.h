// The painters of the item families. All draw from the same paint values.
#pragma once

#include "render/painters/PaintValues.h"

namespace vexo {

void PaintToolButton(const PaintValues& p);
void PaintLargeViewButton(const PaintValues& p);
void PaintSmallViewButton(const PaintValues& p);
void PaintMenuRow(const PaintValues& p);
void PaintSeparator(const PaintValues& p);
void PaintPanel(const PaintValues& p);
void PaintProgress(const PaintValues& p);
void PaintCheckBox(const PaintValues& p);
void PaintColorEntry(const PaintValues& p);
void PaintColorButton(const PaintValues& p);
void PaintListItem(const PaintValues& p);
void PaintField(const PaintValues& p);
void PaintPropertyRow(const PaintValues& p);
void PaintTab(const PaintValues& p);
void PaintLabel(const PaintValues& p);
void PaintLink(const PaintValues& p);
void PaintToolboxGroup(const PaintValues& p);
void PaintHeaderGroup(const PaintValues& p);

// Gives a status panel the present lock state, time or description, which may raise Change.
void UpdatePanel(VexoItem& item);

// The colour that an item's Value stands for.
OleColor ColorOfValue(const VexoItem& item);
void DrawSwatch(HDC dc, const Rect& swatch, OleColor color);

}  // namespace vexo

/*
 * Paints one item: PaintItem updates its panel, forgets parts recorded by the last paint, gathers
 * the values to paint with and hands them to the painter that kPainters names for the type.
 * Painting also writes back to the item, namely its rectangles and its drawn style. The result
 * tells the caller whether the caption style and label height that the item was sized for still
 * hold.
 */
#include "render/ItemPainter.h"

#include "render/painters/Painters.h"

namespace vexo {
namespace {

using Painter = void (*)(const PaintValues&);

struct PainterRange {
  int First;
  int Last;
  Painter Paint;
};

// Place holders have no painter.
constexpr PainterRange kPainters[] = {
    {ToolDefault, ToolButtonGroup, PaintToolButton},
    {ToolSeparator, ToolSeparator, PaintSeparator},
    {ToolDropDown, ToolBelowMixed, PaintToolButton},
    {MenuDefault, MenuPopup, PaintMenuRow},
    {MenuSeparator, MenuSeparatorBar, PaintSeparator},
    {MenuFullRow, MenuFullRow, PaintMenuRow},
    {PanelText, PanelDate, PaintPanel},
    {PanelProgress, PanelProgressSmooth, PaintProgress},
    {PanelDescription, PanelDescriptionSpring, PaintPanel},
    {ViewBarDefault, ViewBarButtonGroup, PaintLargeViewButton},
    {ViewBarSmallDefault, ViewBarSmallButtonGroup, PaintSmallViewButton},
    {CheckDefault, CheckFlatFullRow, PaintCheckBox},
    {OptionDefault, OptionFlatFullRow, PaintCheckBox},
    {Progress, ProgressSmooth, PaintProgress},
    {ColorListItem, ColorListItem, PaintColorEntry},
    {ColorOLE, ColorOLE, PaintColorButton},
    {ListItemDefault, ListItemFullRow, PaintListItem},
    {ListItemCombo, ListItemEditBrowse, PaintField},
    {TabFlat, TabFlat + 99, PaintTab},
    {MiscLabel, MiscLabel, PaintLabel},
    {MiscInternetURL, MiscInternetURL, PaintLink},
    {MiscObject, MiscObjectFlat, PaintField},
    {PropertyGroup, PropertyMultiLine, PaintPropertyRow},
    {GroupToolbox, GroupToolbox, PaintToolboxGroup},
    {GroupHeaderObject, GroupHeaderObject, PaintHeaderGroup},
    {EditFlat, EditBrowse3D, PaintField},
    {ComboFlat, ComboEdit3D, PaintField},
};

// First and Last both belong to a range, and the first range that fits wins. For a type in none of
// them the result is null, and PaintItem then calls no painter.
Painter PainterOf(int type) {
  for (const auto& [first, last, paint] : kPainters)
    if (type >= first && type <= last) return paint;
  return nullptr;
}

// Each painter sets again the parts that its item has now.
void ForgetParts(VexoItem& item) {
  item.Painted().DropPartActive = item.Traits().HasDropMenu;
  ItemRects& rects = item.Rects();
  if (!item.HasChildren()) rects.Expander = {};
  rects.Edit = rects.Button = rects.CaptionTip = {};
}

// True when the caption now needs another width. A full row has the same width in every style.
bool RecordDrawnStyle(VexoItem& item, TextFlags flags) {
  // Underline is left out, as it does not widen a text; it is recorded without ever asking for a
  // new size.
  const TextFlags sizing = FlagIf(!item.Traits().IsFullRow, tfBold | tfItalic);
  const TextFlags recorded = sizing | tfUnderline;
  TextFlags& drawn = item.Painted().DrawnStyle;
  // A caption last drawn plain and now bold leaves tfBold in the comparison and counts as resized,
  // unless it is empty.
  const bool resized = ((drawn ^ flags) & sizing) && !item.Caption().empty();
  // Recorded before the return, so the same style at the next paint is no change.
  drawn = (drawn & ~recorded) | (flags & recorded);
  if (!resized) return false;

  item.MarkSizeDirty();
  if (const ComPtr<ItemOwner> control = item.ParentControl()) control->MarkLayoutDirty(false);
  return true;
}

}  // namespace

bool PaintItem(VexoItem& item, const PaintContext& context, ItemPaintState state) {
  // First, so that a lock key's panel shows its new state in this very paint.
  Quietly([&] { UpdatePanel(item); });

  const int labelHeight = item.LabelTextHeight();
  bool restyled = false;
  Quietly([&] {
    ForgetParts(item);
    // An item that is dropped down is painted hot and pressed, whatever state was passed in.
    const PaintValues values(item, context, item.DroppedDown() ? state | psHot | psPressed : state);
    restyled = RecordDrawnStyle(item, values.Flags);
    if (const Painter paint = PainterOf(values.Type)) paint(values);
  });
  return !restyled && item.LabelTextHeight() == labelHeight;
}

}  // namespace vexo

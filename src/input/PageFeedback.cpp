/*
 * Turns pointer, focus, menu and selection state into the paint flags of each item, and opens and
 * closes the update of editor, tips and hosted controls around a paint. BeginPage has to come
 * first and EndPage last. BeginItem and EndItem go in pairs for one item at a time, as they share
 * mDropPartPressed.
 */
#include "input/PageFeedback.h"

#include "input/Editor.h"
#include "input/Focus.h"
#include "input/HostedControls.h"
#include "input/HotTracking.h"
#include "input/Menus.h"
#include "input/Mouse.h"
#include "input/Selection.h"
#include "input/ToolTips.h"

namespace vexo {

void PageFeedback::BeginPage() {
  mControl.editor.BeginPaint();
  mControl.toolTips.BeginToolUpdate();
  mControl.hosted.BeginPaint();
}

bool PageFeedback::HasHotArea(int index) const {
  return index == mControl.hot.HotAreaIndex() && mControl.focus.ContainerActive();
}

ItemPaintState PageFeedback::BeginItem(const PageItem& entry) {
  VexoItem& item = *entry.item.Get();
  // The tip covers only the part of the item inside the layout's bounds. It is set before the test
  // for Enabled, so a disabled item has one too.
  const Rect toolArea = item.Rects().Face.Intersect(mControl.layout.Bounds());
  if (!item.ToolTipText().empty() && !toolArea.IsEmpty())
    mControl.toolTips.SetItemTool(entry.index, toolArea);

  const bool hot = item.Enabled() && entry.index == mControl.hot.HotIndex();
  const bool held = hot && mControl.mouse.LeftButtonDown();
  const bool dropsMenu = item.Traits().HasDropMenu;
  // Here DropPartActive still dates from the last paint; EndItem reads it again after this one,
  // and the menu is told only if both agree. It is set anew for each item, so no press carries
  // over to the next.
  mDropPartPressed = held && dropsMenu && item.Painted().DropPartActive;
  if (!item.Enabled()) return psNone;

  const bool active = mControl.focus.ContainerActive();
  ItemPaintState state = psNone;
  if (active) state |= psActive;
  if (active && mControl.focus.HasFocusWithin()) state |= psFocused;
  if (mDropPartPressed || entry.index == mControl.selection.GetSelectedIndex()) state |= psSelected;
  if (hot) state |= psHot;
  if (hot && mControl.hot.HitButton()) state |= psDropButtonHot;
  // In menu mode a hot item with a drop menu looks pressed without the button being down.
  if (held || (hot && dropsMenu && mControl.menus.MenuMode())) state |= psPressed;
  return state;
}

// Only the painter of a split button knows which of its parts was pressed.
void PageFeedback::EndItem(const PageItem& entry) {
  if (mDropPartPressed && entry.item->Painted().DropPartActive) mControl.menus.DropPartPressed(entry.index);
}

void PageFeedback::EndPage() {
  mControl.toolTips.EndToolUpdate();
  mControl.editor.EndPaint();
  mControl.hosted.EndPaint();
}

void PageFeedback::ShowEditor(VexoItem& item, const Rect& box) { mControl.editor.ShowEditor(item, box); }

void PageFeedback::PlaceHostedControl(VexoItem& item, const Rect& box) {
  mControl.hosted.PlaceHostedControl(item, box);
}

}  // namespace vexo

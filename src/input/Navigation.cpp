/*
 * Answers one key by working the selected item or moving the selection. HandleItemKey tries the
 * arrow and paging keys first, then activation, then expanding, and last characters, which the
 * item's value may take before a search by first letter. In a KeyPass::Ask pass the same path only
 * reports its claim and does not act. Item indexes run from 1 to Count, and a step by arrow ends
 * by scrolling the selection into view.
 */
#include "input/Navigation.h"

#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/Mouse.h"
#include "input/Scrolling.h"
#include "input/Selection.h"
#include "items/ItemActions.h"
#include "items/Shortcuts.h"
#include "items/VexoItems.h"

namespace vexo {
namespace {

Claim Activate(Control& control, VexoItem& item, int keyCode, KeyPass pass) {
  const ItemTraits& traits = item.Traits();
  const bool takes =
      traits.IsCheckable || traits.IsEditable || IsOneOf(item.ItemType(), ListItemBrowse, GroupToolbox);
  if (!takes || pass == KeyPass::Ask) return ClaimIf(takes);
  if (traits.IsCheckable) {
    control.selection.ItemClick(item);
  } else if (traits.IsEditable) {
    // The host sees the key first, and the editor gets the focus only if the same key comes back.
    // The editor window is looked up after that event, so one that is gone by then is not focused.
    const bool unchanged = control.events.KeyPress(keyCode) == keyCode;
    if (const HWND editor = control.editor.GetEditHwnd(); editor && unchanged) SetFocus(editor);
  } else if (item.ItemType() == ListItemBrowse) {
    control.dropDowns.OpenItemDropDown(item);
  } else {
    control.selection.ToggleItemExpanded(item);
  }
  return Claim::Takes;
}

// False when there is nothing to expand or collapse.
bool ExpandOrCollapse(Control& control, VexoItem& item, bool expand, KeyPass pass = KeyPass::Act) {
  if (!item.HasChildren() || item.Expanded() == expand) return false;
  if (pass == KeyPass::Act) control.selection.ToggleItemExpanded(item);
  return true;
}

// Walks upwards to the nearest shown item with a smaller indent. From indent 2 it passes siblings
// at 2 and stops at the first 1 or 0. The walk ends without a selection once At finds no item.
void SelectParent(Control& control, const VexoItem& item) {
  if (!item.HasChildren() && item.Indent() < 1) return;
  for (int index = item.Index() - 1; const ComPtr<VexoItem> earlier = control.items.At(index); --index) {
    if (earlier->Indent() < item.Indent() && earlier->IsShown()) return earlier->SetSelected(true);
  }
}

void ScrollUpToSelection(Control& control) {
  const int selected = control.selection.GetSelectedIndex();
  if (selected < control.layout.TopIndex()) control.layout.SetTopIndex(selected);
}

// One item less than a page, so that an item of the old page stays in view: 10 gives 9. The lower
// bound keeps a page of one item, or none, from giving a step of 0.
int PageStep(const Layout& layout) { return std::max(layout.PageCount() - 1, 1); }

void PageUp(Control& control) {
  Layout& layout = control.layout;
  // With top 5 and a page of 10, a selection at 15 lies just past the page. It is brought to 5
  // first, so that the step counts from the top item.
  if (layout.TopIndex() + layout.PageCount() == control.selection.GetSelectedIndex()) {
    control.selection.SelectIndex(layout.TopIndex());
    control.selection.SetCaretIndex(layout.TopIndex());
  }
  control.selection.SelectNextItem(-PageStep(layout));
  ScrollUpToSelection(control);
}

void PageDown(Control& control) {
  // The selection becomes the top item before the step, and the page count is read only after that
  // scroll.
  const int selected = control.selection.GetSelectedIndex();
  if (selected != control.layout.TopIndex()) control.layout.SetTopIndex(selected);
  control.selection.SelectNextItem(PageStep(control.layout));
}

void Jump(Control& control, int keyCode) {
  const int selected = control.selection.GetSelectedIndex();
  switch (keyCode) {
    case VK_HOME:
      // The steps are relative. With 20 items and 7 selected, Home steps by -7 and End by 13.
      control.selection.SelectNextItem(-selected);
      return control.layout.SetTopIndex(1);
    case VK_END:
      control.selection.SelectNextItem(control.items.Count() - selected);
      return control.layout.SetTopIndex(control.items.Count());
    case VK_PRIOR:
      return PageUp(control);
    case VK_NEXT:
      return PageDown(control);
  }
}

// Left collapses an open item, and goes to the parent only when there is nothing to collapse.
void StepBack(Control& control, VexoItem& item, int keyCode) {
  if (keyCode == VK_UP) {
    control.selection.SelectNextItem(-1);
  } else if (!ExpandOrCollapse(control, item, false)) {
    SelectParent(control, item);
  }
  ScrollUpToSelection(control);
  control.scrolling.EnsureIndexVisible(control.selection.GetSelectedIndex());
}

// Right expands a closed item, and moves on like Down when the item has no children or is open
// already.
void StepForward(Control& control, VexoItem& item, int keyCode) {
  if (keyCode == VK_DOWN || !ExpandOrCollapse(control, item, true)) control.selection.SelectNextItem(1);
  control.scrolling.EnsureIndexVisible(control.selection.GetSelectedIndex());
}

// False when no other item begins with the character. One that does is selected, and the key goes on.
bool TypeAhead(Control& control, wchar_t character) {
  const int count = control.items.Count();
  const int selected = control.selection.GetSelectedIndex();
  for (int distance = 1; distance < count; ++distance) {
    // Starts after the selection and wraps round, without coming back to the selected item: with 5
    // items and 4 selected it tries 5, 1, 2, 3.
    const ComPtr<VexoItem> item = control.items.At((selected + distance - 1) % count + 1);
    wchar_t initial = item->Caption().c_str()[0];
    // Only the caption's letter is raised, so `character` must come in upper case. An empty
    // caption gives the terminating zero, which HandleItemKey never passes in.
    CharUpperBuffW(&initial, 1);
    if (initial != character || !item->Enabled() || !item->IsShown()) continue;
    item->SetSelected(true);
    // Asked after the selection was set, so an item that is not in the control by then gets no
    // click.
    if (item->IsInControl()) control.selection.ItemClick(*item.Get());
    return true;
  }
  return false;
}

// The selection does not move while the left button is held on the items. An arrow that the item's
// value handles does not move it either.
void Move(Control& control, VexoItem& item, int keyCode, int shift) {
  const bool pressed = control.mouse.LeftButtonDown();
  switch (keyCode) {
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
      if (!pressed) Jump(control, keyCode);
      return;
    case VK_UP:
    case VK_LEFT:
      if (!pressed && !HandleValueKey(item, keyCode, shift)) StepBack(control, item, keyCode);
      return;
    case VK_DOWN:
    case VK_RIGHT:
      if (!HandleValueKey(item, keyCode, shift) && !pressed) StepForward(control, item, keyCode);
      return;
  }
}

Claim HandleItemKey(Control& control, VexoItem& item, int keyCode, int shift, KeyPass pass) {
  // These keys are claimed even when Move finds nothing to do.
  if (MovesCaret(keyCode)) {
    if (pass == KeyPass::Act) Move(control, item, keyCode, shift);
    return Claim::Takes;
  }
  switch (keyCode) {
    case VK_RETURN:
    case VK_SPACE:
      return Activate(control, item, keyCode, pass);
    case VK_ADD:
    case VK_SUBTRACT:
      return ClaimIf(ExpandOrCollapse(control, item, keyCode == VK_ADD, pass));
  }
  const wchar_t character = modAPI::CharacterOfKey(keyCode);
  if (!character || shift) return Claim::None;
  if (TakesValueKey(item, keyCode, shift)) {
    if (pass == KeyPass::Act) HandleValueKey(item, keyCode, shift);
    return Claim::Takes;
  }
  // A letter that finds an item goes on to the host as well; one that finds none is swallowed.
  if (pass == KeyPass::Ask) return Claim::ActsFirst;
  return TypeAhead(control, character) ? Claim::None : Claim::Takes;
}

}  // namespace

Claim HandleNavigationKey(Control& control, int keyCode, int shift, KeyPass pass) {
  // Holds the item while the handlers run.
  if (const auto item = control.selection.SelectedItem()) {
    return HandleItemKey(control, *item.Get(), keyCode, shift, pass);
  }
  // These select, and go on to the host all the same.
  if (!IsOneOf(keyCode, VK_UP, VK_DOWN)) return Claim::None;
  if (pass == KeyPass::Ask) return Claim::ActsFirst;
  control.selection.SelectNextItem(keyCode == VK_UP ? control.items.Count() : 1);
  return Claim::None;
}

}  // namespace vexo

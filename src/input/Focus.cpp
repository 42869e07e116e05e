#include "input/Focus.h"

#include "framework/WindowHelpers.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/HostedControls.h"
#include "input/Selection.h"
#include "input/Slots.h"
#include "items/VexoItems.h"
#include "render/Layout.h"

namespace vexo {

using namespace modAPI;

bool Focus::HasFocusWithin() const { return mHasFocus || mHostedHasFocus || mControl.editor.EditHasFocus(); }

void Focus::SetFocusState(bool focused) {
  mHostedHasFocus = false;
  if (std::exchange(mHasFocus, focused) != focused && !mControl.IsDesignMode()) mControl.layout.Refresh();
  if (focused) {
    mContainerActive = true;
    SetFocusControl(&mControl);
    return;
  }
  const bool wasBusy = mControl.editor.GetEditHwnd() || mControl.dropDowns.DropDownOpen();
  if (!IsOwnWindowActive(mControl.GetContainerHwnd())) mControl.dropDowns.CloseDropDown();
  mControl.editor.EndEdit();
  if (wasBusy) mControl.layout.Refresh();
}

void Focus::TakeFocus() {
  if (mHasFocus) return;
  const ScopedValue taking(mTakingFocus, true);
  mControl.site.RequestFocus();
}

void Focus::NoteFocusElsewhere() {
  if (!mHasFocus && !mHostedHasFocus) return;
  mHasFocus = mHostedHasFocus = false;
  mControl.layout.Refresh();
}

void Focus::CheckContainerActive() {
  if (IsWithin(mControl.site.ContainerWindow(), GetForegroundWindow())) mContainerActive = true;
}

void Focus::UserControl_GotFocus() {
  SetFocusState(true);
  if (IsKeyDown(VK_TAB)) {
    // When we asked for the focus ourselves, it was for an item that is already chosen.
    if (!mTakingFocus) EnterByTab();
    mControl.hosted.ForgetActiveControl();
  } else if (const auto item = mControl.selection.SelectedItem(); item && !item->DroppedDown()) {
    item->SetSelected(true);
  }
}

void Focus::EnterByTab() {
  const bool backward = IsKeyDown(VK_SHIFT);
  int from = backward ? mControl.items.Count() + 1 : 0;
  if (const int hostIndex = mControl.hosted.LastActiveIndex()) from = hostIndex;
  if (const auto item = NextTabStop(from, backward)) item->SetSelected(true);
}

ComPtr<VexoItem> Focus::NextTabStop(int index, bool backward) const {
  const int count = mControl.items.Count();
  const int step = backward ? -1 : 1;
  for (int i = std::clamp(index, 0, count + 1) + step; i >= 1 && i <= count; i += step) {
    if (VexoItem* item = mControl.items.At(i); item->CanFocus()) return item;
  }
  return nullptr;
}

}  // namespace vexo

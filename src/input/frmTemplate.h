// The built-in drop-down list: a second instance of the control, with copies of an item's sub-items, in a
// window that is never activated. Its owner keeps the focus and passes on the keys and the wheel.
#pragma once

#include "drawing/Colors.h"
#include "framework/EmbeddedControl.h"
#include "framework/Window.h"
#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

// Counted, because it is closed from inside its own events.
class frmTemplate : public ComObject {
 public:
  frmTemplate(Control& owner, VexoItem& parentItem) : mOwner(&owner), mParentItem(&parentItem) {}

  // `cell` is on the screen. False when the list could not be made, or was closed meanwhile.
  bool Show(const Rect& cell, OleColor borderColor);
  void Close();

  // `shift` holds ShiftMask bits.
  void SendKey(int keyCode, int shift);
  void SendWheel(WPARAM wheel);

 private:
  void FinalRelease() override { Close(); }
  HWND Handle() const { return mWindow ? mWindow->Handle() : nullptr; }

  void FitToContent();
  std::optional<LRESULT> WindowMessage(HWND window, UINT message);
  void ListEvent(DISPID event, std::span<VARIANT> arguments);
  void WriteValue(const VexoItem& entry);
  void Unload();

  WeakLink<Control> mOwner;
  ComPtr<VexoItem> mParentItem;
  ComPtr<Control> mList;
  ComPtr<EmbeddedControl> mSite;
  std::unique_ptr<Window> mWindow;
  Rect mOwnerItemRect;
  std::optional<int> mContentHeight;
  // Off while a Click only means that the selection has moved.
  bool mChangeByUser = true;
};

}  // namespace vexo

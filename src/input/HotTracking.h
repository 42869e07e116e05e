// Which item, and which part of it, lies under the pointer. Points are in the control's pixels.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class HotTracking : Pinned {
 public:
  // The values of HotIndex that name no item.
  static constexpr int kOnExpander = 0;
  static constexpr int kNoItem = -1;
  static constexpr int kNoTarget = -2;

  explicit HotTracking(Control& control) : mControl(control) {}

  // Null once the item has been removed.
  ComPtr<VexoItem> HotItem() const;
  void SetHotItem(VexoItem* item);
  // Below 1 when the pointer is over no item that can be worked.
  int HotIndex() const { return mHotIndex; }
  // The row that is painted in its HotAreaBackColor.
  int HotAreaIndex() const { return mHotAreaIndex; }
  void SetHotAreaIndex(int index);

  // Where the last hit test found the pointer: on the face of a target, on a plus/minus box, on a
  // value, or on a drop-down button.
  bool HitFace() const { return mHitFace; }
  bool HitExpander() const { return mHitArea == haExpander; }
  bool HitValue() const { return mHitArea == haEditBox; }
  bool HitButton() const { return mHitButton; }

  // Each makes what lies under the point hot. The first answers the new HotIndex and leaves the
  // repaint to its caller; the last keeps what is known unless other items have come under the point.
  int TrackTo(Point point);
  void UpdateHotItemAt(Point point);
  void CatchUp(Point point);
  // The pointer is over none of the items.
  void LeaveItems();

  // True once for each change of the hot item.
  bool TakeHoverSelect() { return std::exchange(mHoverSelectArmed, false); }

  // The container asks whether a point of the control is a hit, which shows where the pointer is.
  void NoteHitTest(Point point);

  // Forgets the hot item without an event, for a control that leaves its window.
  void Reset();

 private:
  struct Hit {
    ComPtr<VexoItem> Item;
    ItemHitArea Area = haNone;

    // The item that this makes hot, and whether the part counts as its face.
    VexoItem* Hot() const;
    bool IsOnFace() const;
    int Pointer() const;
  };

  Hit FindHit(Point point) const;
  int HitTestItems(Point point);
  void ClearHotItem();
  void UpdateMousePointer(int pointer);
  void Describe(const VexoItem* item);

  Control& mControl;
  ComPtr<VexoItem> mHotItem;
  int mHotIndex = 0;
  int mHotAreaIndex = 0;
  ItemHitArea mHitArea = haNone;
  bool mHitFace = false;
  bool mHitButton = false;
  bool mHoverSelectArmed = false;
  int mPointer = 0;
};

namespace modAPI {

// The topmost visible control at a point of a container window.
ComPtr<Control> ControlAt(HWND container, Point point);

}  // namespace modAPI
}  // namespace vexo

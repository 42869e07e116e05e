// What one control does with one mouse message.
#pragma once

#include "framework/Geometry.h"
#include "input/Control.h"

namespace vexo {

class VexoItem;
struct MouseEvent;

struct MouseMessage {
  UINT Id;
  short Button;
  short Shift;
  // In the container window; nothing when the pointer is not for this control.
  std::optional<Point> Position;
};

class Mouse : Pinned {
 public:
  explicit Mouse(Control& control) : mControl(control) {}

  // True when the message is to be swallowed.
  bool HandleMouseMessage(const MouseMessage& message);
  bool HandleMouseWheel(WPARAM wheel);

  // The left button went down on the items and has not come up.
  bool LeftButtonDown() const { return mLeftButtonDown; }
  // The button has come up, or will, where the control does not hear of it.
  void EndPress();

  // The scroll bar is held, and follows the pointer beyond the control and its window.
  bool HasCapture() const { return mCapture != nullptr; }
  void CaptureLost();

  // Forgets a press, for a control that leaves its window, or whose popup takes the release.
  void Reset();
  // The menu that the press was to open has had its turn without a popup: the release that came
  // before it could open is handled now.
  void HandleHeldRelease();

 private:
  enum class Area { Outside, Bar, Items };

  bool InArea(const MouseMessage& message) const;
  // The answer to a message that the control is in no state to look at.
  std::optional<bool> Refuse(bool inArea);
  // True when the message is to be swallowed.
  bool Answer(const MouseMessage& message, bool inArea);
  void Handle(const MouseMessage& message, Point point, bool wasOverBar);
  void HandleOutside(UINT message);
  MouseEvent EventOf(const MouseMessage& message, Point point) const;
  Area GetMouseArea(Point point) const;

  void Move(short button, Point point);
  void Press(short button, Point point);
  void Release(short button, Point point);
  void DoubleClick(UINT message, Point point);
  // `point` is where the pointer rested, in the control.
  void Hover(Point point);

  // The release comes before the menu of its press could open, as after a tap.
  bool HoldsBackRelease(const MouseMessage& message) const;
  void PressItem(Point point, const VexoItem* justClosed);
  void PressValue(VexoItem& item, Point point);
  void PressButton(VexoItem& item, bool justClosed);
  void ReleaseItem(short button, Point point);
  void SelectItemAt(Point point);

  void TakeCapture();
  void DropCapture();
  void LeaveBar();

  Control& mControl;
  bool mLeftButtonDown = false;
  bool mMouseOverBar = false;
  // Of the last move or press, so that a release goes where its press went.
  Area mMouseArea = Area::Outside;
  HWND mCapture = nullptr;
  // Of a press whose menu has yet to open, which may take it.
  std::optional<MouseMessage> mHeldRelease;
};

}  // namespace vexo

// The container as a control sees it. Whatever the container lacks reads as empty or as its default,
// and so does everything when there is no container. The members that ask it are calls to the host.
#pragma once

#include "framework/Geometry.h"
#include "framework/LateBound.h"

namespace vexo {

enum ScaleMode { smPixels = 3, smContainerPosition = 9, smContainerSize = 10 };

class ControlCore;

class ControlSite : Pinned {
 public:
  explicit ControlSite(ControlCore& core) : mCore(core) {}

  // The window that the control lies on: the container's, or the framework's own child window where
  // the container has no windowless activation. Null unless it is active in place or drawn by a designer.
  HWND ContainerWindow() const;
  // The window above it that is no child; the one found last when there is none now.
  HWND GetTopLevelWindow();
  // The control's corner in the client area of ContainerWindow(), and its size.
  Point Origin() const;
  Rect Extent() const;
  // The control's corner on the container's own window, where its siblings lie. Differs from Origin()
  // when the control has a child window.
  Point OriginInContainer() const;

  // Closed by the container, or ending. A closed control starts no window, hook or timer.
  bool IsClosed() const;

  // Asks for a paint of the control, or of the whole form that holds it.
  void Invalidate();
  void InvalidateParent();
  // Tells the container that the control has something new to save.
  void PropertyChanged(DISPID property = DISPID_UNKNOWN);
  void RequestFocus();
  // The focus counts as the control's while a child window of its own, such as an editor, has it.
  // That window calls this on WM_KILLFOCUS; UserControl_LostFocus follows if the focus has left.
  void ChildLostFocus(HWND next);
  void SetAccessKeys(std::wstring_view keys);
  // 0 is the default pointer, 3 the I-beam, and 1001 and above a cursor resource of the module.
  void SetMousePointer(int pointer);
  // For WM_SETCURSOR of ContainerWindow(). True when it set the control's pointer: the message is then
  // answered with TRUE and not passed on.
  bool KeepMousePointer(WPARAM wParam, LPARAM lParam);

  // Unrounded. Container units are pixels where the container does not tell.
  float ConvertScaleX(float value, ScaleMode from, ScaleMode to) const;
  float ConvertScaleY(float value, ScaleMode from, ScaleMode to) const;

  std::optional<Variant> Ambient(DISPID property) const;
  std::wstring GetDisplayName() const;
  // False without a container, so that a script gets its errors; true when the container does not tell.
  bool AmbientDesignMode() const;

  LateBound Extender() const;
  bool GetExtenderVisible() const;
  // The form that holds the control, and the extenders of all controls on it, in its order.
  LateBound Parent() const;
  std::vector<LateBound> ContainerControls() const;

  // Calls every connected sink. The arguments are in the order of the event's parameters.
  void RaiseEvent(DISPID event, std::span<const VARIANT> arguments);

 private:
  ControlCore& mCore;
  HWND mCachedTopLevelHwnd = nullptr;
};

}  // namespace vexo

// The other controls of the container that items show inside themselves. They are known by name.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class HostedControls : Pinned {
 public:
  explicit HostedControls(Control& control);

  bool AddHostedControl(std::wstring_view name);
  void RemoveHostedControl(std::wstring_view name);
  void HideHostedControl(std::wstring_view name);
  void FocusHostedControl(std::wstring_view name);
  void EnableAll(bool enabled);
  void HidePlaced();

  // At the end, those placed in between are moved and shown, and the others hidden.
  void BeginPaint();
  void PlaceHostedControl(VexoItem& item, const Rect& box);
  void EndPaint();

  // The container window, the editor, or a hosted control that is placed.
  bool IsOwnWindow(HWND window) const;
  // The action of the timer slot: selects the item whose control has the focus.
  void TrackActiveControl();

 private:
  Control& mControl;
};

}  // namespace vexo

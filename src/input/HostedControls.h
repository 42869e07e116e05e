// The other controls of the container that items show inside themselves. They are known by name.
#pragma once

#include "framework/Handles.h"
#include "input/ContainerControls.h"
#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class HostedControls : Pinned {
 public:
  explicit HostedControls(Control& control) : mControl(control) {}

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
  // The item whose control was the last to have the focus; 0 when that was none of ours.
  int LastActiveIndex() const;
  void ForgetActiveControl() { mLastActiveControl = {}; }

 private:
  struct Entry {
    ControlName Name;
    // An item that was replaced may let go of a control after its successor has named it.
    int Claims = 0;
    // Where the last paint put it.
    std::optional<Rect> Place = {};
    HWND Window = nullptr;
    bool Parked = false;
  };

  // Good until the next call to the host.
  Entry* EntryOf(const ControlName& name);
  int HostIndexOf(const ControlName& name) const;
  void ForEachControl(const std::function<void(const Entry&, const LateBound&)>& action);
  void Show(const Entry& entry, const LateBound& control);
  void Hide(const ControlName& name, const LateBound& control);
  void WatchFocus();
  bool FollowHostedFocus(const ControlName& active);

  Control& mControl;
  std::vector<Entry> mEntries;
  ControlName mLastActiveControl;
  // A control that was asked to take the focus while it was parked.
  ControlName mFocusPending;
  UniqueHook mFocusHook;
};

}  // namespace vexo

// What all controls of a thread share: settings read once, and the controls that are attached.
#pragma once

#include "input/Control.h"
#include "items/ItemTypes.h"

namespace vexo {

struct ModuleState {
  UINT MsgDoKeyPressed = 0;
  UINT MsgDoMouseWheel = 0;
  UINT MsgHideCombo = 0;
  UINT MsgVexoItem = 0;
  UINT MsgVexoUI = 0;

  // WHEEL_PAGESCROLL for one screen at a time.
  UINT WheelScrollLines = 3;
  bool WysiwygEnabled = true;
  bool PenMode = false;

  // A container is in the loop of a menu of its own.
  bool InMenuLoop = false;
  // The window of the caption tip while it is shown.
  HWND TipWindowHwnd = nullptr;
};

namespace modAPI {

void InitModule();
ModuleState& Module();
void ReadWheelScrollLines();

void RegisterControl(HWND container, Control& control);
void UnregisterControl(HWND container, Control& control);
// The subclassed windows in the order of their first control, and the controls on one in their order.
std::vector<HWND> Containers();
std::vector<ComPtr<Control>> ControlsOn(HWND container);
// The controls on a window and on its descendants.
std::vector<ComPtr<Control>> ControlsWithin(HWND window);
// The attached control that a host knows by this address.
ComPtr<Control> ControlFromPointer(uintptr_t address);

void NotifyControls(HWND container, PanelKind changed);
// Paints what is due in every window within `form` that has controls, as a pause in the input would.
void PaintControls(HWND form);

// The desktop window's properties tell others what is attached. We only ever write them.
void SetGlobalProp(const std::wstring& key, uintptr_t value);
void RemoveGlobalProp(const std::wstring& key);
// A window as the keys name it.
std::wstring WindowKey(HWND window);

}  // namespace modAPI
}  // namespace vexo

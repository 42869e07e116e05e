// The container's side of one ActiveX control: its site, its activation and its events. The window
// that it lies on passes on its paints. Derive from it to offer more: ambients, units, an extender.
#pragma once

#include "framework/ComObject.h"
#include "framework/Geometry.h"
#include "framework/LateBound.h"

namespace vexo {

class EmbeddedControl : public ComObject {
 public:
  // The arguments are in the order of the event's parameters; those by reference can be changed.
  using EventHandler = std::function<void(DISPID event, std::span<VARIANT> arguments)>;

  // The control lies on `window`, windowless when that is allowed and it can. It is in run mode,
  // measures in pixels and, when windowless, is refused the focus.
  EmbeddedControl(HWND window, bool allowWindowless);

  // Gives the control its site and the defaults of a new one, and activates it. False when it refuses.
  bool Open(IUnknown* control, const Rect& position);
  // Must be called, for the control and its site hold each other until then.
  void Close();

  void OnEvent(EventHandler handler);
  IUnknown* Object() const;
  Rect Position() const;
  void Move(const Rect& position);

  // Draws a windowless control into a device context of the window.
  void Draw(HDC dc);
};

}  // namespace vexo

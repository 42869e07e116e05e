// One control as its collaborators, the thread's slots and the window procedures see it.
// Whatever enters from Windows holds it first; from then on all of these references stay good, whatever
// the host does. The host may still close the control, after which it has no container window.
#pragma once

#include "framework/ComObject.h"

namespace vexo {

struct Appearance;
class CaptionTip;
class ControlEvents;
class ControlSite;
class DropDowns;
class Editor;
class Focus;
class HostedControls;
class HotTracking;
class ImageBinding;
class Layout;
class Menus;
class Mouse;
class Scrolling;
class Selection;
class StatusPanels;
class ToolTips;
class VexoItems;

struct Collaborators {
  ControlSite& site;
  ControlEvents& events;
  Appearance& appearance;
  VexoItems& items;
  ImageBinding& images;
  Layout& layout;
  StatusPanels& panels;
  Selection& selection;
  HotTracking& hot;
  Mouse& mouse;
  Scrolling& scrolling;
  Focus& focus;
  Menus& menus;
  DropDowns& dropDowns;
  Editor& editor;
  ToolTips& toolTips;
  CaptionTip& captionTip;
  HostedControls& hosted;
};

// Collaborators are built before it is complete: their constructors only keep the reference.
class Control : public InnerObject, public Collaborators {
 public:
  Control(ComObject& whole, const Collaborators& collaborators)
      : InnerObject(whole), Collaborators(collaborators) {}

  virtual bool IsDesignMode() const = 0;
  // The window that the control is attached to, or null. Only an attached control starts windows or timers.
  virtual HWND GetContainerHwnd() const = 0;
  // Attaches now what would wait for the first paint.
  virtual void AttachIfPending() = 0;
  // A second instance of the control, not yet in any container.
  virtual ComPtr<Control> CreateControl() const = 0;

 protected:
  ~Control() = default;
};

}  // namespace vexo

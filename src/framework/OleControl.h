// The base of an ActiveX control: it speaks the OLE control interfaces with the container (see ole/)
// and tells the derived class what happens through the UserControl_ events.
#pragma once

#include "framework/ComObject.h"
#include "framework/ControlSite.h"
#include "framework/Handles.h"

namespace vexo {

// What the framework must know of a control's class.
struct ControlClass {
  CLSID Clsid;
  IID Events;
  // The byte-array property that holds the whole state in a property bag.
  const wchar_t* StateProperty = nullptr;
  std::vector<CLSID> PropertyPages = {};
  // A control that has child windows of its own always gets a window.
  bool AlwaysWindowed = false;
};

constexpr DWORD kControlMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                                     OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_ALIGNABLE |
                                     OLEMISC_SETCLIENTSITEFIRST;

// The control is held during each of these. What they throw is dropped, but for a save, which then fails.
class UserControlEvents {
 public:
  // A control starts with the defaults of a new one or with stored state.
  virtual void UserControl_InitProperties() {}
  virtual void UserControl_ReadProperties(std::span<const uint8_t> /*state*/) {}
  virtual std::vector<uint8_t> UserControl_WriteProperties() { return {}; }

  // The site was set or cleared, or an ambient property changed.
  virtual void UserControl_AmbientChanged() {}
  // The control was activated in place, also after it was closed; ContainerWindow() is now known.
  virtual void UserControl_Show() {}
  virtual void UserControl_Hide() {}
  // The control is leaving its container window, which may be destroyed next.
  virtual void UserControl_Deactivate() {}
  // The container has closed the control or taken its site away; IsClosed() is already true.
  virtual void UserControl_Close() {}
  virtual void UserControl_Terminate() {}

  virtual void UserControl_Resize() {}
  // The device context has its origin at the control's corner and is clipped to the control. It holds
  // a hollow brush and the font that UserControl_Font gives, and is restored afterwards.
  virtual void UserControl_Paint(HDC) {}
  virtual UniqueFont UserControl_Font() { return nullptr; }
  // For a point of the control, in its own pixels: true when the container may count it as a hit.
  virtual bool UserControl_HitTest(Point) { return true; }

  virtual void UserControl_GotFocus() {}
  virtual void UserControl_LostFocus() {}
  // A handler may change the key, or clear it. Shift is 1 for Shift, 2 for Ctrl and 4 for Alt.
  virtual void UserControl_KeyDown(short& /*keyCode*/, short /*shift*/) {}
  virtual void UserControl_KeyPress(short& /*keyAscii*/) {}
  virtual void UserControl_KeyUp(short& /*keyCode*/, short /*shift*/) {}

 protected:
  ~UserControlEvents() = default;
};

class OleControl : public ComObject, public UserControlEvents {
 public:
  ControlSite& Site() { return mSite; }

 protected:
  explicit OleControl(ControlClass controlClass);
  ~OleControl() override;

  // Made by a script, a control gets the defaults at its first use: the derived class calls this for that.
  void EnsureInitialised();

  void* FindInterface(REFIID iid) override;
  void FinalRelease() override;

 private:
  std::unique_ptr<ControlCore> mCore;
  ControlSite mSite;
};

}  // namespace vexo

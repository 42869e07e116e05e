// The parts behind an OleControl, through which they reach each other and the derived class.
#pragma once

#include "framework/Error.h"
#include "framework/ole/ConnectionPoints.h"
#include "framework/ole/ControlFocus.h"
#include "framework/ole/ControlObject.h"
#include "framework/ole/ControlPersistence.h"
#include "framework/ole/ControlView.h"
#include "framework/ole/InPlaceObject.h"
#include "framework/ole/MousePointer.h"

namespace vexo {

class ControlCore : Pinned {
 public:
  ControlCore(OleControl& control, ControlClass controlClass)
      : Control(control), Class(std::move(controlClass)) {}

  void* FindInterface(REFIID iid) {
    for (void* found : {Object.FindInterface(iid), InPlace.FindInterface(iid), View.FindInterface(iid),
                        Persistence.FindInterface(iid), Connections.FindInterface(iid)}) {
      if (found) return found;
    }
    return nullptr;
  }

  // Any call to the container or to the derived class may release the control.
  [[nodiscard]] ComPtr<IUnknown> Hold() { return Control.Identity(); }

  // The body of a COM method that makes such calls.
  template <class Body>
  HRESULT Do(Body&& body) {
    const auto held = Hold();
    return ComResult(body);
  }

  template <class Event, class... Arguments>
  void Notify(Event event, Arguments&&... arguments) {
    const auto held = Hold();
    Quietly([&] { (Control.*event)(std::forward<Arguments>(arguments)...); });
  }

  OleControl& Control;
  const ControlClass Class;
  ControlObject Object{*this, Control};
  InPlaceObject InPlace{*this, Control};
  ControlView View{*this, Control};
  ControlPersistence Persistence{*this, Control};
  ConnectionPoints Connections{*this, Control, Class.Events};
  ControlFocus Focus{*this};
  MousePointer Pointer{*this};
};

}  // namespace vexo

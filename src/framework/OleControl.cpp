#include "framework/OleControl.h"

#include "framework/ole/ControlCore.h"

namespace vexo {

OleControl::OleControl(ControlClass controlClass)
    : mCore(std::make_unique<ControlCore>(*this, std::move(controlClass))), mSite(*mCore) {}

OleControl::~OleControl() = default;

void OleControl::EnsureInitialised() { mCore->Persistence.EnsureInitialised(); }

void* OleControl::FindInterface(REFIID iid) { return mCore->FindInterface(iid); }

void OleControl::FinalRelease() {
  mCore->Object.Close(OLECLOSE_NOSAVE);
  mCore->Notify(&UserControlEvents::UserControl_Terminate);
}

}  // namespace vexo

#include "framework/ole/MousePointer.h"

#include "framework/WindowHelpers.h"
#include "framework/ole/ControlCore.h"

namespace vexo {
namespace {

constexpr int kDefault = 0;
constexpr int kIBeam = 3;
constexpr int kCustom = 99;
constexpr int kFirstResource = 1001;

// The forms of a development environment, which set the pointer themselves.
constexpr std::wstring_view kHostFormClasses[] = {L"ThunderFormDC",       L"ThunderForm",
                                                  L"ThunderPictureBoxDC", L"ThunderPictureBox",
                                                  L"ThunderFrame",        L"ThunderFrameDC"};

HCURSOR CursorOf(int pointer) {
  if (pointer >= kFirstResource) return LoadCursorW(ModuleInstance(), MAKEINTRESOURCEW(pointer));
  return LoadCursorW(nullptr, pointer == kIBeam ? IDC_IBEAM : IDC_ARROW);
}

ComPtr<IDispatch> PictureOf(HCURSOR cursor) {
  PICTDESC description{};
  description.cbSizeofstruct = sizeof description;
  description.picType = PICTYPE_ICON;
  description.icon.hicon = cursor;
  ComPtr<IDispatch> picture;
  OleCreatePictureIndirect(&description, IID_IPictureDisp, FALSE, &picture);
  return picture;
}

void SetOnForm(const LateBound& form, int pointer) {
  if (pointer >= kFirstResource) {
    form.Put(L"MousePointer", kCustom);
    form.Put(L"MouseIcon", PictureOf(CursorOf(pointer)).Get());
  } else if (form.GetInt(L"MousePointer") != pointer) {
    form.Put(L"MousePointer", pointer);
  }
}

}  // namespace

bool MousePointer::ContainerIsHostForm() const {
  return std::ranges::count(kHostFormClasses, modAPI::GetClassNameOf(mCore.InPlace.ContainerWindow())) > 0;
}

void MousePointer::Set(int pointer) {
  const int old = std::exchange(mPointer, pointer);
  if (ContainerIsHostForm()) return SetOnForm(mCore.Control.Site().Parent(), pointer);
  if (mCore.InPlace.IsActive() && (pointer != kDefault || old != kDefault)) SetCursor(CursorOf(pointer));
}

void MousePointer::Reset() {
  if (mPointer != kDefault) Set(kDefault);
}

bool MousePointer::Keep(WPARAM wParam, LPARAM lParam) {
  const HWND window = mCore.InPlace.ContainerWindow();
  if (mPointer == kDefault || !window || reinterpret_cast<HWND>(wParam) != window ||
      LOWORD(lParam) != HTCLIENT || !mCore.InPlace.Area().Touches(modAPI::GetCursorClientPos(window)) ||
      ContainerIsHostForm()) {
    return false;
  }
  SetCursor(CursorOf(mPointer));
  return true;
}

}  // namespace vexo

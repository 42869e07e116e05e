/*
 * Loads two bitmap strips from the program's resources into a control's image list, then gives the
 * images the keys by which items name their pictures. Both loaders go through LoadStrip and differ
 * in resource, image size and keys.
 */
#include "examples/showcase/Icons.h"

namespace vexo::showcase {
namespace {

host::Object PictureOf(const wchar_t* resource) {
  PICTDESC description{};
  description.cbSizeofstruct = sizeof description;
  description.picType = PICTYPE_BITMAP;
  description.bmp.hbitmap = LoadBitmapW(GetModuleHandleW(nullptr), resource);
  ComPtr<IPictureDisp> picture;
  // TRUE hands the bitmap to the picture, which frees it when it is itself released.
  OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, &picture);
  return host::Object(picture.Get());
}

// Magenta is transparent unless MaskColor says otherwise.
void LoadStrip(const host::Object& control, const wchar_t* resource, int size,
               std::initializer_list<const wchar_t*> keys) {
  control.Set(L"ImageWidth", size).Set(L"ImageHeight", size);
  const host::Object images = control[L"ListImages"];
  images.Call(L"Add", 0, L"", PictureOf(resource));
  // Keys go by position, counting from 1: the third key names the third image. Their order must
  // match the strip.
  for (int index = 1; const wchar_t* key : keys) images.Item(index++).Set(L"Key", key);
}

}  // namespace

void LoadSmallIcons(const host::Object& control) {
  LoadStrip(control, L"SMALL_ICONS", 16,
            {L"new", L"open", L"save", L"delete", L"up", L"down", L"flag", L"task", L"folder", L"person",
             L"calendar", L"settings"});
}

void LoadLargeIcons(const host::Object& control) {
  LoadStrip(control, L"LARGE_ICONS", 32, {L"task", L"person", L"calendar", L"settings"});
}

}  // namespace vexo::showcase

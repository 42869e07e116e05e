/*
 * Answers for one image by asking the store it is weakly linked to; once removed, it has index 0
 * and keeps its key by itself.
 */
#include "items/ListImage.h"

#include "items/ListImages.h"

namespace vexo {

ListImage::ListImage(ListImages& store) : mStore(&store) {}

int ListImage::Index() const { return mStore.Get() ? mStore.Get()->IndexOf(*this) : 0; }

void ListImage::SetKey(std::wstring key) {
  if (key == Key()) return;
  if (Index() == 0) {
    StoreKey(std::move(key));
  } else {
    // Inside the store keys are unique, so the store makes the change.
    mStore.Lock()->ChangeKey(*this, std::move(key));
  }
}

ComPtr<IPictureDisp> ListImage::Picture() const {
  const int index = Index();
  return modAPI::PictureFromIcon(UniqueIcon(
      index ? ImageList_GetIcon(mStore.Get()->ImageListHandle(), index - 1, ILD_TRANSPARENT) : nullptr));
}

HRESULT ListImage::put_Tag(VARIANT* value) {
  return value ? Do([&] { SetTag(Import(Unaligned(value))); }) : E_POINTER;
}

}  // namespace vexo

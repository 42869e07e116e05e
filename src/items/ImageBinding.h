// Where the control's images come from: its own store, or an image list of the host's.
#pragma once

#include "items/ListImages.h"

namespace vexo {

class ImageBinding : Pinned {
 public:
  explicit ImageBinding(ItemOwner& owner);

  ListImages& Store();

  // The control's properties. They ask the external list when there is one.
  OLE_HANDLE hImageList();
  int ImageWidth();
  void SetImageWidth(int width);
  int ImageHeight();
  void SetImageHeight(int height);
  ComPtr<IDispatch> ExternalImageList() const;
  void SetExternalImageList(IDispatch* list);

  // The size for layout, which must not call the host: an external list's is as Sync last read it.
  SIZE ImageSize() const;
  void Sync();

  // Centres the image in `rect`. A missing key may raise the Error event; nothing is thrown.
  void DrawImage(HDC dc, const Rect& rect, const Variant& image, bool disabled, bool selected = false);

  void ReleaseResources();
};

}  // namespace vexo

// Where the control's images come from: its own store, or an image list of the host's.
#pragma once

#include "items/ListImages.h"

namespace vexo {

class ImageBinding : Pinned {
 public:
  explicit ImageBinding(ItemOwner& owner) : mOwner(owner) {}

  ListImages& Store();

  // The control's properties. They ask the external list when there is one.
  OLE_HANDLE hImageList();
  int ImageWidth();
  void SetImageWidth(int width) { Store().SetImageWidth(width); }
  int ImageHeight();
  void SetImageHeight(int height) { Store().SetImageHeight(height); }
  ComPtr<IDispatch> ExternalImageList() const;
  void SetExternalImageList(IDispatch* list);

  // The size for layout, which must not call the host: an external list's is as Sync last read it.
  SIZE ImageSize() const;
  void Sync();

  // Centres the image in `rect`. A missing key may raise the Error event; nothing is thrown.
  void DrawImage(HDC dc, const Rect& rect, const Variant& image, bool disabled, bool selected = false);

  void ReleaseResources();

 private:
  bool HasExternal() const { return mExternalImageList && (!mExternalLife || *mExternalLife); }
  // A property of the external list, or `own` when there is no such list.
  std::optional<int> Ask(const wchar_t* property, int own, LateBound::Failure* failure = nullptr);
  int AskLength(const wchar_t* property, int own);
  int IndexOf(const Variant& image);

  ItemOwner& mOwner;
  ComPtr<ListImages> mStore;
  IDispatch* mExternalImageList = nullptr;  // uncounted: the host keeps it alive
  Lifeline mExternalLife;                   // only when it is an object of ours
  SIZE mExternalSize{};
  bool mAsking = false;
};

}  // namespace vexo

// The control's own images: an image list, and beside it a keyed entry for each image.
#pragma once

#include "items/ItemOwner.h"
#include "items/ListImage.h"
#include "items/Pictures.h"

namespace vexo {

constexpr OleColor kDefaultMaskColor = RGB(255, 0, 255);

// All that a store holds, apart from any store.
struct ImageSet {
  struct Label {
    std::wstring Key;
    Variant Tag;
  };

  SIZE Size;
  OleColor MaskColor;
  bool UseMaskColor;
  Pixels Strip = {};
  std::vector<Label> Labels = {};
};

class ListImages : public Automation<_ListImages> {
 public:
  explicit ListImages(ItemOwner& owner) : mParentControl(&owner) {}

  int Count() const { return mItems.Count(); }
  int IndexOf(const ListImage& image) const { return mItems.PositionOf(image); }
  // The index for a key, or for a position written as text. 0 when there is none, which only the Error
  // event tells of.
  int IndexToDraw(const std::wstring& key);

  // These can change only while the store is empty.
  SIZE ImageSize() const { return mImageSize; }
  void SetImageWidth(int width) { SetImageLength(mImageSize.cx, width); }
  void SetImageHeight(int height) { SetImageLength(mImageSize.cy, height); }
  OleColor MaskColor() const { return mMaskColor; }
  void SetMaskColor(OleColor color);
  bool UseMaskColor() const { return mUseMaskColor; }
  void SetUseMaskColor(bool use);

  HIMAGELIST ImageListHandle() const { return mImageList.get(); }
  void EnsureImageList();

  void ChangeKey(ListImage& image, std::wstring key);
  void RemoveAll();

  ImageSet Save() const;
  // Replaces the images, their size, keys, tags and mask.
  void Load(const ImageSet& images);
  void CopyFrom(ListImages& source);

  STDMETHODIMP Add(LONG index, BSTR key, VARIANT picture, _ListImage** result) override;
  STDMETHODIMP Clear() override;
  STDMETHODIMP get_Item(VARIANT keyOrIndex, _ListImage** result) override;
  STDMETHODIMP NewEnum(IUnknown** result) override;
  STDMETHODIMP Remove(VARIANT keyOrIndex) override;
  STDMETHODIMP Exists(BSTR keyOrIndex, VARIANT_BOOL* result) override;
  VEXO_GETTER(LONG, Count, *this)
  VEXO_PROPERTY(OLE_COLOR, MaskColor, *this)
  VEXO_PROPERTY(VARIANT_BOOL, UseMaskColor, *this)

 private:
  // Null after a failure that RaiseError did not throw for.
  ComPtr<ListImage> AddPicture(int index, const std::wstring& key, const Variant& picture);
  // These throw, with the store as it was.
  Pixels ReadPicture(const Variant& picture) const;
  ListImage& AddStrip(int index, const std::wstring& key, const Pixels& pixels);
  void Adopt(int index, const std::wstring& key);

  void SetImageLength(LONG& field, int length);
  // Reports it when the store is not.
  bool RequireEmpty();
  void ReportMissing(const Variant& keyOrIndex);
  void RaiseError(int number, std::wstring_view text1 = {}, std::wstring_view text2 = {});
  void Refresh();

  WeakLink<ItemOwner> mParentControl;
  UniqueImageList mImageList;
  KeyedCollection<ListImage> mItems;
  SIZE mImageSize{};
  OleColor mMaskColor = kDefaultMaskColor;
  bool mUseMaskColor = true;
};

}  // namespace vexo

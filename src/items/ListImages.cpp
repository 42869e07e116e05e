/*
 * Keeps images in two parallel structures, a Windows image list with the pixels and a keyed
 * collection of entries, where the entry at position n stands for image n - 1. AddPicture and Load
 * both go through AddStrip, which cuts a picture into images and makes its checks before it
 * changes anything. Size and mask settings can be changed only while there are no entries. Errors
 * go out through the parent control, which is also refreshed after changes to the images.
 */
#include "items/ListImages.h"

#include "framework/Enumerator.h"
#include "framework/WindowHelpers.h"

namespace vexo {
namespace {

// Null for a size that no list can have.
UniqueImageList CreateImageList(SIZE size) {
  if (!FitsInImageList(size)) return nullptr;
  const int depth = modAPI::ScreenColorDepth();
  // Screens of 4 or 8 bits get an 8-bit list, others, 32-bit ones included, a 16-bit list.
  const UINT colors = depth == 4 || depth == 8 ? ILC_COLOR8 : ILC_COLOR16;
  return UniqueImageList(ImageList_Create(size.cx, size.cy, ILC_MASK | colors, 0, 0));
}

// The images of a strip with the key "tb" are "tb", "tb2", "tb3" and so on.
std::wstring KeyInStrip(const std::wstring& key, int offset) {
  // Without the test for an empty key, the later images of an unnamed strip would be called "2",
  // "3" and so on.
  return key.empty() || offset == 0 ? key : key + std::to_wstring(offset + 1);
}

}  // namespace

// Gives 0 when there is nothing to draw. A missing image is reported only if the control turns
// errors into events, and quietly, so that the caller still gets its 0.
int ListImages::IndexToDraw(const std::wstring& key) {
  if (const ListImage* image = mItems.FindByKeyOrPosition(key)) return IndexOf(*image);
  if (mParentControl.Get() && mParentControl.Get()->ReportsErrorsAsEvents()) {
    Quietly([&] { ReportMissing(key); });
  }
  return 0;
}

void ListImages::SetImageLength(LONG& field, int length) {
  if (length == field || !RequireEmpty()) return;
  // Zero is allowed: AddStrip then takes the size from the picture.
  if (length < 0) return RaiseError(errInvalidValue);
  field = length;
  Refresh();
}

void ListImages::SetMaskColor(OleColor color) {
  if (color != mMaskColor && RequireEmpty()) mMaskColor = color;
}

void ListImages::SetUseMaskColor(bool use) {
  if (use != mUseMaskColor && RequireEmpty()) mUseMaskColor = use;
}

void ListImages::EnsureImageList() {
  // The list may still be null afterwards, when CreateImageList turns the size down.
  if (!mImageList) mImageList = CreateImageList(mImageSize);
}

void ListImages::ChangeKey(ListImage& image, std::wstring key) {
  // ListImage::SetKey has already turned away an unchanged key, which would be found here as its
  // own duplicate.
  if (mItems.Find(key)) return RaiseError(errDuplicateKey);
  mItems.ChangeKey(image, std::move(key));
}

void ListImages::RemoveAll() {
  // Held until the method ends, so the entries are let go only after the list is gone and the
  // control refreshed. The image size is kept for the next picture.
  const auto removed = mItems.TakeAll();
  mImageList.reset();
  Refresh();
}

ImageSet ListImages::Save() const {
  ImageSet images{mImageSize, mMaskColor, mUseMaskColor};
  if (Count() > 0) images.Strip = PixelsOfImages(ImageListHandle(), 0, Count());
  for (const ListImage* image : mItems) images.Labels.push_back({image->Key(), image->Tag()});
  return images;
}

void ListImages::Load(const ImageSet& images) {
  const auto removed = mItems.TakeAll();
  mImageList.reset();
  mImageSize = images.Size;
  mMaskColor = images.MaskColor;
  mUseMaskColor = images.UseMaskColor;
  // The strip goes in without keys, as the labels supply them one by one below.
  if (!images.Labels.empty()) AddStrip(0, {}, images.Strip);
  int index = 0;
  for (const ImageSet::Label& label : images.Labels) {
    const ComPtr<ListImage> image = mItems.At(++index);
    if (!image) break;
    // A refused key leaves this image without one, but it still gets its tag and the loop goes on.
    Quietly([&] { image->SetKey(label.Key); });
    image->SetTag(label.Tag);
  }
  Refresh();
}

void ListImages::CopyFrom(ListImages& source) {
  if (&source != this) Load(source.Save());
}

ComPtr<ListImage> ListImages::AddPicture(int index, const std::wstring& key, const Variant& picture) {
  ComPtr<ListImage> image;
  try {
    // More images than entries means that the host has added one through the handle. That image
    // gets the new entry, and the picture passed in is not used.
    if (mImageList && ImageList_GetImageCount(ImageListHandle()) > Count()) {
      Adopt(index, key);
    } else {
      image = &AddStrip(index, key, ReadPicture(picture));
    }
  } catch (const Error& error) {
    RaiseError(error.Number, error.Number == errPictureFile ? picture.ToText() : L"");
  }
  if (image) Refresh();
  return image;
}

Pixels ListImages::ReadPicture(const Variant& picture) const {
  const ComPtr<IPicture> source =
      picture.IsText() ? LoadPictureFile(picture.ToText()) : Query<IPicture>(picture.Object());
  if (!source) throw Error(picture.IsText() ? int{errPictureFile} : errTypeMismatch);
  return PixelsOfPicture(*source.Get(), mImageSize,
                         mUseMaskColor ? std::optional<COLORREF>(mMaskColor) : std::nullopt);
}

ListImage& ListImages::AddStrip(int index, const std::wstring& key, const Pixels& pixels) {
  // Unless both lengths are set, the whole picture is one image. With 16 by 16 set, a picture of
  // 50 by 16 gives three images and its last 2 columns are cut off.
  const SIZE size = mImageSize.cx && mImageSize.cy ? mImageSize : SIZE{pixels.Width, pixels.Height};
  const int count = size.cx > 0 ? pixels.Width / size.cx : 0;
  // All keys are tested before anything is inserted, so a duplicate leaves the store as it was.
  // The loop runs at least once, so a duplicate key is reported ahead of a picture that is too
  // narrow.
  for (int offset = 0; offset < std::max(count, 1); ++offset) {
    if (mItems.Find(KeyInStrip(key, offset))) throw Error(errDuplicateKey);
  }
  if (count == 0 || !FitsInImageList(size, Count() + count)) throw Error(errPictureInvalid);

  if (Count() == 0) mImageList = CreateImageList(size);
  // An index that names no entry, such as 0, appends.
  const int position = mItems.At(index) ? index : Count() + 1;
  if (!mImageList ||
      !InsertImages(ImageListHandle(), position - 1, pixels.Cut(0, {size.cx * count, size.cy}))) {
    throw Error(errPictureInvalid);
  }
  // The size and the entries follow only after the pixels are in, so a failed insertion adds no
  // entries.
  mImageSize = size;
  for (int offset = 0; offset < count; ++offset) {
    mItems.Insert(position + offset, *Make<ListImage>(*this).Get(), KeyInStrip(key, offset));
  }
  return *mItems.At(position);
}

// Gives an entry to an image that the host has put into the list through its handle.
void ListImages::Adopt(int index, const std::wstring& key) {
  const SIZE size = ImageSizeOf(ImageListHandle());
  if (!FitsInImageList(size, Count() + 1)) throw Error(errPictureInvalid);
  mItems.Insert(index, *Make<ListImage>(*this).Get(), key);
  mImageSize = size;
}

bool ListImages::RequireEmpty() {
  if (Count() == 0) return true;
  RaiseError(errImagesPresent);
  return false;
}

void ListImages::ReportMissing(const Variant& keyOrIndex) {
  const ComPtr<ItemOwner> control = mParentControl.Lock();
  const std::wstring element = keyOrIndex.AsText().value_or(L"");
  const std::wstring store = (control ? control->Site().GetDisplayName() : L"") + L".ListImages";
  // A missing key "tb" is shown in quotes; a missing number 7 is shown bare, along with the count
  // of images.
  if (keyOrIndex.IsText()) return RaiseError(errElementNotFound, L'"' + element + L'"', store);
  RaiseError(errElementNotFound, element, store + L" (Count = " + std::to_wstring(Count()) + L")");
}

void ListImages::RaiseError(int number, std::wstring_view text1, std::wstring_view text2) {
  // The qualified name is needed, since this method hides the free function.
  vexo::RaiseError(mParentControl, number, text1, text2);
}

void ListImages::Refresh() {
  if (const ComPtr<ItemOwner> control = mParentControl.Lock()) control->Refresh();
}

HRESULT ListImages::Add(LONG index, BSTR key, VARIANT picture, _ListImage** result) {
  return Get(result, [&] { return AddPicture(index, Import(key), Import(picture)); });
}

HRESULT ListImages::Clear() {
  return Do([&] { RemoveAll(); });
}

HRESULT ListImages::get_Item(VARIANT keyOrIndex, _ListImage** result) {
  return Get(result, [&] {
    const Variant name = Import(keyOrIndex);
    const ComPtr<ListImage> image = name.IsText() ? mItems.FindByKeyOrPosition(TextOf(name.bstrVal))
                                                  : mItems.At(PositionOfNumber(name, Count()));
    if (!image) ReportMissing(name);
    return image;
  });
}

HRESULT ListImages::NewEnum(IUnknown** result) {
  return Get(result, [&] {
    std::vector<Variant> images;
    // The enumerator gets a list of its own, so removing images during a loop does not disturb it.
    for (ListImage* image : mItems) images.emplace_back(image->Dispatch());
    return MakeEnumerator(std::move(images));
  });
}

HRESULT ListImages::Remove(VARIANT keyOrIndex) {
  return Do([&] {
    const Variant name = Import(keyOrIndex);
    // Text counts as a key alone here, while get_Item also takes it as a position.
    const ListImage* image =
        name.IsText() ? mItems.Find(TextOf(name.bstrVal)) : mItems.At(PositionOfNumber(name, Count()));
    if (!image) return ReportMissing(name);
    // Must be read before Take, after which the image has no position, and it serves to remove the
    // matching pixels.
    const int index = IndexOf(*image);
    const ComPtr<ListImage> removed = mItems.Take(index);
    ImageList_Remove(ImageListHandle(), index - 1);
    Refresh();
  });
}

HRESULT ListImages::Exists(BSTR keyOrIndex, VARIANT_BOOL* result) {
  return Get(result, [&] { return mItems.FindByKeyOrPosition(TextOf(keyOrIndex)) != nullptr; });
}

}  // namespace vexo

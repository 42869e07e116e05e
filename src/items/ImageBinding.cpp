#include "items/ImageBinding.h"

namespace vexo {
namespace {

constexpr wchar_t kHandleName[] = L"hImageList";
constexpr wchar_t kWidthName[] = L"ImageWidth";
constexpr wchar_t kHeightName[] = L"ImageHeight";

int IndexInExternalList(const LateBound& list, const std::wstring& key) {
  const LateBound images = list.GetChild(L"ListImages");
  if (const auto own = ComObject::Own<ListImages>(images.Dispatch())) return own->IndexToDraw(key);
  const LateBound image = images ? images.GetChild(DISPID_VALUE, {key}) : list.GetChild(L"ListImages", {key});
  return image.GetInt(L"Index").value_or(0);
}

void DrawDisabled(HDC dc, HIMAGELIST list, int image, Point corner) {
  const UniqueIcon icon(ImageList_GetIcon(list, image, ILD_NORMAL));
  DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.get()), 0, corner.x, corner.y, 0, 0,
             DST_ICON | DSS_DISABLED);
}

}  // namespace

ListImages& ImageBinding::Store() {
  if (!mStore) mStore = Make<ListImages>(mOwner);
  return *mStore.Get();
}

OLE_HANDLE ImageBinding::hImageList() {
  return Ask(kHandleName, reinterpret_cast<OLE_HANDLE>(Store().ImageListHandle())).value_or(0);
}

int ImageBinding::ImageWidth() { return AskLength(kWidthName, Store().ImageSize().cx); }
int ImageBinding::ImageHeight() { return AskLength(kHeightName, Store().ImageSize().cy); }

ComPtr<IDispatch> ImageBinding::ExternalImageList() const {
  return HasExternal() ? mExternalImageList : nullptr;
}

void ImageBinding::SetExternalImageList(IDispatch* list) {
  const ComPtr<IDispatch> held = list;
  if (list && !LateBound(list).GetInt(kHandleName)) {
    mOwner.Refresh();
    return mOwner.RaiseError(errObjectType);
  }
  const auto own = ComObject::Own<ComObject>(list);
  mExternalLife = own ? own->GetLifeline() : nullptr;
  mExternalImageList = list;
  if (list) Store().EnsureImageList();
  Sync();
  mOwner.Refresh();
}

SIZE ImageBinding::ImageSize() const {
  const SIZE size = HasExternal() ? mExternalSize : mStore ? mStore->ImageSize() : SIZE{};
  return {LimitPixels(size.cx), LimitPixels(size.cy)};
}

void ImageBinding::Sync() {
  if (!HasExternal()) return;
  const SIZE own = Store().ImageSize();
  mExternalSize = {Ask(kWidthName, own.cx).value_or(0), Ask(kHeightName, own.cy).value_or(0)};
}

void ImageBinding::DrawImage(HDC dc, const Rect& rect, const Variant& image, bool disabled, bool selected) {
  const int index = IndexOf(image);
  if (index < 1) return;
  const auto list = reinterpret_cast<HIMAGELIST>(hImageList());
  if (!list || index > ImageList_GetImageCount(list)) return;
  const SIZE size = ImageSize();
  const Point corner = rect.Centered(size.cx, size.cy).TopLeft();
  if (disabled) return DrawDisabled(dc, list, index - 1, corner);
  ImageList_Draw(list, index - 1, dc, corner.x, corner.y, ILD_TRANSPARENT | (selected ? ILD_SELECTED : 0));
}

void ImageBinding::ReleaseResources() {
  mExternalImageList = nullptr;
  if (mStore) mStore->RemoveAll();
}

// A control that is its own list, directly or round a ring, answers for its own store the second time.
std::optional<int> ImageBinding::Ask(const wchar_t* property, int own, LateBound::Failure* failure) {
  if (!HasExternal() || mAsking) return own;
  const ScopedValue asking(mAsking, true);
  const auto value =
      LateBound(mExternalImageList).Invoke(property, DISPATCH_PROPERTYGET | DISPATCH_METHOD, {}, failure);
  if (value && value->vt == VT_UI4) return static_cast<int>(value->ulVal);
  return value ? value->AsInt() : std::nullopt;
}

int ImageBinding::AskLength(const wchar_t* property, int own) {
  LateBound::Failure failure;
  if (const auto length = Ask(property, own, &failure)) return *length;
  if (HRESULT_FACILITY(failure.Result) != FACILITY_CONTROL) throw Error(errTypeMismatch);
  const int number = HRESULT_CODE(failure.Result);
  throw failure.Description.empty() ? Error(number) : Error(number, failure.Description);
}

// The host may replace `image` as soon as it is called.
int ImageBinding::IndexOf(const Variant& image) {
  if (image.vt == VT_I4) return image.lVal;
  if (image.vt == VT_I2) return image.iVal;
  int index = 0;
  Quietly([&] {
    if (!image.IsText()) {
      index = RoundToEven(Val(Variant(image).AsText().value_or(L"")));
    } else if (const std::wstring key = image.ToText(); HasExternal()) {
      index = IndexInExternalList(LateBound(mExternalImageList), key);
    } else {
      index = Store().IndexToDraw(key);
    }
  });
  return index;
}

}  // namespace vexo

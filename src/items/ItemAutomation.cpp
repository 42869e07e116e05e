// Items and their collections as a host sees them.
#include "framework/Enumerator.h"
#include "items/ItemRecords.h"

namespace vexo {
namespace {

class AutomatedItem final : public VexoItem {
 public:
  explicit AutomatedItem(VexoItems& items) : VexoItem(items) {}

  VEXO_PROPERTY(OLE_COLOR, ForeColor, *this)
  VEXO_PROPERTY(OLE_COLOR, BackColor, *this)
  VEXO_PROPERTY(OLE_COLOR, HotForeColor, *this)
  VEXO_PROPERTY(OLE_COLOR, HotBackColor, *this)
  VEXO_PROPERTY(OLE_COLOR, SelectedForeColor, *this)
  VEXO_PROPERTY(OLE_COLOR, SelectedBackColor, *this)
  VEXO_PROPERTY(OLE_COLOR, ValueForeColor, *this)
  VEXO_PROPERTY(OLE_COLOR, ValueBackColor, *this)
  VEXO_PROPERTY(OLE_COLOR, ValueSelectedForeColor, *this)
  VEXO_PROPERTY(OLE_COLOR, ValueSelectedBackColor, *this)
  VEXO_PROPERTY(OLE_COLOR, AreaBackColor, *this)
  VEXO_PROPERTY(OLE_COLOR, HotAreaBackColor, *this)
  VEXO_PROPERTY(VARIANT_BOOL, Bold, *this)
  VEXO_PROPERTY(VARIANT_BOOL, Italic, *this)
  VEXO_PROPERTY(VARIANT_BOOL, UnderLine, *this)
  VEXO_PROPERTY(VARIANT_BOOL, HotBold, *this)
  VEXO_PROPERTY(VARIANT_BOOL, HotItalic, *this)
  VEXO_PROPERTY(VARIANT_BOOL, HotUnderline, *this)
  VEXO_PROPERTY(VARIANT_BOOL, SelectedBold, *this)
  VEXO_PROPERTY(VARIANT_BOOL, SelectedItalic, *this)
  VEXO_PROPERTY(VARIANT_BOOL, SelectedUnderline, *this)
  VEXO_PROPERTY(VARIANT_BOOL, HandPointer, *this)
  VEXO_PROPERTY(VARIANT_BOOL, HotTrackSelect, *this)
  VEXO_PROPERTY(VARIANT_BOOL, Checked, *this)
  VEXO_PROPERTY(VARIANT_BOOL, Enabled, *this)
  VEXO_PROPERTY(VARIANT_BOOL, Expanded, *this)
  VEXO_PROPERTY(VARIANT_BOOL, Selected, *this)
  VEXO_PROPERTY(BSTR, Key, *this)
  VEXO_PROPERTY(BSTR, Caption, *this)
  VEXO_PROPERTY(BSTR, Shortcut, *this)
  VEXO_PROPERTY(BSTR, ToolTipText, *this)
  VEXO_PROPERTY(BSTR, Description, *this)
  VEXO_PROPERTY(VARIANT, Value, *this)
  VEXO_PROPERTY(VARIANT, Tag, *this)
  VEXO_PROPERTY(VARIANT, Image, *this)
  VEXO_PROPERTY(VARIANT, HotImage, *this)
  VEXO_PROPERTY(VARIANT, SelectedImage, *this)
  VEXO_PROPERTY(VARIANT, DisabledImage, *this)
  VEXO_PROPERTY(LONG, Index, *this)
  VEXO_PROPERTY(LONG, Indent, *this)
  VEXO_PROPERTY(VexoItemType, ItemType, *this)
  VEXO_PROPERTY(VisibilityConstants, Visibility, *this)
  VEXO_PROPERTY(AlignmentConstants, Alignment, *this)
  VEXO_GETTER(VARIANT_BOOL, HasChildren, *this)
  VEXO_GETTER(_VexoItems*, SubItems, *this)
  VEXO_GETTER(_VexoItem*, ParentItem, *this)
  VEXO_GETTER(float, Left, *this)
  VEXO_GETTER(float, Top, *this)
  VEXO_PROPERTY(float, Width, *this)
  VEXO_PROPERTY(float, Height, *this)

  STDMETHODIMP putref_Tag(IDispatch** value) override {
    return value ? Do([&] { SetTag(*value); }) : E_POINTER;
  }

  STDMETHODIMP putref_ParentItem(_VexoItem* value) override {
    return Do([&] { SetParentItem(Own<VexoItem>(value).Get()); });
  }

  STDMETHODIMP PopupMenu(float x, float y) override {
    return Do([&] {
      const auto owner = ParentControl();
      if (!owner) throw Error(errNoObject);
      owner->PopupMenuAt(*this, x, y);
    });
  }

  STDMETHODIMP EnsureVisible(VARIANT* result) override {
    return Get(result, [&] {
      if (IsInControl()) ParentControl()->EnsureIndexVisible(Index());
      return Variant();
    });
  }

  STDMETHODIMP GetDataFrom(_VexoItem** item, VARIANT_BOOL* result) override {
    return Get(result, [&] {
      const ComPtr<VexoItem> source = Own<VexoItem>(item ? *item : nullptr);
      return source && CopyItem(*source.Get(), *this);
    });
  }

 private:
  using Axis = float (ControlSite::*)(float, ScaleMode, ScaleMode) const;
  static constexpr Axis kAcross = &ControlSite::ConvertScaleX;
  static constexpr Axis kDown = &ControlSite::ConvertScaleY;

  // Without a control every unit is a pixel.
  int Convert(Axis axis, float value, ScaleMode from, ScaleMode to) const {
    const auto owner = ParentControl();
    return RoundToEven(owner ? (owner->Site().*axis)(value, from, to) : value);
  }

  int Size(Axis axis, int (VexoItem::*pixels)()) {
    if (const auto owner = ParentControl()) owner->SyncMetrics();
    return Convert(axis, (this->*pixels)(), smPixels, smContainerSize);
  }

  int Left() const { return Convert(kAcross, Rects().Item.left, smPixels, smContainerPosition); }
  int Top() const { return Convert(kDown, Rects().Content.top, smPixels, smContainerPosition); }
  int Width() { return Size(kAcross, &VexoItem::CalcWidth); }
  int Height() { return Size(kDown, &VexoItem::CalcHeight); }
  void SetWidth(float width) { SetFixedWidth(Convert(kAcross, width, smContainerSize, smPixels)); }
  void SetHeight(float height) { SetFixedHeight(Convert(kDown, height, smContainerSize, smPixels)); }
};

// What cannot even be copied names no item.
Variant KeyOrIndexOf(const VARIANT& value) {
  Variant copy;
  Quietly([&] { copy = Import(value); });
  return copy;
}

class AutomatedItems final : public VexoItems {
 public:
  explicit AutomatedItems(ItemOwner& owner) : VexoItems(owner) {}
  explicit AutomatedItems(VexoItem& parent) : VexoItems(parent) {}

  VEXO_GETTER(LONG, Count, *this)

  STDMETHODIMP get_Item(VARIANT keyOrIndex, _VexoItem** result) override {
    return Get(result, [&] { return Item(KeyOrIndexOf(keyOrIndex)); });
  }

  STDMETHODIMP Exists(VARIANT keyOrIndex, VARIANT_BOOL* result) override {
    return Get(result, [&] { return Item(KeyOrIndexOf(keyOrIndex)).Get() != nullptr; });
  }

  STDMETHODIMP NewEnum(IUnknown** result) override {
    return Get(result, [&] {
      std::vector<Variant> snapshot;
      snapshot.reserve(Count());
      for (int index = 1; index <= Count(); ++index) snapshot.emplace_back(At(index)->Dispatch());
      return MakeEnumerator(std::move(snapshot));
    });
  }

  STDMETHODIMP Add(LONG index, BSTR key, BSTR caption, VexoItemType type, VARIANT image,
                   _VexoItem** result) override {
    return Get(result, [&] { return AddItem(index, Import(key), Import(caption), type, Import(image)); });
  }

  STDMETHODIMP Remove(VARIANT keyOrIndex) override {
    return Do([&] { RemoveItem(KeyOrIndexOf(keyOrIndex)); });
  }

  STDMETHODIMP Clear() override {
    return Do([&] { RemoveAll(); });
  }

  STDMETHODIMP Sort(VARIANT first, VARIANT last) override {
    return Do([&] { SortBetween(KeyOrIndexOf(first), KeyOrIndexOf(last)); });
  }
};

}  // namespace

ComPtr<VexoItem> VexoItem::Create(VexoItems& items) { return Make<AutomatedItem>(items); }

ComPtr<VexoItems> VexoItems::Create(ItemOwner& owner) { return Make<AutomatedItems>(owner); }

ComPtr<VexoItems> VexoItems::CreateSubItems(VexoItem& parent) { return Make<AutomatedItems>(parent); }

}  // namespace vexo

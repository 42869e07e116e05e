// The entry for one image of the control's own store.
#pragma once

#include "KytVexoUI.h"
#include "framework/Automation.h"
#include "framework/KeyedCollection.h"

namespace vexo {

class ListImages;

class ListImage : public Automation<_ListImage>, public KeyedElement {
 public:
  explicit ListImage(ListImages& store);

  // 0 once the image has been removed.
  int Index() const;
  void SetKey(std::wstring key);
  const Variant& Tag() const { return mTag; }
  void SetTag(Variant tag) { mTag = std::move(tag); }
  // An icon of the caller's own.
  ComPtr<IPictureDisp> Picture() const;

  VEXO_GETTER(VARIANT, Tag, *this)
  VEXO_GETTER(LONG, Index, *this)
  VEXO_PROPERTY(BSTR, Key, *this)
  VEXO_GETTER(IPictureDisp*, Picture, *this)
  STDMETHODIMP put_Tag(VARIANT* value) override;
  STDMETHODIMP putref_Tag(VARIANT* value) override { return put_Tag(value); }

 private:
  WeakLink<ListImages> mStore;
  Variant mTag;
};

}  // namespace vexo

// The control's automation interface: each member hands its work to a collaborator.

#include "control/Template.h"
#include "control/VexoUI.h"
#include "items/ItemRecords.h"

namespace vexo {
namespace {

// A property that is read from the appearance as it is stored.
#define STORED_PROPERTY(Type, Name)                              \
  STDMETHODIMP get_##Name(Type* result) override {               \
    return Get(result, [&] { return Parts().appearance.Name; }); \
  }                                                              \
  STDMETHODIMP put_##Name(Type value) override {                 \
    return Do([&] { Properties().Set##Name(Import(value)); });   \
  }

#define SPACE_PROPERTY(Name, field)                                                   \
  STDMETHODIMP get_##Name(LONG* result) override {                                    \
    return Get(result, [&] { return Properties().Space(Parts().appearance.field); }); \
  }                                                                                   \
  STDMETHODIMP put_##Name(LONG* value) override { return PutSpace(Parts().appearance.field, value); }

class ControlAutomation final : public VexoUI {
  STORED_PROPERTY(OLE_COLOR, BackColor)
  STORED_PROPERTY(OLE_COLOR, BorderColor)
  STORED_PROPERTY(OLE_COLOR, ForeColor)
  STORED_PROPERTY(BackStyleConstants, BackStyle)
  STORED_PROPERTY(BorderStyleConstants, BorderStyle)
  STORED_PROPERTY(EdgeConstants, EdgeStyle)
  STORED_PROPERTY(BSTR, Caption)
  STORED_PROPERTY(AlignmentConstants, CaptionAlignment)
  STORED_PROPERTY(CaptionStyleConstants, CaptionStyle)
  STORED_PROPERTY(OrientationConstants, Orientation)
  STORED_PROPERTY(ScrollBarStyleConstants, ScrollBarStyle)
  STORED_PROPERTY(PlusMinusStyleConstants, PlusMinusStyle)
  STORED_PROPERTY(FontSourceConstants, FontSource)
  STORED_PROPERTY(VARIANT_BOOL, ShowTreeLines)
  STORED_PROPERTY(VARIANT_BOOL, ShowFocusRect)
  STORED_PROPERTY(VARIANT_BOOL, Enabled)
  STORED_PROPERTY(VARIANT_BOOL, Sorted)
  STORED_PROPERTY(VARIANT, TabPos)

  SPACE_PROPERTY(InnerSpaceLeft, InnerSpace.left)
  SPACE_PROPERTY(InnerSpaceTop, InnerSpace.top)
  SPACE_PROPERTY(InnerSpaceRight, InnerSpace.right)
  SPACE_PROPERTY(InnerSpaceBottom, InnerSpace.bottom)
  SPACE_PROPERTY(OuterSpaceLeft, OuterSpace.left)
  SPACE_PROPERTY(OuterSpaceTop, OuterSpace.top)
  SPACE_PROPERTY(OuterSpaceRight, OuterSpace.right)
  SPACE_PROPERTY(OuterSpaceBottom, OuterSpace.bottom)

  VEXO_PROPERTY(VARIANT_BOOL, EventOnError, Properties())
  VEXO_PROPERTY(LONG, IndentSize, Properties())
  VEXO_PROPERTY(LONG, TopIndex, Parts().layout)
  VEXO_PROPERTY(LONG, ImageWidth, Parts().images)
  VEXO_PROPERTY(LONG, ImageHeight, Parts().images)
  VEXO_GETTER(OLE_HANDLE, hImageList, Parts().images)
  VEXO_GETTER(IDispatch*, ExternalImageList, Parts().images)
  VEXO_GETTER(VARIANT_BOOL, Redraw, Parts().layout)
  VEXO_GETTER(_VexoItem*, HotItem, Parts().hot)
  VEXO_GETTER(_VexoItem*, NewItem, Owner())
  VEXO_GETTER(_VexoItem*, SelectedItem, Parts().selection)

  STDMETHODIMP put_Redraw(VARIANT_BOOL value) override {
    return Do([&] { Properties().SetRedraw(Import(value)); });
  }

  STDMETHODIMP putref_ExternalImageList(IDispatch* value) override {
    return Do([&] { Parts().images.SetExternalImageList(value); });
  }

  STDMETHODIMP putref_SelectedItem(_VexoItem* value) override {
    return Do([&] {
      const ComPtr<VexoItem> item = Own<VexoItem>(value);
      if (value && !item) return Properties().RaiseError(errTypeMismatch);
      Selection& selection = Parts().selection;
      selection.SelectIndex(item ? item->Index() : -1);
      selection.SetCaretIndex(selection.GetSelectedIndex());
    });
  }

  STDMETHODIMP get_VexoItems(_VexoItems** result) override {
    return Get(result, [&] { return &Parts().items; });
  }

  // A collection belongs to one control, so assigning another's copies what it holds.
  STDMETHODIMP putref_VexoItems(_VexoItems* value) override {
    return Do([&] {
      const ComPtr<VexoItems> source = Own<VexoItems>(value);
      if (!source) return Properties().RaiseError(errInvalidValue);
      if (source.Get() != &Parts().items) CopyItems(*source.Get(), Parts().items);
    });
  }

  STDMETHODIMP get_ListImages(_ListImages** result) override {
    return Get(result, [&] { return &Parts().images.Store(); });
  }

  STDMETHODIMP putref_ListImages(_ListImages* value) override {
    return Do([&] {
      const ComPtr<ListImages> source = Own<ListImages>(value);
      if (!source) return Properties().RaiseError(errInvalidValue);
      if (source.Get() != &Parts().images.Store()) Parts().images.Store().CopyFrom(*source.Get());
    });
  }

  STDMETHODIMP get_Font(IFontDisp** result) override {
    return Get(result, [&] { return Query<IFontDisp>(Parts().appearance.MyFont.Get()); });
  }

  STDMETHODIMP putref_Font(IFontDisp** value) override {
    return value ? Do([&] { Properties().SetFont(*value); }) : E_POINTER;
  }

  STDMETHODIMP Refresh() override {
    return Do([&] { Parts().layout.Refresh(); });
  }

  STDMETHODIMP AboutBox() override {
    return Do([&] { ShowAboutBox(); });
  }

  STDMETHODIMP ItemIsVisible(VARIANT keyOrIndex, VARIANT_BOOL* result) override {
    return Get(result, [&] { return Properties().ItemIsVisible(Import(keyOrIndex)); });
  }

  STDMETHODIMP SaveTemplate(BSTR fileName, VARIANT_BOOL* result) override {
    return Get(result, [&] { return SaveTemplateFile(Parts(), Properties(), Import(fileName)); });
  }

  STDMETHODIMP LoadTemplate(BSTR fileName, VARIANT_BOOL* result) override {
    return Get(result, [&] { return LoadTemplateFile(Parts(), Properties(), Import(fileName)); });
  }

  // The caller's variable is left holding the value in pixels.
  HRESULT PutSpace(int& pixels, LONG* value) {
    return value ? Do([&] { *value = Properties().SetSpace(pixels, *value); }) : E_POINTER;
  }
};

}  // namespace

ComPtr<IUnknown> CreateVexoUI() { return Make<ControlAutomation>()->Identity(); }

}  // namespace vexo

#include "input/ControlEvents.h"

#include "input/InputLine.h"

namespace vexo {
namespace {

VARIANT ByReference(VARTYPE type, void* variable) {
  VARIANT reference{};
  reference.vt = VT_BYREF | type;
  reference.byref = variable;
  return reference;
}

}  // namespace

void ControlEvents::Change(VexoItem& item, std::wstring_view propertyName) {
  RaiseFor(evChange, &item, {Variant(propertyName)});
}

short ControlEvents::KeyPress(short keyAscii) {
  const auto before = BeforeAction();
  Raise(DISPID_KEYPRESS, {ByReference(VT_I2, &keyAscii)});
  return keyAscii;
}

LateBound ControlEvents::CustomDropDown(VexoItem& item) {
  ComPtr<IDispatch> dropDownObject;
  const auto before = BeforeAction();
  RaiseFor(evCustomDropDown, &item, {ByReference(VT_DISPATCH, dropDownObject.GetAddressOf())});
  return LateBound(dropDownObject.Get());
}

EditOptions ControlEvents::BeforeEdit(VexoItem& item) {
  EditOptions options;
  VARIANT_BOOL locked = VARIANT_FALSE;
  const auto before = BeforeAction();
  RaiseFor(evBeforeEdit, &item,
           {ByReference(VT_I4, &options.SelStart), ByReference(VT_I4, &options.SelLength),
            ByReference(VT_I4, &options.MaxLength), ByReference(VT_BOOL, &locked)});
  options.Locked = Import(locked);
  return options;
}

Verdict ControlEvents::BeforeContextMenu(VexoItem* item, float x, float y) {
  return Ask(evBeforeContextMenu, item, {Variant(x), Variant(y)});
}

void ControlEvents::Error(int number, std::wstring_view source, std::wstring_view description) {
  Raise(DISPID_ERROREVENT, {Variant(number), Variant(source), Variant(description)});
}

void ControlEvents::RaiseFor(DISPID event, VexoItem* item, Arguments others) {
  // The host gets a reference of its own, which it is free to replace.
  const ComPtr<VexoItem> held = item;
  ComPtr<IDispatch> passed = item ? item->Dispatch() : nullptr;
  others.insert(others.begin(), ByReference(VT_DISPATCH, passed.GetAddressOf()));
  Raise(event, others);
}

void ControlEvents::RaiseMouse(DISPID event, const MouseEvent& mouse) {
  Raise(event, {Variant(mouse.Button), Variant(mouse.Shift), Variant(mouse.X), Variant(mouse.Y)});
}

short ControlEvents::RaiseKey(DISPID event, short keyCode, short shift) {
  const auto before = BeforeAction();
  Raise(event, {ByReference(VT_I2, &keyCode), Variant(shift)});
  return keyCode;
}

Verdict ControlEvents::Ask(DISPID event, VexoItem* item, Arguments others) {
  VARIANT_BOOL cancel = VARIANT_FALSE;
  others.push_back(ByReference(VT_BOOL, &cancel));
  const auto before = BeforeAction();
  RaiseFor(event, item, std::move(others));
  return cancel ? Verdict::Cancel : Verdict::Proceed;
}

std::unique_ptr<modAPI::InputLine::BeforeAction> ControlEvents::BeforeAction() const {
  return std::make_unique<modAPI::InputLine::BeforeAction>(modAPI::LineOf(mSite.ContainerWindow()));
}

}  // namespace vexo

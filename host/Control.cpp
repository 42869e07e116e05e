/*
 * Keeps what native and ActiveX controls have in common: name, position, alignment, visibility and
 * focus. The constructor registers the late-bound members, which convert their values and then go
 * through the same methods as C++ callers. Those record the new state first and then call Place,
 * Show or Close, which the derived class supplies. The form is held by a weak link, so each method
 * that needs it asks Parent and allows for null.
 */
#include "host/Control.h"

#include "framework/Error.h"
#include "framework/Text.h"
#include "framework/WindowHelpers.h"
#include "host/Form.h"

namespace vexo::host {
namespace {

// In the order of Move's arguments.
constexpr const wchar_t* kPlaceNames[] = {L"Left", L"Top", L"Width", L"Height"};

// Turns a failed conversion of a script's value into a type mismatch error.
template <class T>
T Required(const std::optional<T>& converted) {
  if (!converted) throw Error(errTypeMismatch);
  return *converted;
}

}  // namespace

Control::Control(Form& form, std::wstring_view name, const Rect& position)
    : mForm(&form),
      mName(name.substr(0, name.find(L'('))),
      mUnitsPerPixel(form.UnitsPerPixel()),
      mPosition(position) {
  // "Text1(2)" leaves the name "Text1", and Val reads the index 2 from "2)". Without a bracket the
  // name is taken whole and mIndex stays empty, which marks a control outside any array.
  if (mName.size() < name.size()) mIndex = RoundToEven(Val(name.substr(mName.size() + 1)));
  AddIdentityMembers();
  AddPositionMembers();
  AddProperty(
      L"Visible", [this] { return Visible(); },
      [this](const Variant& value) { SetVisible(Required(value.AsBool())); });
  AddProperty(
      L"Enabled", [this] { return Enabled(); },
      [this](const Variant& value) { SetEnabled(Required(value.AsBool())); });
  AddMethod(L"SetFocus", [this](const Arguments&) {
    if (!CanFocus()) throw Error(errInvalidCall);
    Focus();
  });
}

void Control::AddIdentityMembers() {
  AddProperty(L"Name", [this] { return mName; });
  AddProperty(L"Index", [this] { return mIndex ? *mIndex : throw Error(errNotAnArray); });
  AddProperty(L"hWnd", [this] { return HandleToLong(Handle()); });
  AddProperty(L"Parent", [this] { return ToVariant(Parent()); });
}

void Control::AddPositionMembers() {
  for (size_t i = 0; i < std::size(kPlaceNames); ++i) {
    // i is the place in kPlaceNames and also in MoveInUnits' array, so setting Width writes
    // element 2 and keeps the rest.
    AddProperty(
        kPlaceNames[i], [this, i] { return PlaceInUnits()[i]; },
        [this, i](const Variant& value) { MoveInUnits(i, {value}); });
  }
  AddMethod(L"Move", [this](const Arguments& values) { MoveInUnits(0, values); });
  AddProperty(
      L"Align", [this] { return ToVariant(mAlignment); },
      [this](const Variant& value) { SetAlignment(static_cast<Align>(Required(value.AsInt()))); });
}

std::array<float, 4> Control::PlaceInUnits() const {
  return {mPosition.left * mUnitsPerPixel, mPosition.top * mUnitsPerPixel, mPosition.Width() * mUnitsPerPixel,
          mPosition.Height() * mUnitsPerPixel};
}

// Starts from the present place, so left-out arguments keep their values: Move 10, , 50 changes
// Left and Width. The count is checked before anything is written; setting Width gives 2 + 1,
// within the four, while five arguments to Move are refused.
void Control::MoveInUnits(size_t first, const Arguments& values) {
  auto place = PlaceInUnits();
  if (first + values.size() > place.size()) throw Error(errArgumentCount);
  for (size_t i = 0; i < values.size(); ++i) {
    if (!values[i].IsMissing()) place[first + i] = Required(values[i].AsNumber());
  }
  // Positions are kept in whole pixels, so a value can read back changed: at 15 units to a pixel,
  // 100 units become 7 pixels and read as 105.
  const auto pixels = [&](size_t i) { return LimitPixels(RoundToEven(place[i] / mUnitsPerPixel)); };
  // Thrown before Move, so a negative size leaves the control where it was.
  if (pixels(2) < 0 || pixels(3) < 0) throw Error(errInvalidValue);
  Move(Rect::At({pixels(0), pixels(1)}, pixels(2), pixels(3)));
}

void Control::Move(const Rect& position) {
  // The new position is stored before Place runs, and an unchanged one does not reach the control.
  if (std::exchange(mPosition, position) != position) Place(position);
}

Point Control::ToScreen(Point point) const {
  const auto form = Parent();
  return modAPI::ToScreen(form ? form->Surface() : nullptr, point + mPosition.TopLeft());
}

void Control::SetAlignment(Align alignment) {
  mAlignment = alignment;
  if (const auto form = Parent()) form->ArrangeAligned();
}

void Control::SetVisible(bool visible) {
  // Keeps the control alive should the calls below release its last other reference.
  const ComPtr<Control> held = this;
  const auto form = Parent();
  // The exchange comes first in the test, so the state is recorded even without a form.
  if (std::exchange(mVisible, visible) == visible || !form) return;
  // mVisible is already false here, so CanFocus refuses this control if the focus is offered to it
  // again.
  if (!visible) form->DropFocus(*this);
  Show(visible);
  // Hiding or showing an aligned control changes the room for the others.
  if (mAlignment != Align::None) form->ArrangeAligned();
}

bool Control::CanFocus() const {
  return Parent() && !Parent()->Options().DesignMode && mVisible && Enabled();
}

void Control::Focus() {
  if (CanFocus()) Parent()->GiveFocus(*this);
}

void Control::Remove() {
  // Forget may drop the form's reference, and Close still has to run on this object.
  const ComPtr<Control> held = this;
  if (const auto form = Parent()) form->Forget(*this);
  Close();
  // Cleared last, so Parent still finds the form during Close.
  mForm = {};
}

ComPtr<Form> Control::Parent() const { return mForm.Lock(); }

std::wstring Control::DisplayName() const {
  // Puts the name together again as the constructor took it apart: "Text1" and 2 give "Text1(2)".
  return mIndex ? mName + L"(" + std::to_wstring(*mIndex) + L")" : mName;
}

}  // namespace vexo::host

/*
 * Answers what a control asks of its container by turning to two objects, the form and the
 * control's extender. Both are held weakly, so the site keeps neither alive and has to check that
 * they are still there. Focus and capture are recorded as links in the form, so at most one site
 * can hold either. Messages go the other way through Send, from the form's surface to a windowless
 * control.
 */
#include "host/FormSite.h"

#include "framework/Error.h"
#include "framework/ole/Units.h"
#include "host/PropertyFrame.h"

namespace vexo::host {

// The himetric factor is fixed here. At 96 dots per inch, 2540 himetric units, one inch, are 96
// units on a form in pixels and, with 15 twips to the pixel, 1440 on one in twips.
FormSite::FormSite(Form& form, ActiveXControl& owner, const ControlOptions& options)
    : EmbeddedControl(form.Surface(), options.Windowless),
      mForm(&form),
      mOwner(&owner),
      mSaved(options.Saved),
      mRunMode(!form.Options().DesignMode),
      mUnitsPerHimetric(double{form.UnitsPerPixel()} * GetDeviceCaps(WindowDC(), LOGPIXELSX) /
                        kHimetricPerInch) {}

bool FormSite::IsHit(Point point) const {
  // A control without IViewObjectEx, or one whose QueryHitPoint fails, counts as hit anywhere in
  // its rectangle; answers for near or transparent places count as misses.
  const auto view = Query<IViewObjectEx>(Object());
  const RECT bounds = Position().Native();
  DWORD result = HITRESULT_HIT;
  if (view && FAILED(view->QueryHitPoint(DVASPECT_CONTENT, &bounds, point, 0, &result))) return true;
  return result == HITRESULT_HIT;
}

std::optional<LRESULT> FormSite::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  const auto control = IsWindowless() ? Query<IOleInPlaceObjectWindowless>(Object()) : nullptr;
  LRESULT result = 0;
  // S_OK alone means handled; S_FALSE leaves the message to the default procedure.
  if (control && control->OnWindowMessage(message, wParam, lParam, &result) == S_OK) return result;
  return std::nullopt;
}

void FormSite::UIDeactivate() {
  if (const auto control = Query<IOleInPlaceObject>(Object())) control->UIDeactivate();
}

bool FormSite::Initialise(IUnknown* control) {
  // The saved state is used once and let go. A property bag is preferred to a stream, and a
  // control that cannot load the state fails rather than starting fresh.
  const auto saved = std::exchange(mSaved, nullptr);
  if (!saved) return EmbeddedControl::Initialise(control);
  if (const auto bag = Query<IPropertyBag>(saved.Get())) {
    const auto persist = Query<IPersistPropertyBag>(control);
    return persist && SUCCEEDED(persist->Load(bag.Get(), nullptr));
  }
  const auto stream = Query<IStream>(saved.Get());
  const auto persist = Query<IPersistStreamInit>(control);
  // Rewound so that the state is read from its start, wherever the stream stood.
  return stream && persist && SUCCEEDED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) &&
         SUCCEEDED(persist->Load(stream.Get()));
}

std::optional<Variant> FormSite::Ambient(DISPID property) {
  const auto form = mForm.Lock();
  const auto owner = mOwner.Lock();
  if (form && owner) {
    if (property == DISPID_AMBIENT_DISPLAYNAME) return owner->DisplayName();
    if (property == DISPID_AMBIENT_FONT) return Variant(form->Font());
    if (property == DISPID_AMBIENT_BACKCOLOR) return ToVariant(form->Options().BackColor);
  }
  return EmbeddedControl::Ambient(property);
}

STDMETHODIMP FormSite::OnPosRectChange(const RECT* position) {
  if (!position) return E_POINTER;
  if (const auto owner = mOwner.Lock()) owner->Move(Rect::From(*position));
  return S_OK;
}

STDMETHODIMP FormSite::GetCapture() {
  return mForm.Get() && mForm.Get()->mCapturing.Get() == this ? S_OK : S_FALSE;
}

STDMETHODIMP FormSite::SetCapture(BOOL capture) {
  const auto form = mForm.Lock();
  if (!form) return S_FALSE;
  if (capture) {
    ::SetCapture(form->Surface());
    // Set after ::SetCapture, since a WM_CAPTURECHANGED reaching the surface during that call
    // would clear it.
    form->mCapturing = this;
  } else if (GetCapture() == S_OK) {
    // The link itself is cleared when the surface gets WM_CAPTURECHANGED. A site without the
    // capture leaves another's alone.
    ReleaseCapture();
  }
  return S_OK;
}

STDMETHODIMP FormSite::GetFocus() {
  return mForm.Get() && mForm.Get()->mFocused.Get() == this ? S_OK : S_FALSE;
}

STDMETHODIMP FormSite::SetFocus(BOOL focus) {
  const auto form = mForm.Lock();
  const auto owner = mOwner.Lock();
  if (!form || !owner || (focus && !owner->CanFocus())) return S_FALSE;
  return ComResult([&] { focus ? form->GiveFocus(*owner.Get()) : form->DropFocus(*owner.Get()); });
}

STDMETHODIMP FormSite::ShowPropertyFrame() {
  const auto form = mForm.Lock();
  const auto owner = mOwner.Lock();
  if (!form || !owner || !form->Options().HasPropertyFrame) return E_NOTIMPL;
  return ShowPropertyPages(form->Handle(), owner->Name(), owner->Unknown()) ? S_OK : E_FAIL;
}

STDMETHODIMP FormSite::OnFocus(BOOL gotFocus) {
  const auto form = mForm.Lock();
  // A windowless control only repeats what the form has just told it.
  if (!form || !gotFocus || IsWindowless()) return S_OK;
  return ComResult([&] { form->FollowFocus(::GetFocus()); });
}

STDMETHODIMP FormSite::InvalidateRect(const RECT* area, BOOL erase) {
  ++mInvalidations;
  return EmbeddedControl::InvalidateRect(area, erase);
}

STDMETHODIMP FormSite::GetExtendedControl(IDispatch** result) {
  if (!result) return E_POINTER;
  *result = mOwner.Lock().Detach();
  return *result ? S_OK : E_FAIL;
}

STDMETHODIMP FormSite::TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) {
  if (!himetric || !container) return E_POINTER;
  // Positions and sizes share one factor, so the flags that tell them apart make no difference;
  // the direction alone is read.
  if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
    *container = {static_cast<float>(himetric->x * mUnitsPerHimetric),
                  static_cast<float>(himetric->y * mUnitsPerHimetric)};
  } else {
    *himetric = {RoundToEven(container->x / mUnitsPerHimetric),
                 RoundToEven(container->y / mUnitsPerHimetric)};
  }
  return S_OK;
}

}  // namespace vexo::host

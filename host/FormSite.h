// The site of an ActiveX control on a form: it adds ambients, units, the extender, focus and capture.
#pragma once

#include "framework/EmbeddedControl.h"
#include "host/Form.h"

namespace vexo::host {

class FormSite : public EmbeddedControl {
 public:
  FormSite(Form& form, ActiveXControl& owner, const ControlOptions& options);

  using EmbeddedControl::IsWindowless;
  int Invalidations() const { return mInvalidations; }
  // For a point of the form's surface.
  bool IsHit(Point point) const;
  // Nothing unless the control is windowless and handles the message.
  std::optional<LRESULT> Send(UINT message, WPARAM wParam, LPARAM lParam);
  void UIDeactivate();

  STDMETHODIMP RequestUIActivate() override { return S_OK; }
  STDMETHODIMP OnPosRectChange(const RECT* position) override;
  STDMETHODIMP GetCapture() override;
  STDMETHODIMP SetCapture(BOOL capture) override;
  STDMETHODIMP GetFocus() override;
  STDMETHODIMP SetFocus(BOOL focus) override;
  STDMETHODIMP InvalidateRect(const RECT* area, BOOL erase) override;
  STDMETHODIMP GetExtendedControl(IDispatch** result) override;
  STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override;
  STDMETHODIMP OnFocus(BOOL gotFocus) override;
  STDMETHODIMP ShowPropertyFrame() override;

 private:
  bool Initialise(IUnknown* control) override;
  bool IsRunMode() const override { return mRunMode; }
  std::optional<Variant> Ambient(DISPID property) override;

  WeakLink<Form> mForm;
  WeakLink<ActiveXControl> mOwner;
  ComPtr<IUnknown> mSaved;
  bool mRunMode;
  double mUnitsPerHimetric;
  int mInvalidations = 0;
};

}  // namespace vexo::host

// An ActiveX control on a form. Its extender passes the members that it does not know to the control.
#pragma once

#include "host/Control.h"
#include "host/Event.h"
#include "host/SavedProperties.h"

namespace vexo::host {

class FormSite;

struct ControlOptions {
  std::wstring Name = {};
  Rect Position = {};
  bool Windowless = true;
  // A property bag or a stream to load from. Without one the control is new.
  ComPtr<IUnknown> Saved = {};
};

class ActiveXControl : public Control {
 public:
  using Handler = std::function<void(const Event&)>;

  ActiveXControl(Form& form, const ControlOptions& options);
  ~ActiveXControl() override;

  // The control itself; empty once it is removed.
  Object Automation() const { return Object(Unknown()); }
  IUnknown* Unknown() const;

  HWND Handle() const override;
  bool Enabled() const override;
  void SetEnabled(bool enabled) override;

  // Replaces the handler of one event. It may remove the control or close the form.
  void On(const std::wstring& event, Handler handler) { mHandlers[event] = std::move(handler); }
  // Replaces the handler that sees every event first.
  void OnAny(Handler handler) { On({}, std::move(handler)); }

  ComPtr<SavedProperties> SaveToBag() const;
  ComPtr<IStream> SaveToStream() const;

  // How often the control has asked its site for a paint.
  int Invalidations() const;
  // Activates the control again, windowless or in a window of its own.
  void SetWindowless(bool windowless);

  STDMETHODIMP GetTypeInfoCount(UINT* count) override;
  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) override;
  STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                      EXCEPINFO* failure, UINT* badArgument) override;

 private:
  friend class Form;
  friend class FormSite;

  DISPID IdOf(std::wstring_view name) override;
  void Place(const Rect& position) override;
  void Show(bool visible) override;
  void Close() override;
  void Raise(DISPID event, std::span<VARIANT> arguments);

  ComPtr<FormSite> mSite;
  std::map<std::wstring, Handler> mHandlers;
  std::map<DISPID, std::wstring> mEventNames;
};

}  // namespace vexo::host

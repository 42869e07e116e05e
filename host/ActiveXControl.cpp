/*
 * Joins a control that lives in a FormSite to the form's common Control behaviour and to
 * late-bound callers. Names and ids are tried on the extender first and passed to the control when
 * the extender does not know them. Events come the other way: the site hands them to Raise, which
 * finds their names and calls the handlers set with On and OnAny. Close ends both directions by
 * closing the site and letting go of the handlers.
 */
#include "host/ActiveXControl.h"

#include "host/FormSite.h"

namespace vexo::host {

ActiveXControl::ActiveXControl(Form& form, const ControlOptions& options)
    : Control(form, options.Name, options.Position), mSite(Make<FormSite>(form, *this, options)) {
  // The site belongs to this object, so a strong reference in its callback would keep both alive
  // for ever. Lock holds the object for the length of one event, in which a handler may remove it.
  mSite->OnEvent([link = WeakLink(this)](DISPID event, std::span<VARIANT> arguments) {
    if (const auto self = link.Lock()) self->Raise(event, arguments);
  });
  AddProperty(L"Object", [this] { return ToVariant(Automation()); });
}

// Defined here because the header only declares FormSite, and releasing mSite needs the complete
// class.
ActiveXControl::~ActiveXControl() = default;

IUnknown* ActiveXControl::Unknown() const { return mSite->Object(); }

HWND ActiveXControl::Handle() const { return mSite->ControlWindow(); }

// A control that yields no Enabled value counts as enabled.
bool ActiveXControl::Enabled() const { return LateBound(Unknown()).GetBool(DISPID_ENABLED).value_or(true); }

void ActiveXControl::SetEnabled(bool enabled) { LateBound(Unknown()).Put(DISPID_ENABLED, enabled); }

ComPtr<SavedProperties> ActiveXControl::SaveToBag() const {
  const auto persist = Query<IPersistPropertyBag>(Unknown());
  auto bag = Make<SavedProperties>();
  // The flags clear the control's dirty state and ask for every property, defaults included. A
  // control without this interface fails the same way as one whose Save fails.
  const HRESULT result = persist ? persist->Save(bag.Get(), TRUE, TRUE) : E_NOINTERFACE;
  if (FAILED(result)) throw RunTimeError(L"Save", LateBound::Failure{result});
  return bag;
}

ComPtr<IStream> ActiveXControl::SaveToStream() const {
  const auto persist = Query<IPersistStreamInit>(Unknown());
  ComPtr<IStream> stream;
  // TRUE lets the stream free its memory on its last release. It is returned with its position
  // behind the saved data.
  HRESULT result = persist ? CreateStreamOnHGlobal(nullptr, TRUE, &stream) : E_NOINTERFACE;
  if (SUCCEEDED(result)) result = persist->Save(stream.Get(), TRUE);
  if (FAILED(result)) throw RunTimeError(L"Save", LateBound::Failure{result});
  return stream;
}

int ActiveXControl::Invalidations() const { return mSite->Invalidations(); }

void ActiveXControl::SetWindowless(bool windowless) { mSite->Reactivate(windowless); }

// An extender goes by the type name of its control.
STDMETHODIMP ActiveXControl::GetTypeInfoCount(UINT* count) {
  const auto control = Query<IDispatch>(Unknown());
  return control ? control->GetTypeInfoCount(count) : Control::GetTypeInfoCount(count);
}

STDMETHODIMP ActiveXControl::GetTypeInfo(UINT index, LCID locale, ITypeInfo** result) {
  const auto control = Query<IDispatch>(Unknown());
  return control ? control->GetTypeInfo(index, locale, result) : Control::GetTypeInfo(index, locale, result);
}

STDMETHODIMP ActiveXControl::Invoke(DISPID id, REFIID iid, LCID locale, WORD kind, DISPPARAMS* parameters,
                                    VARIANT* result, EXCEPINFO* failure, UINT* badArgument) {
  // An id that the extender has, such as that of Left, stays here; others go to the control. With
  // no control to ask, the extender answers for unknown ids too.
  if (const auto control = HasMember(id) ? nullptr : Query<IDispatch>(Unknown())) {
    return control->Invoke(id, iid, locale, kind, parameters, result, failure, badArgument);
  }
  return Control::Invoke(id, iid, locale, kind, parameters, result, failure, badArgument);
}

// Where both have a member of the same name, the extender's wins. The control's ids are returned
// unchanged, and Invoke later tells the two kinds apart with HasMember.
DISPID ActiveXControl::IdOf(std::wstring_view name) {
  DISPID id = Control::IdOf(name);
  const auto control = id == DISPID_UNKNOWN ? Query<IDispatch>(Unknown()) : nullptr;
  // GetIDsOfNames takes pointers to writable text, which a view cannot give.
  std::wstring copy(name);
  wchar_t* names[] = {copy.data()};
  if (control && FAILED(control->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) {
    return DISPID_UNKNOWN;
  }
  return id;
}

void ActiveXControl::Place(const Rect& position) { mSite->Move(position); }

void ActiveXControl::Show(bool visible) { mSite->Show(visible); }

void ActiveXControl::Close() {
  mSite->Close();
  // The map is already empty when the old handlers are destroyed, so anything that their
  // destruction sets off finds none left.
  std::exchange(mHandlers, {});  // they may hold the control
}

void ActiveXControl::Raise(DISPID id, std::span<VARIANT> arguments) {
  if (mHandlers.empty()) return;
  // The name is looked up on the first event with this id and kept for later ones.
  if (!mEventNames.contains(id)) mEventNames[id] = EventName(Unknown(), id);
  const Event event{mEventNames[id], arguments};
  // The empty name is the key of OnAny, so that handler runs before the one for the event itself.
  for (const std::wstring& name : {std::wstring(), event.Name}) {
    const auto found = mHandlers.find(name);
    // Runs a copy, because a handler may replace itself or close the control, which empties the
    // map. The second search starts afresh, so a handler dropped by the first is not called.
    if (const Handler handler = found == mHandlers.end() ? nullptr : found->second) handler(event);
  }
}

}  // namespace vexo::host

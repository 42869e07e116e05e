#include "framework/ole/ControlObject.h"

#include "framework/ListEnumerator.h"
#include "framework/ole/ControlCore.h"
#include "framework/ole/Units.h"

namespace vexo {
namespace {

// Containers list only the verbs from 0 up, so the standard properties verb has a second number.
constexpr LONG kPropertiesVerb = 1;

// A copy that the container frees.
template <class T>
T* TaskCopy(std::span<const T> values) {
  auto* copy = static_cast<T*>(CoTaskMemAlloc(values.size_bytes()));
  if (!copy) throw Error(errOutOfMemory);
  std::ranges::copy(values, copy);
  return copy;
}

OLEVERB DescribePropertiesVerb(const LONG& verb) {
  return {verb, TaskCopy<wchar_t>(L"&Properties..."), MF_STRING, OLEVERBATTRIB_ONCONTAINERMENU};
}

UniqueAccelerators AcceleratorsFor(std::wstring_view keys) {
  std::vector<ACCEL> entries;
  for (const wchar_t key : keys) {
    const SHORT code = VkKeyScanW(key);
    if (code == -1) continue;
    entries.push_back({FVIRTKEY | FALT, LOBYTE(code), 0});
    entries.push_back({FVIRTKEY | FALT | FSHIFT, LOBYTE(code), 0});
  }
  return UniqueAccelerators(entries.empty() ? nullptr
                                            : CreateAcceleratorTableW(entries.data(), entries.size()));
}

}  // namespace

void* ControlObject::FindInterface(REFIID iid) {
  if (iid == IID_ISpecifyPropertyPages && mCore.Class.PropertyPages.empty()) return nullptr;
  return Facet::FindInterface(iid == IID_IProvideClassInfo ? IID_IProvideClassInfo2 : iid);
}

STDMETHODIMP ControlObject::SetClientSite(IOleClientSite* site) {
  return mCore.Do([&] {
    if (site == mClientSite.Get()) return;
    if (mClientSite) Close(OLECLOSE_NOSAVE);
    const auto old = std::exchange(mClientSite, site);
    if (site) mClosed = false;
    mCore.Notify(&UserControlEvents::UserControl_AmbientChanged);
  });
}

STDMETHODIMP ControlObject::Close(DWORD saveOption) {
  return mCore.Do([&] {
    if (std::exchange(mClosed, true)) return;
    mCore.InPlace.InPlaceDeactivate();
    const auto site = ClientSite();
    if (site && saveOption != OLECLOSE_NOSAVE && mCore.Persistence.IsDirty() == S_OK) site->SaveObject();
    mCore.Notify(&UserControlEvents::UserControl_Close);
    if (mAdviseHolder) mAdviseHolder->SendOnClose();
  });
}

STDMETHODIMP ControlObject::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND parent,
                                   const RECT* position) {
  return mCore.Do([&]() -> HRESULT {
    switch (verb) {
      case OLEIVERB_SHOW:
      case OLEIVERB_INPLACEACTIVATE:
        return Activate(position, false);
      case OLEIVERB_UIACTIVATE:
        return Activate(position, true);
      case OLEIVERB_HIDE:
        mCore.InPlace.Hide();
        return S_OK;
      case OLEIVERB_DISCARDUNDOSTATE:
        return S_OK;
      case OLEIVERB_PROPERTIES:
      case kPropertiesVerb:
        return ShowProperties(parent);
      default:
        if (verb < 0) return E_NOTIMPL;
        // An unknown verb counts as the primary one.
        const HRESULT result = Activate(position, !mCore.Control.Site().AmbientDesignMode());
        return FAILED(result) || verb == OLEIVERB_PRIMARY ? result : OLEOBJ_S_INVALIDVERB;
    }
  });
}

HRESULT ControlObject::Activate(const RECT* position, bool takeFocus) {
  if (!mClientSite) return E_UNEXPECTED;
  mClosed = false;
  mCore.Persistence.EnsureInitialised();
  const HRESULT result = mCore.InPlace.Activate(position);
  if (result == S_OK && takeFocus) mCore.Focus.Take();
  return result;
}

HRESULT ControlObject::ShowProperties(HWND parent) {
  std::vector<CLSID> pages = mCore.Class.PropertyPages;
  if (pages.empty()) return OLEOBJ_E_NOVERBS;
  mCore.Persistence.EnsureInitialised();
  if (const auto site = SiteAs<IOleControlSite>(); site && site->ShowPropertyFrame() == S_OK) return S_OK;
  const HWND topLevel = mCore.Control.Site().GetTopLevelWindow();
  const std::wstring title = mCore.Control.Site().GetDisplayName();
  IUnknown* control = mCore.Control.Identity();
  return OleCreatePropertyFrame(topLevel ? topLevel : parent, 0, 0, title.c_str(), 1, &control, pages.size(),
                                pages.data(), LOCALE_USER_DEFAULT, 0, nullptr);
}

STDMETHODIMP ControlObject::EnumVerbs(IEnumOLEVERB** verbs) {
  if (mCore.Class.PropertyPages.empty()) return Answer(verbs, nullptr, OLEOBJ_E_NOVERBS);
  using Verbs = ListEnumerator<IEnumOLEVERB, OLEVERB, LONG, DescribePropertiesVerb>;
  return ComResult([&] { return AnswerObject(verbs, Make<Verbs>(std::vector{kPropertiesVerb})); });
}

STDMETHODIMP ControlObject::GetUserClassID(CLSID* clsid) { return Answer(clsid, mCore.Class.Clsid); }

STDMETHODIMP ControlObject::GetUserType(DWORD form, LPOLESTR* name) {
  return name ? OleRegGetUserType(mCore.Class.Clsid, form, name) : E_POINTER;
}

STDMETHODIMP ControlObject::SetExtent(DWORD aspect, SIZEL* size) {
  if (!size) return E_POINTER;
  if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  if (size->cx < 0 || size->cy < 0) return E_INVALIDARG;
  mExtent = *size;
  return mCore.Do([&] { mCore.InPlace.Resize(HimetricToPixels(mExtent)); });
}

STDMETHODIMP ControlObject::GetExtent(DWORD aspect, SIZEL* size) {
  return aspect == DVASPECT_CONTENT ? Answer(size, mExtent) : DV_E_DVASPECT;
}

HRESULT ControlObject::NeedAdviseHolder() {
  return mAdviseHolder ? S_OK : CreateOleAdviseHolder(&mAdviseHolder);
}

STDMETHODIMP ControlObject::Advise(IAdviseSink* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  return SUCCEEDED(NeedAdviseHolder()) ? mAdviseHolder->Advise(sink, cookie) : E_OUTOFMEMORY;
}

STDMETHODIMP ControlObject::Unadvise(DWORD cookie) {
  return mAdviseHolder && cookie != 0 ? mAdviseHolder->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

STDMETHODIMP ControlObject::EnumAdvise(IEnumSTATDATA** sinks) {
  if (!sinks) return E_POINTER;
  return SUCCEEDED(NeedAdviseHolder()) ? mAdviseHolder->EnumAdvise(sinks) : E_OUTOFMEMORY;
}

void ControlObject::SetAccessKeys(std::wstring_view keys) {
  if (keys == mAccessKeys) return;
  mAccessKeys = keys;
  // The container may use the old table until it has been told.
  const UniqueAccelerators old = std::exchange(mAccelerators, AcceleratorsFor(keys));
  if (const auto site = SiteAs<IOleControlSite>()) site->OnControlInfoChanged();
}

STDMETHODIMP ControlObject::GetControlInfo(CONTROLINFO* info) {
  const HACCEL table = mAccelerators.get();
  const USHORT count = table ? CopyAcceleratorTableW(table, nullptr, 0) : 0;
  return Answer(info, {sizeof(CONTROLINFO), table, count, 0});
}

STDMETHODIMP ControlObject::OnMnemonic(MSG*) {
  return mCore.Do([&] { mCore.Focus.Take(); });
}

STDMETHODIMP ControlObject::OnAmbientPropertyChange(DISPID property) {
  return mCore.Do([&] {
    mCore.Notify(&UserControlEvents::UserControl_AmbientChanged);
    if (property == DISPID_AMBIENT_BACKCOLOR || property == DISPID_UNKNOWN) mCore.View.Invalidate();
  });
}

STDMETHODIMP ControlObject::FreezeEvents(BOOL freeze) {
  mCore.Connections.Freeze(freeze);
  return S_OK;
}

STDMETHODIMP ControlObject::GetPages(CAUUID* pages) {
  const std::vector<CLSID>& ours = mCore.Class.PropertyPages;
  if (!pages) return E_POINTER;
  return ComResult([&] { *pages = {ours.size(), TaskCopy<CLSID>(ours)}; });
}

STDMETHODIMP ControlObject::GetClassInfo(ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  ITypeLib* library = ModuleTypeLibrary();
  return library ? library->GetTypeInfoOfGuid(mCore.Class.Clsid, info) : TYPE_E_CANTLOADLIBRARY;
}

STDMETHODIMP ControlObject::GetGUID(DWORD kind, GUID* guid) {
  return kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? Answer(guid, mCore.Class.Events) : E_INVALIDARG;
}

}  // namespace vexo

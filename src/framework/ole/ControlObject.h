// A control as an embedded object: its site, its verbs, its size, its access keys and its class.
#pragma once

#include "framework/ole/Facet.h"

namespace vexo {

class ControlObject final : public Facet<IOleObject, IOleControl, ISpecifyPropertyPages, IProvideClassInfo2> {
 public:
  using Facet::Facet;
  void* FindInterface(REFIID iid);

  ComPtr<IOleClientSite> ClientSite() const { return mClientSite; }
  template <class Interface>
  ComPtr<Interface> SiteAs() const {
    return Query<Interface>(ClientSite().Get());
  }

  bool IsClosed() const { return mClosed; }
  SIZEL Extent() const { return mExtent; }
  void SetAccessKeys(std::wstring_view keys);

  // IOleObject
  STDMETHODIMP SetClientSite(IOleClientSite* site) override;
  STDMETHODIMP GetClientSite(IOleClientSite** site) override { return AnswerObject(site, mClientSite); }
  STDMETHODIMP Close(DWORD saveOption) override;
  STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite* site, LONG, HWND parent,
                      const RECT* position) override;
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** verbs) override;
  STDMETHODIMP GetUserClassID(CLSID* clsid) override;
  STDMETHODIMP GetUserType(DWORD form, LPOLESTR* name) override;
  STDMETHODIMP SetExtent(DWORD aspect, SIZEL* size) override;
  STDMETHODIMP GetExtent(DWORD aspect, SIZEL* size) override;
  STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumAdvise(IEnumSTATDATA** sinks) override;
  STDMETHODIMP GetMiscStatus(DWORD, DWORD* status) override { return Answer(status, kControlMiscStatus); }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  STDMETHODIMP Update() override { return S_OK; }
  STDMETHODIMP IsUpToDate() override { return S_OK; }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** name) override { return Answer(name, nullptr, E_NOTIMPL); }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject** data) override {
    return Answer(data, nullptr, E_NOTIMPL);
  }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IOleControl
  STDMETHODIMP GetControlInfo(CONTROLINFO* info) override;
  STDMETHODIMP OnMnemonic(MSG*) override;
  STDMETHODIMP OnAmbientPropertyChange(DISPID) override;
  STDMETHODIMP FreezeEvents(BOOL freeze) override;

  // ISpecifyPropertyPages
  STDMETHODIMP GetPages(CAUUID* pages) override;

  // IProvideClassInfo2
  STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
  STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

 private:
  HRESULT Activate(const RECT* position, bool takeFocus);
  HRESULT ShowProperties(HWND parent);
  HRESULT NeedAdviseHolder();

  ComPtr<IOleClientSite> mClientSite;
  ComPtr<IOleAdviseHolder> mAdviseHolder;
  SIZEL mExtent{4233, 3175};  // 160 by 120 pixels on a standard screen
  std::wstring mAccessKeys;
  UniqueAccelerators mAccelerators;
  bool mClosed = false;
};

}  // namespace vexo

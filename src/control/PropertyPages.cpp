#include "control/PropertyPages.h"

#include "KytVexoUI.h"
#include "framework/Automation.h"
#include "framework/Dialog.h"
#include "framework/EmbeddedControl.h"
#include "framework/WindowHelpers.h"

namespace vexo {
namespace {

struct PageKind {
  std::wstring_view Title;
  const wchar_t* ProgId;
};

constexpr PageKind kMain{L"General", L"Morrowkit.MainPage"};
constexpr PageKind kItemsProperty{L"Items", L"Morrowkit.ItemsProperty"};
constexpr PageKind kImageList{L"Images", L"Morrowkit.ListImagesPage"};

constexpr wchar_t kDialogName[] = L"PropertyPage";
constexpr DISPID kSelectionChanged = 0x60030000;
constexpr DISPID kApplyChanges = 0x60030001;

// The outermost window whose tab order takes in that of `window`.
HWND TabRootOf(HWND window) {
  while ((modAPI::GetWindowStyle(window) & WS_CHILD) &&
         (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT)) {
    window = GetParent(window);
  }
  return window;
}

// With these the frame goes to another page.
bool TurnsPage(const MSG& message) {
  return message.message == WM_KEYDOWN && modAPI::IsKeyDown(VK_CONTROL) &&
         (message.wParam == VK_TAB || message.wParam == VK_PRIOR || message.wParam == VK_NEXT);
}

class PropertyPage : public Implements<ComObject, IPropertyPage> {
 public:
  // The hosted control lasts as long as the page, so that its edits outlive a Deactivate.
  explicit PropertyPage(const PageKind& kind)
      : mTitle(kind.Title), mExternalPP(LateBound::Create(kind.ProgId)) {}

  STDMETHODIMP SetPageSite(IPropertyPageSite* site) override {
    mPageSite = site;
    return S_OK;
  }

  STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override {
    if (!info) return E_POINTER;
    const Rect area = Dialog(kDialogName, HWND_MESSAGE).ClientArea();
    auto* title = static_cast<wchar_t*>(CoTaskMemAlloc((mTitle.size() + 1) * sizeof(wchar_t)));
    if (!title) return E_OUTOFMEMORY;
    title[mTitle.copy(title, mTitle.size())] = L'\0';
    *info = {sizeof *info, title, {area.Width(), area.Height()}, nullptr, nullptr, 0};
    return S_OK;
  }

  STDMETHODIMP Activate(HWND parent, const RECT* position, BOOL) override {
    if (!position) return E_POINTER;
    if (Handle()) return E_UNEXPECTED;
    return ComResult([&] {
      Deactivate();
      mDialog.emplace(kDialogName, parent);
      if (!Handle()) return E_FAIL;
      Move(position);
      HostExternalPage();
      return S_OK;
    });
  }

  STDMETHODIMP Deactivate() override {
    if (const auto site = std::exchange(mExternalSite, nullptr)) site->Close();
    mDialog.reset();
    return S_OK;
  }

  STDMETHODIMP Show(UINT command) override {
    if (!Handle()) return E_UNEXPECTED;
    if (mExternalSite) mExternalSite->Show(command != SW_HIDE);
    ShowWindow(Handle(), command);
    return S_OK;
  }

  STDMETHODIMP Move(const RECT* position) override {
    if (!position) return E_POINTER;
    if (!Handle()) return E_UNEXPECTED;
    mDialog->Move(Rect::From(*position));
    if (mExternalSite) mExternalSite->Move(mDialog->ClientArea());
    return S_OK;
  }

  // With no objects, the hosted page lets go of the one that it has.
  STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override {
    if (count > 0 && !objects) return E_POINTER;
    return ComResult([&] {
      mExternalPP.Call(kSelectionChanged, {LateBound(count > 0 ? objects[0] : nullptr).Dispatch()});
      SetChanged(false);
    });
  }

  STDMETHODIMP Apply() override {
    const ComPtr<PropertyPage> held = this;
    return ComResult([&] {
      mExternalPP.Call(kApplyChanges);
      SetChanged(false);
    });
  }

  STDMETHODIMP IsPageDirty() override { return mChanged ? S_OK : S_FALSE; }
  STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }

  STDMETHODIMP TranslateAccelerator(MSG* message) override {
    if (!message) return E_POINTER;
    const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    if (!isKey || !IsChild(Handle(), message->hwnd) || TurnsPage(*message)) return S_FALSE;
    return IsDialogMessageW(TabRootOf(Handle()), message) ? S_OK : S_FALSE;
  }

 private:
  HWND Handle() const { return mDialog ? mDialog->Handle() : nullptr; }
  void FinalRelease() override { Deactivate(); }

  void HostExternalPage() {
    const HWND missingLibraryText = GetWindow(Handle(), GW_CHILD);
    const auto site = Make<EmbeddedControl>(Handle(), false);
    // Its only event tells of a change.
    site->OnEvent([this](DISPID, std::span<VARIANT>) { SetChanged(true); });
    if (!site->Open(mExternalPP.Dispatch(), mDialog->ClientArea())) return;
    mExternalSite = site;
    DestroyWindow(missingLibraryText);
  }

  void SetChanged(bool changed) {
    if (std::exchange(mChanged, changed) == changed) return;
    if (const auto site = mPageSite)
      site->OnStatusChange(changed ? PROPPAGESTATUS_DIRTY : PROPPAGESTATUS_CLEAN);
  }

  std::wstring_view mTitle;
  const LateBound mExternalPP;
  ComPtr<EmbeddedControl> mExternalSite;
  ComPtr<IPropertyPageSite> mPageSite;
  std::optional<Dialog> mDialog;
  bool mChanged = false;
};

template <class Dual>
ComPtr<IUnknown> CreatePage(const PageKind& kind) {
  return Make<Automation<Dual, PropertyPage>>(kind)->Identity();
}

}  // namespace

ComPtr<IUnknown> CreateMainPage() { return CreatePage<_ppMain>(kMain); }
ComPtr<IUnknown> CreateItemsPage() { return CreatePage<_ppItemsProperty>(kItemsProperty); }
ComPtr<IUnknown> CreateImagesPage() { return CreatePage<_ppImageList>(kImageList); }

}  // namespace vexo

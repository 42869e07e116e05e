/*
 * Shows an object's property pages in a modal property sheet, with one Tab as the site of each
 * page. ShowPropertyPages asks the object for its page classes, opens a Tab for each and gives the
 * sheet descriptions that point back into the tabs. While the sheet is up, its messages reach the
 * tab through the dialog procedure and become calls on the page: activate, show, hide, apply and
 * deactivate. The tabs must outlive the sheet, and each is closed after it so that page and site
 * let go of each other.
 */
#include "host/PropertyFrame.h"

#include "framework/ComObject.h"
#include "framework/Geometry.h"
#include "framework/Handles.h"
#include "framework/WindowHelpers.h"

namespace vexo::host {
namespace {

using UniqueTaskText = UniqueHandle<wchar_t*, CoTaskMemFree>;

// The dialog manager reads this as one block of memory: header, three zero words for no menu, the
// standard class and no title, then the size and typeface that DS_SETFONT calls for. The order of
// the fields and the alignment are therefore fixed.
struct alignas(DWORD) EmptyDialog {
  DLGTEMPLATE Header{WS_CHILD | DS_CONTROL | DS_SETFONT, 0, 0, 0, 0, 100, 100};
  WORD MenuClassAndTitle[3]{};
  WORD Points = 8;
  wchar_t Face[13] = L"MS Shell Dlg";

  // A page tells its size in pixels, and a sheet wants it in the units of the font.
  void Resize(SIZE pixels) {
    // A hidden sample dialog shows how many pixels the template's units make. If its 100 units are
    // 150 pixels wide, a page of 300 pixels gets 300 * 100 / 150 = 200 units.
    const UniqueWindow sample(CreateDialogIndirectW(nullptr, &Header, HWND_MESSAGE, nullptr));
    const Rect area = modAPI::ClientRectOf(sample.get());
    Header.cx = MulDiv(pixels.cx, Header.cx, area.right);
    Header.cy = MulDiv(pixels.cy, Header.cy, area.bottom);
  }
};

// One tab of the sheet, with a property page on it.
class Tab : public Implements<ComObject, IPropertyPageSite> {
 public:
  // Has to succeed before Description or Close is called, as Close uses the page without a check.
  bool Open(REFCLSID clsid, IUnknown* object) {
    PROPPAGEINFO info{};
    info.cb = sizeof info;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, &mPage)) ||
        FAILED(mPage->GetPageInfo(&info)))
      return false;
    // The caller of GetPageInfo frees its strings. Two go at the end of this method, but the title
    // is kept because the sheet's description points to it.
    const UniqueTaskText description(info.pszDocString), helpFile(info.pszHelpFile);
    mTitle.reset(info.pszTitle);
    mDialog.Resize(info.size);
    mPage->SetPageSite(this);
    mPage->SetObjects(1, &object);
    return true;
  }

  // A page normally holds a reference to its site while the tab holds the page, so without this
  // step neither would be released.
  void Close() {
    mPage->SetObjects(0, nullptr);
    mPage->SetPageSite(nullptr);
  }

  // The result points to the template and title inside this tab, and to the tab itself.
  PROPSHEETPAGEW Description() {
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
    page.pResource = &mDialog.Header;
    page.pszTitle = mTitle.get();
    page.pfnDlgProc = DialogProc;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
  }

  STDMETHODIMP OnStatusChange(DWORD flags) override {
    // Changes reported before the dialog exists or after it is destroyed have no sheet to go to
    // and are passed over.
    if (mWindow && (flags & PROPPAGESTATUS_DIRTY)) PropSheet_Changed(GetParent(mWindow), mWindow);
    return S_OK;
  }
  STDMETHODIMP GetLocaleID(LCID*) override { return E_NOTIMPL; }
  STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
  STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
      // Only WM_INITDIALOG brings the page description, so the tab is stored with the window for
      // later messages. Any message that comes earlier finds null here and is ignored.
      SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<PROPSHEETPAGEW*>(lParam)->lParam);
    }
    if (auto* tab = reinterpret_cast<Tab*>(GetWindowLongPtrW(window, DWLP_USER))) {
      tab->Handle(window, message, lParam);
    }
    return FALSE;
  }

  // WM_SHOWWINDOW arrives before the change takes effect, so a window that is still visible then
  // is about to be hidden.
  void Handle(HWND window, UINT message, LPARAM lParam) {
    const UINT notification = message == WM_NOTIFY ? reinterpret_cast<NMHDR*>(lParam)->code : 0;
    if (message == WM_INITDIALOG) {
      mWindow = window;
      const RECT area = modAPI::ClientRectOf(window).Native();
      mPage->Activate(window, &area, TRUE);
    } else if (message == WM_DESTROY) {
      mPage->Deactivate();
      mWindow = nullptr;
    } else if (notification == PSN_SETACTIVE) {
      mPage->Show(SW_SHOW);
    } else if (message == WM_SHOWWINDOW && IsWindowVisible(window)) {
      // Not at PSN_KILLACTIVE, which also comes for the page that stays when Apply is pressed.
      mPage->Show(SW_HIDE);
    } else if (notification == PSN_APPLY && mPage->IsPageDirty() == S_OK) {
      mPage->Apply();
    }
  }

  ComPtr<IPropertyPage> mPage;
  UniqueTaskText mTitle;
  EmptyDialog mDialog;
  HWND mWindow = nullptr;
};

}  // namespace

bool ShowPropertyPages(HWND owner, const std::wstring& title, IUnknown* object) {
  CAUUID classes{};
  const auto source = Query<ISpecifyPropertyPages>(object);
  if (!source || FAILED(source->GetPages(&classes))) return false;
  // The array is allocated by the object and freed by the caller, on every path from here.
  const UniqueHandle<GUID*, CoTaskMemFree> memory(classes.pElems);

  std::vector<ComPtr<Tab>> tabs;
  std::vector<PROPSHEETPAGEW> pages;
  for (const GUID& clsid : std::span(classes.pElems, classes.cElems)) {
    const auto tab = Make<Tab>();
    // A page that cannot be created or described is left out, and the others are still shown.
    if (!tab->Open(clsid, object)) continue;
    tabs.push_back(tab);
    pages.push_back(tab->Description());
  }

  PROPSHEETHEADERW sheet{};
  sheet.dwSize = sizeof sheet;
  sheet.dwFlags = PSH_PROPSHEETPAGE | PSH_PROPTITLE | PSH_NOCONTEXTHELP;
  sheet.hwndParent = owner;
  sheet.pszCaption = title.c_str();
  sheet.nPages = pages.size();
  sheet.ppsp = pages.data();
  // PropertySheetW gives -1 for a failure and 0 when nothing was changed, so a sheet closed
  // without a change still counts as shown.
  const bool shown = !pages.empty() && PropertySheetW(&sheet) >= 0;
  for (const auto& tab : tabs) tab->Close();
  return shown;
}

}  // namespace vexo::host

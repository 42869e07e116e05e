#include "support/Page.h"

#include "framework/WindowHelpers.h"
#include "support/Resources.h"

namespace vexo::support {
namespace {

constexpr DISPID kChangedEvent = 1;

// Lets Tab and the mnemonics through a window to the dialog on it.
void OpenToDialogKeys(HWND window) {
  modAPI::SetWindowStyle(window, modAPI::GetWindowStyle(window) & ~WS_TABSTOP);
  SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
}

}  // namespace

Page::Page(REFCLSID clsid, const wchar_t* dialogName)
    : Automation({.Clsid = clsid, .Events = __uuidof(__Page), .AlwaysWindowed = true}),
      mDialogName(dialogName) {}

STDMETHODIMP Page::SelectionChanged(IDispatch* control) {
  return Do([&] {
    mControl = LateBound(control);
    StartDraft();
  });
}

STDMETHODIMP Page::ApplyChanges() {
  return Do([&] {
    const auto draft = mDraft;
    if (!draft) return;
    mRefusal.clear();
    if (mEditor) mEditor->Commit();
    std::wstring message = mRefusal;
    if (const std::wstring refused = draft->Apply(); !refused.empty()) {
      message = L"The control refused:\n" + refused + message;
    }
    StartDraft();
    // In a box, for the frame may be about to close.
    if (!message.empty()) MessageBoxW(GetActiveWindow(), message.c_str(), L"VexoUI", MB_ICONWARNING);
  });
}

void Page::StartDraft() {
  mDraft.reset();
  if (!mEditor) return;
  Quietly([&] {
    const auto draft = std::make_shared<Draft>(mControl);
    Follow(*draft, mControl);
    mDraft = draft;
  });
  ShowRefusal({});
  Refill();
}

void Page::Refill() {
  if (!mEditor) return;
  EnableWindow(mDialog->Handle(), mDraft != nullptr);
  const ScopedValue filling(mFilling, true);
  mDraft ? Fill() : mEditor->Show({});
}

void Page::UserControl_Show() {
  if (!mDialog) {
    InitCommonControls();
    OpenToDialogKeys(Site().ContainerWindow());
    mDialog.emplace(mDialogName, Site().ContainerWindow(), std::bind_front(&Page::OnMessage, this));
    mEditor.emplace(mDialog->Handle(), static_cast<Owner&>(*this));
    UserControl_Resize();
  }
  // Another page may have changed the control since this one was seen.
  mDraft && mDraft->HasEdits() ? Refill() : StartDraft();
}

void Page::UserControl_Hide() {
  if (mEditor) mEditor->Commit();
}

void Page::UserControl_Deactivate() {
  mEditor.reset();
  mDialog.reset();
}

void Page::UserControl_Resize() {
  if (mDialog) mDialog->Move(Site().Extent());
}

void Page::Assign(const Property& property, const std::wstring& text) {
  const auto value = property.Parse(text);
  const bool taken = value && mDraft->Put(property.Object, property.Name, *value);
  ShowRefusal(taken ? L"" : L'"' + text + L"\" was refused for " + property.Label() + L'.');
  if (taken) OnAssigned();
}

void Page::ShowRefusal(const std::wstring& text) {
  mRefusal = text;
  modAPI::SetWindowTextUni(Child(IDC_REFUSAL), text);
  if (!text.empty()) MessageBeep(MB_ICONWARNING);
}

void Page::RaiseChanged() { Site().RaiseEvent(kChangedEvent, {}); }

// A disabled button would keep the focus, and the keyboard would be dead.
void Page::EnableButton(int id, bool enabled) {
  if (!enabled && GetFocus() == Child(id)) SetFocus(Child(IDC_MEMBERS));
  EnableWindow(Child(id), enabled);
}

std::optional<LRESULT> Page::OnMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Edits() || mFilling) return std::nullopt;
  const ComPtr<Page> held = this;
  if (const auto result = mEditor->OnMessage(message, wParam, lParam)) return result;
  if (message == WM_NOTIFY && wParam == IDC_MEMBERS) {
    OnMembers({lParam});
  } else if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    mEditor->Commit();
    OnClick(LOWORD(wParam));
    if (mDraft && mDraft->HasEdits()) RaiseChanged();
  }
  return std::nullopt;
}

}  // namespace vexo::support

// The base of the controls that the property pages host: a dialog with a property editor, over a draft.
#pragma once

#include "Morrowkit.h"
#include "framework/Automation.h"
#include "framework/Dialog.h"
#include "framework/OleControl.h"
#include "support/Draft.h"
#include "support/PropertyEditor.h"

namespace vexo::support {

class Page : public Automation<_Page, OleControl>, PropertyEditor::Owner {
 public:
  STDMETHODIMP SelectionChanged(IDispatch* control) override;
  STDMETHODIMP ApplyChanges() override;

 protected:
  Page(REFCLSID clsid, const wchar_t* dialogName);

  // Takes the objects to edit from a new draft.
  virtual void Follow(Draft& draft, const LateBound& control) = 0;
  // Shows the draft in the dialog.
  virtual void Fill() = 0;
  virtual void OnAssigned() {}
  // Of a button, and of the window that lists the members of a collection.
  virtual void OnClick(int /*button*/) {}
  virtual void OnMembers(Notification) {}

  // Null while the page has no control or no window; then none of the calls above is made.
  Draft* Edits() const { return mEditor ? mDraft.get() : nullptr; }
  PropertyEditor& Editor() { return *mEditor; }
  HWND Child(int id) const { return GetDlgItem(mDialog->Handle(), id); }
  void EnableButton(int id, bool enabled);
  // Calls Fill, without the notifications that it causes.
  void Refill();
  void ShowRefusal(const std::wstring& text);
  void RaiseChanged() override;

 private:
  void UserControl_Show() override;
  void UserControl_Hide() override;
  void UserControl_Deactivate() override;
  void UserControl_Resize() override;

  void Assign(const Property& property, const std::wstring& text) override;
  void StartDraft();
  std::optional<LRESULT> OnMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam);

  const wchar_t* mDialogName;
  LateBound mControl;
  std::shared_ptr<Draft> mDraft;
  std::optional<Dialog> mDialog;
  std::optional<PropertyEditor> mEditor;
  std::wstring mRefusal;
  bool mFilling = false;
};

// The size of the images is a property of the control, but belongs on the page of the images.
inline bool IsImageSize(const Property& property) {
  return property.Name == L"ImageWidth" || property.Name == L"ImageHeight";
}

}  // namespace vexo::support

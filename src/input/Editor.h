// The edit window that lies over the value of the selected item while it is edited.
#pragma once

#include "input/Control.h"
#include "input/ControlEvents.h"
#include "input/EditWindow.h"

namespace vexo {

class Editor : Pinned {
 public:
  explicit Editor(Control& control) : mControl(control) {}
  ~Editor();

  // `box` is in the pixels of the control.
  void ShowEditor(VexoItem& item, const Rect& box);
  void EndEdit();
  // The next editor that is placed takes the focus.
  void RequestEditFocus() { mEditFocusPending = true; }
  // Paints now when the editor is due to move or to take the focus, so that the keys that are already
  // waiting go to the right item.
  void CatchUp();

  HWND GetEditHwnd() const { return mWindow ? mWindow->Handle() : nullptr; }
  bool EditHasFocus() const { return GetEditHwnd() && GetFocus() == GetEditHwnd(); }
  bool ImeComposing() const { return mWindow && mWindow->ImeComposing(); }
  // The answer to a message that the edit window sent to the container window.
  LRESULT EditNotify(UINT message, WPARAM wParam);
  void SystemColorsChanged();

  // An editor that no item placed between the two is ended.
  void BeginPaint() { mEditPlaced = false; }
  void EndPaint();
  void ItemsRemoved();

 private:
  // What an edit window cannot change once it is made.
  struct Look {
    DWORD Style = 0;
    bool Bold = false;

    friend bool operator==(const Look&, const Look&) = default;
  };

  ComPtr<VexoItem> EditedItem() const;
  bool CanEdit(const VexoItem& item) const;
  Look LookOf(const VexoItem& item) const;
  Rect PositionOf(const Rect& box) const;
  void BeginEdit(VexoItem& item, const Rect& position);
  void OpenWindow(VexoItem& item, const Rect& position, EditWindow::Range selection);
  void RepaintIfMissed();
  bool TakesPendingFocus();

  bool FilterMessage(UINT message, WPARAM& wParam);
  bool AllowsContextMenu();
  void StoreText();
  HBRUSH ApplyColors(HDC dc) const;

  Control& mControl;
  std::shared_ptr<EditWindow> mWindow;
  WeakLink<VexoItem> mItem;
  std::wstring mEditOldText;
  EditOptions mOptions;
  Look mLook;
  bool mEditPlaced = false;
  bool mEditFocusPending = false;
  // A paint inside BeforeEdit or AfterEdit starts no edit, and is made up for afterwards.
  bool mAskingHost = false;
  bool mMissedPaint = false;
};

}  // namespace vexo

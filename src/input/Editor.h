// The edit window that lies over the value of the selected item while it is edited.
#pragma once

#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class Editor : Pinned {
 public:
  explicit Editor(Control& control);

  // `box` is in the pixels of the control.
  void ShowEditor(VexoItem& item, const Rect& box);
  void EndEdit();
  // The next editor that is placed takes the focus.
  void RequestEditFocus();

  HWND GetEditHwnd() const;
  bool EditHasFocus() const;
  // The answer to a message that the edit window sent to the container window.
  LRESULT EditNotify(UINT message, WPARAM wParam);
  void SystemColorsChanged();

  // An editor that no item placed between the two is ended.
  void BeginPaint();
  void EndPaint();
  void ItemsRemoved();

 private:
  Control& mControl;
};

}  // namespace vexo

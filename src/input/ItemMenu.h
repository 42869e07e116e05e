// The sub-items of an item as an owner-drawn popup menu with its sub-menus, built for one showing.
#pragma once

#include "framework/Handles.h"
#include "input/Control.h"
#include "items/VexoItem.h"

namespace vexo {

class ItemMenu : Pinned {
 public:
  // The command of the row that stands for the entries which a collapsed menu leaves out.
  static constexpr UINT kShowAllId = 0xFFF3;

  // All zero when no row is highlighted.
  struct Highlight {
    HMENU Menu = nullptr;
    UINT Id = 0;
  };

  ItemMenu(Control& control, const VexoItem& item, bool extended);

  HMENU Handle() const { return mMenu.get(); }
  bool HasShowAllRow() const;
  // Null unless the id is that of an entry.
  ComPtr<VexoItem> MenuItemFromId(UINT id) const;
  // In the innermost menu that has one.
  Highlight Highlighted() const;

  bool Owns(HMENU menu) const;
  // False for a row of somebody else's.
  bool MeasureMenuItem(MEASUREITEMSTRUCT& row) const;
  bool DrawMenuItem(const DRAWITEMSTRUCT& row) const;
  // The answer to WM_MENUCHAR.
  LRESULT ChooseByCharacter(HMENU menu, wchar_t character);

 private:
  UniqueMenu BuildItemMenu(const VexoItem& parent, bool extended);
  void AppendEntry(HMENU menu, VexoItem& entry, bool extended);
  void AppendRow(HMENU menu, UINT id, UINT type, UINT state = MFS_ENABLED, UniqueMenu subMenu = {}) const;
  void MeasureCaptions();
  bool IsOwnRow(UINT type, ULONG_PTR data) const;
  void DrawShowAllRow(HDC dc, const Rect& rect, bool highlighted) const;
  void DrawEntry(VexoItem& entry, const DRAWITEMSTRUCT& row) const;

  Control& mControl;
  // An entry's command id is its place here, counted from 1.
  std::vector<ComPtr<VexoItem>> mEntries;
  std::vector<HMENU> mHandles;
  UniqueMenu mMenu;
  int mLastMenuChar = 0;
};

}  // namespace vexo

// The few things that the pages do with a list view.
#pragma once

#include "support/Notification.h"

namespace vexo::support {

inline void InsertRow(HWND list, int row, std::wstring text, int image = 0) {
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = row;
  item.pszText = text.data();
  item.iImage = image;
  ListView_InsertItem(list, &item);
}

inline void SetCellText(HWND list, int row, int column, std::wstring text) {
  ListView_SetItemText(list, row, column, text.data());
}

inline void SelectRow(HWND list, int row) {
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_EnsureVisible(list, row, FALSE);
}

// The row that a notification tells has been selected; nothing for any other.
inline std::optional<int> NewlySelectedRow(Notification notification) {
  if (notification.Code() != LVN_ITEMCHANGED) return std::nullopt;
  const auto change = notification.As<NMLISTVIEW>();
  return change.uNewState & ~change.uOldState & LVIS_SELECTED ? std::optional(change.iItem) : std::nullopt;
}

}  // namespace vexo::support

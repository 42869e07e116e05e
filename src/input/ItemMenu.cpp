#include "input/ItemMenu.h"

#include "drawing/Glyphs.h"
#include "drawing/Shapes.h"
#include "framework/WindowHelpers.h"
#include "input/MenuChar.h"
#include "input/Slots.h"
#include "render/ItemPainter.h"
#include "render/Layout.h"

namespace vexo {
namespace {

constexpr UINT kLastCommandId = 0xFFEF;
// The lines before and after a run of entries that only the extended menu has.
constexpr UINT kRunStartId = 0xFFF1;
constexpr UINT kRunEndId = 0xFFF2;

constexpr SIZE kShowAllSize{40, 16};
constexpr int kShowAllDelay = 1000;
constexpr int kShowAllDelayByKey = 50;

MENUITEMINFOW RowAt(HMENU menu, int position) {
  MENUITEMINFOW row{};
  row.cbSize = sizeof row;
  row.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_SUBMENU;
  GetMenuItemInfoW(menu, position, TRUE, &row);
  return row;
}

int HighlightedPosition(HMENU menu) {
  int position = GetMenuItemCount(menu) - 1;
  while (position >= 0 && !(RowAt(menu, position).fState & MFS_HILITE)) --position;
  return position;
}

UINT AlignmentOf(const VexoItem& entry) {
  return entry.Alignment() == alRightJustify ? MFT_RIGHTORDER | MFT_RIGHTJUSTIFY : 0;
}

}  // namespace

ItemMenu::ItemMenu(Control& control, const VexoItem& item, bool extended) : mControl(control) {
  mMenu = BuildItemMenu(item, extended);
  MeasureCaptions();
}

UniqueMenu ItemMenu::BuildItemMenu(const VexoItem& parent, bool extended) {
  UniqueMenu menu(CreatePopupMenu());
  mHandles.push_back(menu.get());
  bool leftOut = false;
  std::optional<bool> previousIsExtra;
  for (int index = 1; index <= parent.SubItemCount() && mEntries.size() < kLastCommandId; ++index) {
    VexoItem& entry = *parent.SubItemAt(index);
    if (entry.Visibility() == viHide) continue;
    const bool isExtra = entry.Visibility() != viVisible;
    if (isExtra && !extended) {
      leftOut = true;
      continue;
    }
    if (std::exchange(previousIsExtra, isExtra) == !isExtra) {
      AppendRow(menu.get(), isExtra ? kRunStartId : kRunEndId, MFT_SEPARATOR | AlignmentOf(entry));
    }
    AppendEntry(menu.get(), entry, extended);
  }
  if (leftOut) AppendRow(menu.get(), kShowAllId, 0);
  return menu;
}

void ItemMenu::AppendEntry(HMENU menu, VexoItem& entry, bool extended) {
  mEntries.emplace_back(&entry);
  const UINT id = mEntries.size();
  const UINT type = AlignmentOf(entry);
  if (entry.Traits().HasDropMenu && entry.SubItemCount() > 0 && entry.Enabled()) {
    AppendRow(menu, id, type, MFS_ENABLED, BuildItemMenu(entry, extended));
  } else if (entry.IsSelectable()) {
    AppendRow(menu, id, type, entry.Enabled() ? MFS_ENABLED : MFS_GRAYED);
  } else {
    AppendRow(menu, id, type | MFT_SEPARATOR);
  }
}

// A sub-menu's row has a command id too, and every row carries our address: WM_MEASUREITEM names no menu.
void ItemMenu::AppendRow(HMENU menu, UINT id, UINT type, UINT state, UniqueMenu subMenu) const {
  MENUITEMINFOW row{};
  row.cbSize = sizeof row;
  row.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_DATA | (subMenu ? MIIM_SUBMENU : 0);
  row.wID = id;
  row.fState = state;
  row.fType = type | MFT_OWNERDRAW;
  row.dwItemData = reinterpret_cast<ULONG_PTR>(this);
  row.hSubMenu = subMenu.get();
  if (InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &row)) subMenu.release();
}

// No paint need have come since a caption or the font changed.
void ItemMenu::MeasureCaptions() {
  for (const auto& entry : mEntries) entry->MarkSizeDirty();
  mControl.layout.MarkLayoutDirty(false);
  mControl.layout.PrepareToPaint();
}

bool ItemMenu::HasShowAllRow() const {
  return RowAt(Handle(), GetMenuItemCount(Handle()) - 1).wID == kShowAllId;
}

ComPtr<VexoItem> ItemMenu::MenuItemFromId(UINT id) const {
  return id >= 1 && id <= mEntries.size() ? mEntries[id - 1] : nullptr;
}

ItemMenu::Highlight ItemMenu::Highlighted() const {
  Highlight found;
  for (HMENU menu = Handle(); menu;) {
    const int position = HighlightedPosition(menu);
    if (position < 0) break;
    const MENUITEMINFOW row = RowAt(menu, position);
    found = {menu, row.wID};
    menu = row.hSubMenu;
  }
  return found;
}

bool ItemMenu::Owns(HMENU menu) const { return std::ranges::find(mHandles, menu) != mHandles.end(); }

bool ItemMenu::IsOwnRow(UINT type, ULONG_PTR data) const {
  return type == ODT_MENU && data == reinterpret_cast<ULONG_PTR>(this);
}

bool ItemMenu::MeasureMenuItem(MEASUREITEMSTRUCT& row) const {
  if (!IsOwnRow(row.CtlType, row.itemData)) return false;
  if (const auto entry = MenuItemFromId(row.itemID)) {
    row.itemWidth = modAPI::WithinWindowReach(std::max(entry->CalcWidth(), 1));
    row.itemHeight =
        entry->Visibility() == viHide ? 0 : modAPI::WithinWindowReach(std::max(entry->CalcHeight(), 1));
  } else if (row.itemID == kShowAllId) {
    row.itemWidth = kShowAllSize.cx;
    row.itemHeight = kShowAllSize.cy;
  } else {
    row.itemHeight = 1;
  }
  return true;
}

bool ItemMenu::DrawMenuItem(const DRAWITEMSTRUCT& row) const {
  if (!IsOwnRow(row.CtlType, row.itemData)) return false;
  const Rect rect = Rect::From(row.rcItem);
  if (const auto entry = MenuItemFromId(row.itemID)) {
    DrawEntry(*entry.Get(), row);
  } else if (row.itemID == kShowAllId) {
    DrawShowAllRow(row.hDC, rect, row.itemState & ODS_SELECTED);
  } else {
    modAPI::FillRectColor(row.hDC, rect, row.itemID == kRunStartId ? kButtonShadow : kButtonHighlight);
  }
  return true;
}

// Being drawn is the one sure sign that the row has gained or lost the highlight.
void ItemMenu::DrawShowAllRow(HDC dc, const Rect& rect, bool highlighted) const {
  if (highlighted) {
    const bool byKey = GetAsyncKeyState(VK_UP) || GetAsyncKeyState(VK_DOWN);
    modAPI::SetTimerSlot(mControl, tsShowAll, byKey ? kShowAllDelayByKey : kShowAllDelay);
    modAPI::FillRectColor(dc, rect.Inset(1), kLightColor);
    modAPI::DrawEdgeRect(dc, rect.Inset(1), BDR_RAISEDINNER);
  } else {
    modAPI::SetTimerSlot(mControl, tsShowAll, 0);
    modAPI::FillRectColor(dc, rect, kMenuColor);
  }
  modAPI::DrawChevron(dc, rect, false, kMenuText);
}

void ItemMenu::DrawEntry(VexoItem& entry, const DRAWITEMSTRUCT& row) const {
  const UniqueFont font = mControl.appearance.MakeFont();
  const SavedDC saved(row.hDC);
  SelectObject(row.hDC, font.get());
  SelectObject(row.hDC, GetStockObject(HOLLOW_BRUSH));
  SetBkMode(row.hDC, TRANSPARENT);

  // A disabled row ignores the pointer passing over it, but must be drawn whenever its menu is.
  if (row.itemAction & ODA_DRAWENTIRE) entry.Painted().MenuRowRepaint = true;
  const PaintContext context{.dc = row.hDC,
                             .appearance = mControl.appearance,
                             .images = mControl.images,
                             .metrics = mControl.layout.Metrics(),
                             .tabPos = mControl.layout.GetTabPosPixels(),
                             .lastMenuChar = mLastMenuChar};
  const Rect rect = Rect::From(row.rcItem);
  entry.SetItemRect(rect);
  PaintItem(entry, context, psActive | (row.itemState & ODS_SELECTED ? psHot : psNone));
  // Some natural sizes follow the rectangle, and would grow from one showing to the next.
  entry.SetItemRect(rect.WithWidth(0));
}

LRESULT ItemMenu::ChooseByCharacter(HMENU menu, wchar_t character) {
  std::vector<std::wstring> captions;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    const MENUITEMINFOW row = RowAt(menu, position);
    const auto entry = MenuItemFromId(row.wID);
    const bool offered = entry && !(row.fState & MFS_GRAYED) && !(row.fType & MFT_SEPARATOR);
    captions.push_back(offered ? entry->Caption() : L"");
  }
  const wchar_t upper = UpperCase({&character, 1}).front();
  const LRESULT answer = modAPI::ResolveMenuChar(captions, HighlightedPosition(menu), upper);
  mLastMenuChar = HIWORD(answer) == MNC_IGNORE ? 0 : upper;
  return answer;
}

}  // namespace vexo

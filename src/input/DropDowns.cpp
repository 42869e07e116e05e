#include "input/DropDowns.h"

#include "framework/WindowHelpers.h"
#include "input/ControlEvents.h"
#include "input/Menus.h"
#include "input/ModuleState.h"
#include "input/Slots.h"
#include "input/ToolTips.h"
#include "input/frmTemplate.h"

namespace vexo {
namespace {

constexpr int kWatchInterval = 10;
constexpr int kShowModal = 1;
constexpr WPARAM kWholeFrame = 1;

bool IsBrowseType(int type) {
  return IsOneOf(type, ListItemBrowse, ListItemEditBrowse, PropertyColor, PropertyBrowse, PropertyEditBrowse,
                 EditBrowseFlat, EditBrowse3D);
}

OleColor ListBorderColor(int type) {
  if (IsOneOf(type, ListItemCombo, Combo3D)) return kButtonText;
  if (IsOneOf(type, PropertyCombo, PropertyComboEdit, ComboFlat, ComboEditFlat, ComboEdit3D)) {
    return kButtonShadow;
  }
  return kButtonFace;
}

HWND WindowOf(const LateBound& form) { return reinterpret_cast<HWND>(form.GetInt(L"hWnd").value_or(0)); }

BOOL CALLBACK FindTaskbarTabProc(HWND child, LPARAM found) {
  bool isTab = false;
  Quietly([&] { isTab = modAPI::GetClassNameOf(child) == WC_TABCONTROLW; });
  if (isTab) *reinterpret_cast<HWND*>(found) = child;
  return !isTab;
}

// Where the taskbar is a tab control, it keeps the form's button pressed though another window is shown.
class TaskbarSelection : Pinned {
 public:
  TaskbarSelection() {
    const HWND taskbar = FindWindowW(L"Shell_TrayWnd", L"");
    if (taskbar) EnumChildWindows(taskbar, FindTaskbarTabProc, reinterpret_cast<LPARAM>(&mTabs));
    if (mTabs) mIndex = SendMessageW(mTabs, TCM_GETCURSEL, 0, 0);
  }
  ~TaskbarSelection() {
    if (mTabs) SendMessageW(mTabs, TCM_SETCURSEL, mIndex, 0);
  }

 private:
  HWND mTabs = nullptr;
  LRESULT mIndex = 0;
};

void CloseHostWindow(HWND window, HWND form) {
  if (IsWindow(window)) {
    ShowWindow(window, SW_HIDE);
    SendMessageW(window, WM_CLOSE, 0, 0);
  }
  if (form) SendMessageW(form, WM_NCPAINT, kWholeFrame, 0);
}

}  // namespace

struct DropDowns::DropDown {
  ComPtr<VexoItem> Item;
  // Either the list, or the host's object and its window.
  ComPtr<frmTemplate> List = {};
  LateBound HostForm = {};
  HWND HostWindow = nullptr;
  // As they were right after opening.
  HWND Foreground = nullptr;
  Point Anchor = {};
};

DropDowns::DropDowns(Control& control) : mControl(control) {}
DropDowns::~DropDowns() = default;

void DropDowns::OpenItemDropDown(VexoItem& item) {
  const ComPtr<Control> heldControl = &mControl;
  const ComPtr<VexoItem> heldItem = &item;
  mControl.toolTips.Withdraw();
  if (IsBrowseType(item.ItemType())) {
    item.SetDroppedDown(true);
    mControl.events.Browse(item);
    item.SetDroppedDown(false);
  } else if (item.Traits().IsToolDropDown) {
    mControl.menus.OpenSoon(item);
  } else {
    OpenList(item);
  }
}

void DropDowns::OpenList(VexoItem& item) {
  if (!CanOpenFor(item) || mControl.events.BeforeDropDown(item) == Verdict::Cancel) return;
  // The messages that the opening lets through may hold keys, which act once the list is open.
  const auto before = mControl.events.BeforeAction();
  if (const auto previous = modAPI::GetDropDownControl()) previous->dropDowns.CloseDropDown();
  if (!CanOpenFor(item)) return;
  Quietly([&] { item.SetSelected(true); });
  if (!CanOpenFor(item)) return;

  const LateBound form = mControl.events.CustomDropDown(item);
  // Selecting may have scrolled the item, and only a paint gives it its new place.
  if (form) {
    modAPI::DoEvents();
    ShowHostWindow(item, form);
  } else {
    if (CanOpenFor(item)) UpdateWindow(mControl.GetContainerHwnd());
    ShowBuiltInList(item);
  }
}

bool DropDowns::CanOpenFor(const VexoItem& item) const {
  return !mOpen && item.IsInControl() && mControl.GetContainerHwnd();
}

Rect DropDowns::CellOnScreen(const VexoItem& item) const {
  return item.ValueCellRect().Offset(modAPI::ToScreen(mControl.GetContainerHwnd(), mControl.site.Origin()));
}

void DropDowns::ShowHostWindow(VexoItem& item, const LateBound& form) {
  const HWND window = WindowOf(form);
  if (!window || !CanOpenFor(item)) return;
  const auto open =
      std::make_shared<DropDown>(DropDown{.Item = &item, .HostForm = form, .HostWindow = window});
  mOpen = open;
  const Rect cell = CellOnScreen(item);
  const Point corner = modAPI::WithinWindowReach(Point{cell.left, cell.bottom});
  {
    const TaskbarSelection taskbar;
    {
      const ScopedValue showing(mDropDownShowing, true);
      SetWindowPos(window, HWND_TOPMOST, corner.x, corner.y, 0, 0, SWP_NOSIZE);
      if (mOpen == open) form.Call(L"Show");
    }
    modAPI::DoEvents();
  }
  if (mOpen != open) return;
  const bool visible = IsWindowVisible(WindowOf(form));
  if (mOpen != open) return;
  item.SetDroppedDown(true);
  visible ? StartWatching() : ShowModally(*open, corner);
}

// A host refuses to show a form modelessly over a modal one. The next CloseDropDown ends this drop-down.
void DropDowns::ShowModally(const DropDown& open, Point corner) {
  open.HostForm.Call(L"Move", {corner.x * modAPI::TwipsPerPixelX(), corner.y * modAPI::TwipsPerPixelY()});
  const LateBound owner = mControl.site.Parent();
  const ScopedValue showing(mDropDownShowing, true);
  if (mOpen.get() == &open) open.HostForm.Call(L"Show", {kShowModal, owner.Dispatch()});
  open.Item->SetDroppedDown(false);
}

void DropDowns::ShowBuiltInList(VexoItem& item) {
  if (!CanOpenFor(item)) return;
  const auto open = std::make_shared<DropDown>(DropDown{&item, Make<frmTemplate>(mControl, item)});
  mOpen = open;
  item.SetDroppedDown(true);
  bool shown = false;
  Quietly([&] { shown = open->List->Show(CellOnScreen(item), ListBorderColor(item.ItemType())); });
  if (mOpen == open) shown ? StartWatching() : CloseDropDown();
}

void DropDowns::StartWatching() {
  mOpen->Foreground = GetForegroundWindow();
  mOpen->Anchor = modAPI::ToScreen(mControl.GetContainerHwnd(), {});
  modAPI::SetDropDownControl(&mControl);
  modAPI::SetTimerSlot(mControl, tsDropDownWatch, kWatchInterval);
}

void DropDowns::CloseDropDown() {
  const auto open = std::exchange(mOpen, nullptr);
  if (!open) return;
  const ComPtr<Control> held = &mControl;
  if (modAPI::GetDropDownControl() == held) {
    modAPI::SetTimerSlot(mControl, tsDropDownWatch, 0);
    modAPI::SetDropDownControl(nullptr);
  }
  open->Item->SetDroppedDown(false);
  mControl.toolTips.Withdraw();
  if (open->List) {
    open->List->Close();
  } else {
    CloseHostWindow(open->HostWindow, mControl.site.GetTopLevelWindow());
  }
  mControl.events.AfterDropDown(*open->Item.Get());
}

ComPtr<VexoItem> DropDowns::DropDownItem() const {
  return mOpen && mOpen->Item->DroppedDown() ? mOpen->Item : nullptr;
}

HWND DropDowns::GetDropDownHwnd() const { return mOpen ? mOpen->HostWindow : nullptr; }

ComPtr<frmTemplate> DropDowns::BuiltInList() const { return mOpen ? mOpen->List : nullptr; }

bool DropDowns::HasBuiltInList() const { return BuiltInList().Get() != nullptr; }

bool DropDowns::ForwardKey(int keyCode, int shift) {
  const auto list = BuiltInList();
  if (list) list->SendKey(keyCode, shift);
  return list.Get() != nullptr;
}

bool DropDowns::ForwardWheel(WPARAM wheel) {
  const auto list = BuiltInList();
  if (list) list->SendWheel(wheel);
  return list.Get() != nullptr;
}

void DropDowns::Watch() {
  if (!mOpen) return;
  const HWND container = mControl.GetContainerHwnd();
  const HWND window = mOpen->HostWindow;
  const bool dismissed = window && !(IsWindowVisible(window) && modAPI::IsOwnWindowActive(container));
  const bool moved = modAPI::ToScreen(container, {}) != mOpen->Anchor;
  if (dismissed || moved || GetForegroundWindow() != mOpen->Foreground) CloseDropDown();
}

void DropDowns::ItemsRemoved() {
  if (mOpen && !mOpen->Item->IsInControl()) CloseDropDown();
}

bool modAPI::IsOwnWindowActive(HWND container) {
  const HWND foreground = GetForegroundWindow();
  return foreground && std::ranges::any_of(ControlsOn(container), [&](const auto& control) {
           return control->dropDowns.GetDropDownHwnd() == foreground;
         });
}

}  // namespace vexo

#include "items/ItemActions.h"

#include <shellapi.h>

#include "framework/Files.h"
#include "items/Shortcuts.h"
#include "items/VexoItems.h"

namespace vexo {
namespace {

enum Direction { dBackward = -1, dForward = 1 };

// Null for an item that is no longer in the control, which does nothing when it is worked.
ComPtr<ItemOwner> ActingOwner(const VexoItem& item) {
  return item.IsInControl() ? item.ParentControl() : nullptr;
}

void StartEditing(ItemOwner& owner) {
  owner.TakeFocus();
  owner.RequestEditFocus();
}

void SelectEditorText(HWND editor) {
  if (!editor) return;
  SetFocus(editor);
  SendMessageW(editor, EM_SETSEL, 0, SendMessageW(editor, WM_GETTEXTLENGTH, 0, 0));
}

void OpenLink(const VexoItem& item) {
  const std::wstring address = LinkAddress(item.Value().empty() ? item.Caption() : item.Value());
  if (!address.empty()) ShellExecuteW(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// The value goes round to the next choice that can be picked and begins with `prefix`.
void StepValue(VexoItem& item, Direction direction, std::wstring_view prefix = {}) {
  const int count = item.SubItemCount();
  int index = FindSubItemByCaption(item, item.Value());
  for (int step = 0; step < count; ++step) {
    index += direction;
    if (index < 1) index = count;
    if (index > count) index = 1;
    const VexoItem& choice = *item.SubItemAt(index);
    const std::wstring_view start = std::wstring_view(choice.Caption()).substr(0, prefix.size());
    if (choice.Enabled() && choice.IsShown() && EqualIgnoringCase(start, prefix)) {
      return item.SetValue(choice.Caption());
    }
  }
}

// A label stands for the first item after it that is none.
ComPtr<VexoItem> LabelledItem(VexoItem& label) {
  const auto items = label.OwnerItems();
  int index = label.Index();
  while (items->At(index) && items->At(index)->ItemType() == ToolLabel) ++index;
  return items->At(index);
}

}  // namespace

bool DoDefaultAction(VexoItem& item) {
  const auto owner = ActingOwner(item);
  if (!owner) return false;
  const int type = item.ItemType();
  if (type == GroupToolbox) {
    owner->ToggleItemExpanded(item, false);
    return true;
  }
  if (IsOfFamily(type, ifViewBar)) {
    item.SetSelected(true);
  } else if (item.Traits().IsEditable) {
    if (!item.DroppedDown()) StartEditing(*owner.Get());
  } else if (type == MiscInternetURL && !owner->IsDesignMode()) {
    OpenLink(item);
  }
  return false;
}

bool DoDoubleClickAction(VexoItem& item) {
  const auto owner = ActingOwner(item);
  if (!owner) return false;
  const int type = item.ItemType();
  if (item.HasChildren()) {
    owner->ToggleItemExpanded(item, false);
  } else if (item.Traits().IsDropDownList || IsOneOf(type, PropertyComboEdit, ComboEditFlat, ComboEdit3D)) {
    StepValue(item, dForward);
    owner->CloseDropDown();
  } else if (IsOneOf(type, PropertyColor, PropertyBrowse, PropertyEditBrowse)) {
    owner->OpenItemDropDown(item);
    return false;
  } else if (item.Traits().IsEditable) {
    SelectEditorText(owner->GetEditHwnd());
  } else {
    return false;
  }
  return true;
}

bool ActivateByAccessKey(VexoItem& item) {
  const auto owner = ActingOwner(item);
  if (!owner) return false;
  const int type = item.ItemType();
  if (type == ToolLabel) {
    const auto labelled = LabelledItem(item);
    return labelled && ActivateByAccessKey(*labelled.Get());
  }
  if (item.Traits().HoldsObject) {
    if (item.HostsControl()) owner->FocusHostedControl(UpperCase(item.Value()));
    return true;
  }
  if (IsOfFamily(type, ifViewBar)) return DoDefaultAction(item);

  bool used = false;
  if (!item.Traits().IsEditable || IsOfFamily(type, ifProperty)) {
    used = DoDefaultAction(item);
  } else if (GetFocus() != owner->GetEditHwnd()) {
    StartEditing(*owner.Get());
  }
  item.SetSelected(true);
  return used;
}

bool IsDropDownKey(std::wstring_view keyText) {
  return keyText == L"F4" || keyText == L"ALT+DOWN" || keyText == L"ALT+UP";
}

bool HandleDropDownKey(VexoItem& item, std::wstring_view keyText) {
  if (!IsDropDownKey(keyText)) return false;
  if (const auto owner = ActingOwner(item); owner && item.Traits().HasDropButton) {
    item.DroppedDown() ? owner->CloseDropDown() : owner->OpenItemDropDown(item);
  }
  return true;
}

bool TakesValueKey(const VexoItem& item, int keyCode, int shift) {
  const auto owner = ActingOwner(item);
  if (!owner || !item.Traits().IsDropDownList) return false;
  if (keyCode == VK_LEFT || keyCode == VK_RIGHT) return owner->Metrics().Orientation == orVertical;
  return modAPI::CharacterOfKey(keyCode) != 0 && shift == 0;
}

bool HandleValueKey(VexoItem& item, int keyCode, int shift) {
  if (!TakesValueKey(item, keyCode, shift)) return false;
  if (keyCode == VK_LEFT || keyCode == VK_RIGHT) {
    StepValue(item, keyCode == VK_LEFT ? dBackward : dForward);
  } else {
    const wchar_t initial = modAPI::CharacterOfKey(keyCode);
    StepValue(item, dForward, {&initial, 1});
  }
  return true;
}

std::wstring LinkAddress(std::wstring_view text) {
  if (!NamesOneFile(text)) return {};
  const std::wstring upper = UpperCase(text);
  const auto contains = [&](const wchar_t* part) { return upper.find(part) != upper.npos; };
  const bool isBareMailAddress = contains(L"@") && !contains(L"MAILTO:") && !contains(L"://");
  return (isBareMailAddress ? L"mailto:" : L"") + std::wstring(text);
}

int FindSubItemByCaption(const VexoItem& item, std::wstring_view caption) {
  for (int index = 1; index <= item.SubItemCount(); ++index) {
    if (item.SubItemAt(index)->Caption() == caption) return index;
  }
  return 0;
}

}  // namespace vexo

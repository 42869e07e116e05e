// An item's texts, its value and its state.
#include "items/ItemActions.h"
#include "items/Shortcuts.h"
#include "items/VexoItems.h"

namespace vexo {
namespace {

constexpr wchar_t kShortcutGap[] = L"       ";
// A caption may begin with this, which is never shown.
constexpr wchar_t kCaptionMark = 1;

// In these a tab ends the caption, and the value starts at the control's tab position.
bool EndsCaptionAtTab(int type) {
  return std::ranges::any_of(std::array{ifCheck, ifListItem, ifMisc, ifProperty, ifEdit, ifCombo},
                             [&](ItemFamily family) { return IsOfFamily(type, family); });
}

bool HasEditBox(int type) {
  return TraitsOf(type).IsEditable || IsOfFamily(type, ifEdit) || IsOneOf(type, ComboEditFlat, ComboEdit3D);
}

}  // namespace

void VexoItem::SetKey(std::wstring key) {
  if (key == Key()) return;
  if (Index() == 0) return StoreKey(std::move(key));
  KeyedCollection<VexoItem>& siblings = mOwnerItems.Get()->mItems;
  if (siblings.Find(key)) return RaiseError(mOwner, errDuplicateKey);
  siblings.ChangeKey(*this, std::move(key));
}

void VexoItem::SetCaption(std::wstring caption) {
  if (caption == mCaption) return;
  BeforeCaptionChange();
  mCaption = std::move(caption);
  mCaptionLines = 1 + std::ranges::count(mCaption, L'\n');
  AfterCaptionChange();
  if (const auto items = OwnerItems(); items && IsInCollection()) {
    if (ItemOwner* owner = mOwner.Get(); owner && owner->Sorted()) items->SortAll();
  } else if (items) {
    return;  // still being added
  }
  RaiseChange(L"Caption");
  Refresh();
}

std::wstring VexoItem::GetDisplayCaption() const {
  std::wstring text = mCaption;
  if (const size_t tab = text.find(L'\t'); tab != text.npos) {
    text = EndsCaptionAtTab(mItemType) ? text.substr(0, tab) : text + kShortcutGap;
  } else if (IsOfFamily(mItemType, ifMenu) && !mShortcut.empty()) {
    text += kShortcutGap + mShortcut;
  }
  if (text.starts_with(kCaptionMark)) text.erase(0, 1);
  return text;
}

void VexoItem::SetValue(const Variant& value) {
  std::wstring text = value.ToText();
  if ((value.IsText() || value.IsEmpty()) && text == mValue) return;
  std::wstring old = std::exchange(mValue, std::move(text));
  if (mTraits->IsDropDownList) CompleteValue();
  if (mTraits->HoldsObject) {
    DropHostedControl(std::move(old));
    HostControl();
  }
  if (ValueSetsChecked(mItemType)) {
    const std::optional<bool> checked = Variant(mValue).AsBool();
    if (!checked) throw Error(errTypeMismatch);
    mChecked = *checked;
  }
  RaiseChange(L"Value");
  Refresh();
}

void VexoItem::CompleteValue() {
  if (mValue.empty() || !mSubItems || FindSubItemByCaption(*this, mValue) != 0) return;
  for (const VexoItem* choice : mSubItems->mItems) {
    if (EqualIgnoringCase(std::wstring_view(choice->mCaption).substr(0, mValue.size()), mValue)) {
      mValue = choice->mCaption;
      return;
    }
  }
}

void VexoItem::SetShortcut(std::wstring shortcut) {
  if (shortcut == mShortcut) return;
  std::wstring normal = modAPI::NormalizeShortcut(shortcut);
  if (normal.empty() && !shortcut.empty()) {
    RaiseError(mOwner, errShortcutInvalid);
    normal = mShortcut;
  }
  BeforeCaptionChange();
  mShortcut = std::move(normal);
  AfterCaptionChange();
}

std::wstring VexoItem::ShortcutText() const {
  if (!mShortcut.empty() || IsSubItem()) return UpperCase(mShortcut);
  const std::wstring accessKey = modAPI::GetAccelChar(mCaption);
  return accessKey.empty() ? accessKey : L"ALT+" + UpperCase(accessKey);
}

// An item's tip area is registered by a paint, and only when it has a text.
void VexoItem::SetToolTipText(std::wstring text) {
  if (text != mToolTipText && std::exchange(mToolTipText, std::move(text)).empty()) Refresh();
}

void VexoItem::SetChecked(bool checked) {
  if (checked == mChecked) return;
  if (mEventsEnabled && mTraits->IsCheckable && IsInControl()) ParentControl()->ItemClick(*this);
  mChecked = checked;
  RaiseChange(L"Checked");
  Refresh();
  // The handler may have taken the change back.
  if (mTraits->IsTab) SetSelected(mChecked);
  if (CheckedSetsValue(mItemType)) mValue = mChecked ? L"1" : L"0";
}

void VexoItem::SetEnabled(bool enabled) {
  if (std::exchange(mEnabled, enabled) == enabled) return;
  RaiseChange(L"Enabled");
  Refresh();
}

void VexoItem::SetVisibility(int visibility) {
  if (visibility == mVisibility) return;
  if (visibility < viHide || visibility > viOnlyInExtendMode) return RaiseError(mOwner, errInvalidValue);
  if (mTraits->HoldsObject && visibility == viVisible) {
    DropHostedControl(mValue);
    HostControl();
  } else if (mTraits->HoldsObject) {
    ParkHostedControl();
  }
  mVisibility = visibility;
  if (VexoItems* items = mOwnerItems.Get(); items && IsSpring()) items->mSpringsStale = true;
  LayOutAgain();
}

bool VexoItem::Selected() const {
  return IsInControl() && (mTraits->IsTab ? mChecked : mOwner.Get()->GetSelectedIndex() == Index());
}

// Each step may raise an event that moves or removes the item.
void VexoItem::SetSelected(bool selected) {
  if (mTraits->IsTab) SetChecked(selected);
  const auto owner = ParentControl();
  if (!selected) {
    if (IsTopLevel() && owner->GetSelectedIndex() == Index()) owner->SelectIndex(-1);
    return;
  }
  if (IsTopLevel()) owner->CloseDropDown();
  if (IsTopLevel()) owner->EnsureIndexVisible(Index());
  if (IsTopLevel()) owner->SelectIndex(Index());
  if (IsTopLevel()) owner->SetCaretIndex(Index());
  if (IsInControl()) TakeFocusForType();
}

void VexoItem::TakeFocusForType() {
  const auto owner = ParentControl();
  if (mTraits->HoldsObject) {
    if (mHostsControl) owner->FocusHostedControl(UpperCase(mValue));
  } else if (mTraits->IsDropDownList || mItemType == ListItemBrowse) {
    owner->TakeFocus();
  } else if (HasEditBox(mItemType)) {
    owner->TakeFocus();
    owner->RequestEditFocus();
  }
}

}  // namespace vexo

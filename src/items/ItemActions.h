// What an item does when it is worked. The input code decides when; the item's type decides what.
// The caller holds the item. Each answers whether it used the action.
#pragma once

#include "items/VexoItem.h"

namespace vexo {

bool DoDefaultAction(VexoItem& item);
bool DoDoubleClickAction(VexoItem& item);
bool ActivateByAccessKey(VexoItem& item);
// `keyText` is a shortcut text in upper case. F4 and Alt with Up or Down work any item's drop-down.
bool IsDropDownKey(std::wstring_view keyText);
bool HandleDropDownKey(VexoItem& item, std::wstring_view keyText);
// `shift` holds ShiftMask bits. Whether HandleValueKey would use the key, without using it.
bool TakesValueKey(const VexoItem& item, int keyCode, int shift);
bool HandleValueKey(VexoItem& item, int keyCode, int shift);

// What a link opens: an e-mail address gets its scheme, and a text with a NUL opens nothing.
std::wstring LinkAddress(std::wstring_view text);

// The index of the first sub-item with exactly this caption, or 0.
int FindSubItemByCaption(const VexoItem& item, std::wstring_view caption);

}  // namespace vexo

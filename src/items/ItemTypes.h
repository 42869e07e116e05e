// What an item's type alone decides: its family, its traits and its default colours.
// A type is any number; one that VexoItemType does not list has no traits, but the rules that go by
// ranges of numbers apply to it.
#pragma once

#include "KytVexoUI.h"
#include "drawing/Colors.h"

namespace vexo {

enum ItemFamily {
  ifToolbar = 1,
  ifMenu,
  ifPanel,
  ifViewBar,
  ifCheck,
  ifOption,
  ifProgress,
  ifColor,
  ifListItem,
  ifTab,
  ifMisc,
  ifProperty,
  ifGroup,
  ifEdit,
  ifCombo,
};

constexpr bool IsOfFamily(int type, ItemFamily family) { return type / 100 == family; }

template <class... Types>
constexpr bool IsOneOf(int type, Types... types) {
  return ((type == types) || ...);
}

constexpr bool IsBetween(int type, VexoItemType first, VexoItemType last) {
  return type >= first && type <= last;
}

bool IsListedType(int type);

enum VerticalAlignment { vaTop, vaBottom, vaCenter };

// What a status panel shows. The first seven are also the codes of UpdateStatusPanels.
enum PanelKind { pkNone, pkDescription, pkNum, pkCaps, pkIns, pkScrl, pkDate, pkTime, pkSizeGrip };

struct ItemTraits {
  bool IsFullRow;
  bool IsCheckListItem;
  bool IsCheckable;
  bool HasDropButton;
  bool IsDropDownList;
  bool IsPassword;
  bool IsMultiLine;
  bool IsRightAlignValue;
  bool IsHeaderObject;
  bool HotWhenSelected;
  bool IsToolDropDown;
  bool HasValue;
  bool IsTabStop;
  bool IsGroupMember;
  bool HasDropMenu;
  bool IsSelectableType;
  bool IsMenu;
  bool IsHotTracked;
  bool CheckedLooksPressed;
  bool IsTab;
  bool ExpandedLooksPressed;
  bool SelectedImageAlways;
  // Its Value names a control of the container.
  bool HoldsObject;
  // Its default action, Enter and Space start the in-place editor.
  bool IsEditable;
  // Takes the free space; a header object does so too, while it is expanded.
  bool IsSpring;
  PanelKind Panel;
};

const ItemTraits& TraitsOf(int type);

// Setting its Value checks or unchecks it.
bool ValueSetsChecked(int type);
// Checking or unchecking it makes its Value "1" or "0".
bool CheckedSetsValue(int type);
// Where its content sits in a horizontal flow.
VerticalAlignment VerticalAlignmentOf(int type);

// The properties that a change of type overwrites.
struct TypeLook {
  int Alignment = alLeftJustify;
  OleColor ForeColor = kBlack;
  OleColor BackColor = kBlack;
  OleColor SelectedBackColor = kBlack;
  OleColor SelectedForeColor = kBlack;
  OleColor HotForeColor = kBlack;
  OleColor HotBackColor = kBlack;
  OleColor ValueBackColor = kBlack;
  OleColor ValueForeColor = kBlack;
  OleColor ValueSelectedBackColor = kBlack;
  OleColor ValueSelectedForeColor = kBlack;
};

const TypeLook& DefaultLookOf(int type);

// The default that a type gives to the property with a two-letter code, such as "BK" for BackColor.
// Nothing for a code that has no such default.
std::optional<int> TypeDefault(int type, std::wstring_view code);

}  // namespace vexo

/*
 * Works out from a type's number alone which traits, default colours and alignment an item has.
 * Predicates over families and number ranges feed ListedTraits and ListedLook, which the compiler
 * runs for each listed type to fill two constant tables. At run time TraitsOf, DefaultLookOf and
 * TypeDefault just read a row, and an unlisted type gets a shared row without traits or colours.
 * ValueSetsChecked, CheckedSetsValue and VerticalAlignmentOf test the number directly instead.
 */
#include "items/ItemTypes.h"

namespace vexo {
namespace {

// The last type of each family; a family's types follow each other from its first.
constexpr VexoItemType kLastTypes[] = {ToolBelowMixed,
                                       MenuFullRow,
                                       PanelSizeGripPlaceHolder,
                                       ViewBarSmallButtonGroup,
                                       CheckFlatFullRow,
                                       OptionFlatFullRow,
                                       ProgressSmooth,
                                       ColorOLE,
                                       ListItemEditBrowse,
                                       TabFlatInvert,
                                       MiscSpringPlacerHolder,
                                       PropertyMultiLine,
                                       GroupHeaderObject,
                                       EditBrowse3D,
                                       ComboEdit3D};
// The row length of TypeTable. It must come from the family with the most types, or filling the
// table would run past a row and fail to compile.
constexpr int kLargestFamily = ToolBelowMixed - ToolDefault + 1;
// OLE colours are laid out as 0xBBGGRR, with blue in the high byte.
constexpr OleColor kBlue = 0xFF0000;

template <class... Families>
constexpr bool InFamilies(int type, Families... families) {
  return (IsOfFamily(type, families) || ...);
}

// Serves both the traits and ValueSetsChecked, so a type added here also becomes one whose Value
// checks it.
constexpr bool IsToggleButton(int type) {
  return IsOneOf(type, ToolCheck, ToolButtonGroup, ToolBelowCheck, ToolBelowButtonGroup, ViewBarCheck,
                 ViewBarButtonGroup, ViewBarSmallCheck, ViewBarSmallButtonGroup);
}

// Goes by ranges, so a type numbered between the ends of either counts as a row. IsCheckBox takes
// what is left of the two families.
constexpr bool IsCheckRow(int type) {
  return IsBetween(type, CheckListItemDefault, CheckFlatFullRow) ||
         IsBetween(type, OptionListItemDefault, OptionFlatFullRow);
}

constexpr bool IsCheckBox(int type) { return InFamilies(type, ifCheck, ifOption) && !IsCheckRow(type); }

// A caption with a box beside it, as on a form.
constexpr bool IsField(int type) {
  return InFamilies(type, ifEdit, ifCombo) || IsOneOf(type, MiscObject, MiscObjectFlat);
}

constexpr bool IsListField(int type) {
  // ListItemLabel is excluded by name, which keeps it from being a tab stop and leaves its
  // SelectedImageAlways set.
  return IsBetween(type, ListItemCombo, ListItemEditBrowse) && type != ListItemLabel;
}

// PropertyCombo and PropertyBrowse are not among these: they have a drop button but no in-place
// editor.
constexpr bool IsEditableProperty(int type) {
  return IsOneOf(type, PropertyEdit, PropertyComboEdit, PropertyPassword, PropertyRightAlign,
                 PropertyEditBrowse, PropertyMultiLine);
}

// The two description panels share one kind; IsSpring tells them apart.
constexpr PanelKind PanelKindOf(int type) {
  constexpr std::pair<VexoItemType, PanelKind> kKinds[] = {{PanelCaps, pkCaps},
                                                           {PanelNum, pkNum},
                                                           {PanelIns, pkIns},
                                                           {PanelScrl, pkScrl},
                                                           {PanelTime, pkTime},
                                                           {PanelDate, pkDate},
                                                           {PanelDescription, pkDescription},
                                                           {PanelDescriptionSpring, pkDescription},
                                                           {PanelSizeGripPlaceHolder, pkSizeGrip}};
  for (const auto& [panel, kind] : kKinds) {
    if (panel == type) return kind;
  }
  return pkNone;
}

constexpr ItemTraits ListedTraits(int type) {
  const bool isToolDropDown =
      IsOneOf(type, ToolDropDown, ToolMixed, ToolMenu, ToolBelowDropDown, ToolBelowMixed);
  // Feeds both IsCheckable and CheckedLooksPressed. Check boxes and options are checkable as well,
  // but do not look pressed.
  const bool staysDown =
      IsToggleButton(type) || IsOneOf(type, MenuCheck, MenuGroup) || IsOfFamily(type, ifTab);
  const bool takesInput = IsField(type) || IsListField(type) || type == GroupHeaderObject;
  // The designators have to follow the order of the members in ItemTraits, and a member left out
  // would silently become false or pkNone.
  return {
      .IsFullRow = InFamilies(type, ifMenu, ifColor) ||
                   IsOneOf(type, CheckDefaultFullRow, CheckFlatFullRow, OptionDefaultFullRow,
                           OptionFlatFullRow, ListItemFullRow),
      .IsCheckListItem =
          IsOneOf(type, CheckListItemDefault, CheckListItemFlat, OptionListItemDefault, OptionListItemFlat),
      .IsCheckable = staysDown || InFamilies(type, ifCheck, ifOption),
      .HasDropButton =
          IsOfFamily(type, ifCombo) ||
          IsOneOf(type, ListItemCombo, ListItemComboEdit, ListItemBrowse, ListItemEditBrowse, PropertyBrowse,
                  PropertyCombo, PropertyComboEdit, PropertyEditBrowse, EditBrowseFlat, EditBrowse3D),
      .IsDropDownList = IsOneOf(type, ListItemCombo, PropertyCombo, ComboFlat, Combo3D),
      .IsPassword = IsOneOf(type, PropertyPassword, EditPasswordFlat, EditPassword3D),
      .IsMultiLine = IsOneOf(type, PropertyMultiLine, EditMultiLineFlat, EditMultiLine3D),
      .IsRightAlignValue = IsOneOf(type, PropertyRightAlign, EditRightAlignFlat, EditRightAlign3D),
      .IsHeaderObject = type == GroupHeaderObject,
      .HotWhenSelected = !IsCheckRow(type) && !IsOfFamily(type, ifListItem),
      .IsToolDropDown = isToolDropDown,
      .HasValue = IsField(type) || InFamilies(type, ifCheck, ifOption, ifColor, ifListItem, ifProperty),
      .IsTabStop = takesInput || IsCheckBox(type) || IsBetween(type, PropertyEdit, PropertyMultiLine),
      .IsGroupMember =
          InFamilies(type, ifOption, ifTab) || IsOneOf(type, ToolButtonGroup, ToolBelowButtonGroup, MenuGroup,
                                                       ViewBarButtonGroup, ViewBarSmallButtonGroup),
      .HasDropMenu = isToolDropDown || type == MenuPopup,
      .IsSelectableType = !IsOneOf(type, ToolSeparator, ToolPlaceholder, ToolLabel, MenuSeparator,
                                   MenuSeparatorBar, MiscLabel),
      .IsMenu = IsOfFamily(type, ifMenu),
      .IsHotTracked =
          (InFamilies(type, ifToolbar, ifMenu, ifViewBar) &&
           !IsOneOf(type, ToolSeparator, ToolPlaceholder)) ||
          IsOneOf(type, MiscObjectFlat, GroupToolbox, EditFlat, EditPasswordFlat, EditRightAlignFlat,
                  EditMultiLineFlat, EditBrowseFlat, ComboFlat, ComboEditFlat),
      .CheckedLooksPressed = staysDown || IsOneOf(type, ToolDropDown, ToolBelowDropDown),
      .IsTab = IsOfFamily(type, ifTab),
      .ExpandedLooksPressed = type == GroupHeaderObject,
      .SelectedImageAlways = !takesInput,
      .HoldsObject = IsOneOf(type, MiscObject, MiscObjectFlat, PropertyObject, GroupHeaderObject),
      .IsEditable = IsOneOf(type, ListItemEdit, ListItemComboEdit, ListItemEditBrowse) ||
                    IsEditableProperty(type) || IsBetween(type, EditFlat, EditMultiLine3D),
      .IsSpring = IsOneOf(type, PanelSpring, PanelDescriptionSpring, MiscSpringPlacerHolder),
      .Panel = PanelKindOf(type),
  };
}

// ListedLook has to start from this, because a TypeLook made without values is black throughout
// rather than without colour.
constexpr TypeLook kPlainLook{alLeftJustify, kNoColor, kNoColor, kNoColor, kNoColor, kNoColor,
                              kNoColor,      kNoColor, kNoColor, kNoColor, kNoColor};

constexpr int AlignmentOf(int type) {
  if (type == TabFlat) return alRightJustify;
  // The view bar range ends at ViewBarButtonGroup, so ViewBarSmallButtonGroup, for one, is aligned
  // left.
  const bool centred =
      (IsOfFamily(type, ifToolbar) && !IsOneOf(type, ToolSeparator, ToolPlaceholder, ToolLabel)) ||
      IsBetween(type, ViewBarDefault, ViewBarButtonGroup) ||
      IsOneOf(type, MenuSeparator, MenuSeparatorBar, MiscInternetURL, GroupHeaderObject);
  return centred ? alCenter : alLeftJustify;
}

// The first match decides, so the order counts: ToolMenu gets the menu colour ahead of the toolbar
// test. Check rows are no check boxes here and fall through to kWindowText.
constexpr OleColor ForeColorOf(int type) {
  if (type == ToolMenu || IsOfFamily(type, ifMenu)) return kMenuText;
  if (InFamilies(type, ifToolbar, ifPanel, ifGroup) || IsCheckBox(type) || IsField(type)) return kButtonText;
  if (IsOfFamily(type, ifViewBar)) return kHighlightText;
  return IsOfFamily(type, ifProgress) || type == MiscSpringPlacerHolder ? kNoColor : kWindowText;
}

constexpr void AddValueColors(int type, TypeLook& look) {
  // Without the early return, the lines below would put window colours over the highlight and give
  // these types a ValueBackColor.
  if (IsOfFamily(type, ifProgress) || IsOneOf(type, PanelProgress, PanelProgressSmooth)) {
    look.SelectedForeColor = look.ValueForeColor = kHighlight;
    return;
  }
  // Types without a value pass through here too: ToolDefault ends up with kWindowColor and
  // kWindowText. Whether there is a value at all is for HasValue to say.
  if (!IsOfFamily(type, ifProperty)) look.ValueBackColor = kWindowColor;
  if (!IsOneOf(type, ListItemDefault, ListItemFullRow)) look.ValueForeColor = kWindowText;

  // Drop-down lists are tested first, because ComboFlat and Combo3D are also of ifCombo and would
  // otherwise get the window colours of the next branch.
  if (IsOneOf(type, ListItemCombo, ComboFlat, Combo3D)) {
    look.ValueSelectedBackColor = kHighlight;
    look.ValueSelectedForeColor = kHighlightText;
  } else if (IsEditableProperty(type) || InFamilies(type, ifEdit, ifCombo)) {
    look.ValueSelectedBackColor = kWindowColor;
    look.ValueSelectedForeColor = kWindowText;
  } else if (IsBetween(type, ListItemEdit, ListItemEditBrowse)) {
    look.ValueSelectedBackColor = kWindowColor;
  }
}

// Starts plain and lets each step fill in the fields of its own types. MiscInternetURL, for
// example, comes out centred, with kWindowText as its ForeColor, kBlue as its HotForeColor and
// window colours for its value.
constexpr TypeLook ListedLook(int type) {
  TypeLook look = kPlainLook;
  look.Alignment = AlignmentOf(type);
  look.ForeColor = ForeColorOf(type);
  if (IsOfFamily(type, ifMenu)) {
    look.BackColor = kMenuColor;
    look.HotForeColor = kHighlightText;
    look.HotBackColor = kHighlight;
  }
  if (IsCheckRow(type) || InFamilies(type, ifColor, ifListItem, ifProperty)) {
    look.SelectedBackColor = kHighlight;
    look.SelectedForeColor = kHighlightText;
  }
  if (IsOfFamily(type, ifGroup)) look.BackColor = type == GroupToolbox ? kButtonShadow : kButtonFace;
  if (IsOfFamily(type, ifTab)) look.SelectedBackColor = kWindowColor;
  if (IsOfFamily(type, ifTab) || type == MiscInternetURL) look.HotForeColor = kBlue;
  AddValueColors(type, look);
  return look;
}

// A fact about every type, worked out by the compiler.
template <class Fact>
class TypeTable {
 public:
  constexpr TypeTable(Fact (*listed)(int), Fact unlisted) : mUnlisted(unlisted) {
    for (const int last : kLastTypes) {
      // Rounding down to the hundred gives the first type. A last type of 1305 would fill columns
      // 0 to 5 of row 12 with types 1300 to 1305.
      for (int type = last - last % 100; type <= last; ++type)
        mListed[type / 100 - 1][type % 100] = listed(type);
    }
  }

  const Fact& operator[](int type) const {
    // The test must come before the indexing: type 99 would give row -1, and a number past its
    // family's last type would give a column that was not filled.
    return IsListedType(type) ? mListed[type / 100 - 1][type % 100] : mUnlisted;
  }

 private:
  Fact mListed[std::size(kLastTypes)][kLargestFamily]{};
  Fact mUnlisted;
};

// The empty braces make the row for unlisted types: each flag false and the panel pkNone.
constexpr TypeTable<ItemTraits> kTraits(ListedTraits, {});
constexpr TypeTable<TypeLook> kLooks(ListedLook, kPlainLook);

// Apart from FC, these codes also stand in kFields of the item records, and the two tables must
// agree. Records keep ForeColor under FO, without a type default.
constexpr std::pair<std::wstring_view, int TypeLook::*> kLookCodes[] = {
    {L"AL", &TypeLook::Alignment},
    {L"FC", &TypeLook::ForeColor},
    {L"BK", &TypeLook::BackColor},
    {L"SK", &TypeLook::SelectedBackColor},
    {L"SC", &TypeLook::SelectedForeColor},
    {L"HC", &TypeLook::HotForeColor},
    {L"HK", &TypeLook::HotBackColor},
    {L"VK", &TypeLook::ValueBackColor},
    {L"VC", &TypeLook::ValueForeColor},
    {L"VS", &TypeLook::ValueSelectedBackColor},
    {L"VF", &TypeLook::ValueSelectedForeColor},
};

}  // namespace

bool IsListedType(int type) {
  // The range test also guards the index: it keeps type / 100 - 1 between 0 and 14, one for each
  // entry of kLastTypes. Numbers between a family's last type and the next hundred are unlisted.
  return IsBetween(type, ToolDefault, ComboEdit3D) && type <= kLastTypes[type / 100 - 1];
}

const ItemTraits& TraitsOf(int type) { return kTraits[type]; }

bool ValueSetsChecked(int type) { return IsToggleButton(type) || IsOfFamily(type, ifCheck); }

// Options work one way only: checking one sets its Value, but setting its Value does not check it.
bool CheckedSetsValue(int type) { return ValueSetsChecked(type) || IsOfFamily(type, ifOption); }

VerticalAlignment VerticalAlignmentOf(int type) {
  return type == TabFlat ? vaBottom : type == TabFlatInvert ? vaTop : vaCenter;
}

const TypeLook& DefaultLookOf(int type) { return kLooks[type]; }

// An unlisted type still has an answer for a known code, taken from kPlainLook: alLeftJustify for
// AL and kNoColor for the others.
std::optional<int> TypeDefault(int type, std::wstring_view code) {
  for (const auto& [known, property] : kLookCodes) {
    if (known == code) return kLooks[type].*property;
  }
  return std::nullopt;
}

}  // namespace vexo

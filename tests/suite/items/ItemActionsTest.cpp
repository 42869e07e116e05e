/*
 * Checks what links, keys, double clicks, access keys and shortcuts do to items, on the item model
 * without a live control. The model's owner notes in words what the items ask of the control, and
 * TakeAsked returns and empties those notes, so each comparison covers what happened since the
 * last one. Return values are checked apart from the notes, for an action may ask for something
 * and still report false.
 */
#include "items/ItemActions.h"

#include "framework/WindowHelpers.h"
#include "tests/suite/items/ItemModel.h"

namespace vexo {
namespace {

using ItemActions = ItemModel;

// An @ alone does not make a mail address: one after a scheme leaves the text as it is, and a
// scheme in mixed case is recognized.
TEST_F(ItemActions, OnlyABareMailAddressGetsAScheme) {
  EXPECT_EQ(LinkAddress(L"ann@example.org"), L"mailto:ann@example.org");
  for (const wchar_t* address : {L"MailTo:ann@example.org", L"https://example.org/@ann", L"example.org"}) {
    EXPECT_EQ(LinkAddress(address), address);
  }
  // The platform would open the text before the NUL.
  EXPECT_EQ(LinkAddress(std::wstring(L"notepad\0https://example.org", 27)), L"");
}

TEST_F(ItemActions, KeysAndDoubleClicksStepThroughTheChoicesThatCanBePicked) {
  VexoItem& combo = Add(ComboFlat);
  for (const wchar_t* choice : {L"Apple", L"banana", L"blocked", L"Cherry", L"berry", L"7 up"}) {
    combo.SubItems()->AddItem(0, {}, choice, ListItemDefault);
  }
  combo.SubItemAt(3)->SetEnabled(false);
  // With no value yet, Left wraps round to the last choice and Right from there to the first. B
  // goes to banana, then past the disabled "blocked" to berry, then round to banana. Z matches
  // nothing and keeps the value, yet counts as handled. The key of the number pad finds "7 up"
  // like a digit.
  const std::pair<int, const wchar_t*> steps[] = {
      {VK_LEFT, L"7 up"}, {VK_RIGHT, L"Apple"}, {'B', L"banana"},      {'B', L"berry"},
      {'B', L"banana"},   {'Z', L"banana"},     {VK_RIGHT, L"Cherry"}, {VK_NUMPAD7, L"7 up"}};
  for (const auto& [key, value] : steps) {
    EXPECT_TRUE(HandleValueKey(combo, key, 0));
    EXPECT_EQ(combo.Value(), value);
  }
  EXPECT_FALSE(HandleValueKey(combo, 'B', shCtrl));
  // In a horizontal control the combo leaves the arrows alone. A double click still steps on, from
  // the last choice round to Apple.
  owner.metrics.Orientation = orHorizontal;
  EXPECT_FALSE(HandleValueKey(combo, VK_LEFT, 0));
  EXPECT_TRUE(DoDoubleClickAction(combo));
  EXPECT_EQ(combo.Value(), L"Apple");
}

TEST_F(ItemActions, DependOnTheType) {
  const auto f4 = [](VexoItem& item) { return HandleDropDownKey(item, L"F4"); };
  // The action, the type, whether the action reports the input as used, and what it asked of the
  // control.
  const std::tuple<bool (*)(VexoItem&), VexoItemType, bool, const char*> cases[] = {
      {DoDefaultAction, GroupToolbox, true, "Toggle "},
      {DoDefaultAction, PropertyEdit, false, "Focus Edit "},
      {DoDefaultAction, EditBrowseFlat, false, ""},
      {DoDoubleClickAction, PropertyEditBrowse, false, "Open "},
      {DoDoubleClickAction, ToolDefault, false, ""},
      {ActivateByAccessKey, ListItemBrowse, false, "Focus "},
      {ActivateByAccessKey, ComboEdit3D, false, "Focus Edit "},
      {ActivateByAccessKey, MiscObject, true, ""},
      {ActivateByAccessKey, ToolLabel, false, ""},
      {f4, ListItemEdit, true, ""},
      {f4, PropertyCombo, true, "Open "},
  };
  for (const auto& [action, type, used, asked] : cases) {
    EXPECT_EQ(action(Add(type)), used) << type;
    EXPECT_EQ(TakeAsked(), asked) << type;
  }
}

TEST_F(ItemActions, LabelsPassTheirAccessKeyOn) {
  for (int count = 0; count < 3; ++count) Add(ToolLabel);
  const VexoItem& button = Add(ToolDefault);
  // Three labels stand before the button, so the activation is handed on more than once.
  ActivateByAccessKey(*items->At(1));
  EXPECT_TRUE(button.Selected());
}

TEST_F(ItemActions, AShortcutIsFoundAtTheTopFirstAndNeverBelowADisabledItem) {
  VexoItem& menu = Add(ToolMenu, L"&File");
  const auto row = menu.SubItems()->AddItem(0, {}, L"&Save", MenuDefault);
  VexoItem& button = Add(ToolDefault);
  // The same shortcut on both: the button wins although the menu was added first, because the top
  // level is searched before any submenu. Hidden, it is passed over for the row, and disabling the
  // menu shuts off the row too.
  row->SetShortcut(L"ctrl+s");
  button.SetShortcut(L"ctrl+s");
  EXPECT_EQ(items->FindByShortcut(L"ALT+F").Get(), &menu);
  EXPECT_EQ(items->FindByShortcut(L"CTRL+S").Get(), &button);
  button.SetVisibility(viHide);
  EXPECT_EQ(items->FindByShortcut(L"CTRL+S").Get(), row.Get());
  menu.SetEnabled(false);
  EXPECT_FALSE(items->FindByShortcut(L"CTRL+S"));
}

TEST_F(ItemActions, TheControlHearsOfPanelsAndHostedControls) {
  VexoItem& first = Add(PanelDescription);
  VexoItem& second = Add(PanelDescriptionSpring);
  // Still a panel, so the change adds nothing to the two notes from the adding.
  first.SetItemType(PanelText);
  EXPECT_EQ(TakeAsked(), "PanelOn PanelOn ");
  second.SetItemType(MiscObject);
  EXPECT_EQ(TakeAsked(), "PanelOff ");

  // A new value drops the hosted control before it hosts the next. Hiding the item drops it too,
  // showing the item hosts it again, and removing the item drops it for good.
  second.SetValue(L"a");
  second.SetValue(L"b");
  second.SetSelected(true);
  EXPECT_EQ(TakeAsked(), "Host:A Drop:A Host:B Focus:B ");
  second.SetVisibility(viHide);
  EXPECT_FALSE(second.HostsControl());
  second.SetVisibility(viVisible);
  items->RemoveAll();
  EXPECT_EQ(TakeAsked(), "Drop:B Hide:B Host:B Drop:B ");
}

}  // namespace
}  // namespace vexo

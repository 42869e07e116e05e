// The tabs, and the two pages that they switch between: a property grid and a form of fields.

#include "examples/showcase/Planner.h"

namespace vexo::showcase {
namespace {

// The sub-items of a combo are the entries of its list.
void Offer(const Object& combo, std::initializer_list<const wchar_t*> choices, const wchar_t* image = L"") {
  // The choices go into the combo before its Value is set to the first of them, so the list must
  // not be empty.
  for (const wchar_t* choice : choices) Add(combo[L"SubItems"], ListItemFullRow, {}, choice, image);
  combo.Set(L"Value", *choices.begin());
}

void ChooseColour(HWND owner, const Object& row) {
  // The dialog reads and writes these 16 custom colours. Being static, they are still there the
  // next time it opens.
  static COLORREF custom[16];
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpCustColors = custom;
  dialog.rgbResult = row.Int(L"Value");
  // Makes the dialog start on the colour in rgbResult, the row's present one.
  dialog.Flags = CC_RGBINIT;
  // Cancelling returns zero, and the row keeps its colour.
  if (ChooseColorW(&dialog)) row.Set(L"Value", dialog.rgbResult);
}

// Open towards the tabs above it.
void MakePage(const Pane& pane) {
  pane.UI.Set(L"BorderStyle", bsSingleLine).Set(L"EdgeStyle", edLeftRightBottom);
}

}  // namespace

void Planner::BuildTabs() {
  Add(mTabs.Items, TabFlat, L"grid", L"Properties", L"settings");
  Add(mTabs.Items, TabFlat, L"fields", L"Order form", L"task");
  // Both pages lie in the same rectangle, so a click shows the page of the checked tab and hides
  // the other. The handler must be in place before Checked is set below: that raises Click, which
  // hides the order form at the start.
  mTabs.Site->On(L"Click", [this](const Event&) {
    mGrid.Site->SetVisible(mTabs[L"grid"].Bool(L"Checked"));
    mFields.Site->SetVisible(mTabs[L"fields"].Bool(L"Checked"));
  });
  mTabs[L"grid"].Set(L"Checked", true);
}

// Needs the slider and the status bar's items to exist already: one row names the slider, and
// ShowProgress writes to the status bar.
void Planner::BuildPropertyGrid() {
  const Object& rows = mGrid.Items;
  MakePage(mGrid);
  mGrid.UI.Set(L"BackStyle", bkOpaque)
      .Set(L"TabPos", L"35%")
      .Set(L"PlusMinusStyle", pmButtonFlat)
      .Set(L"InnerSpaceTop", 6);
  Add(rows, PropertyGroup, {}, L"Selected item");
  // The keys "title" and "colour" tie these rows to the selected task: ShowTask fills them, and
  // the Change handler writes them back. The rows without a key are not passed on to the tree.
  Add(rows, PropertyEdit, L"title", L"Title").Set(L"Description", L"The tree follows as you type");
  Add(rows, PropertyColor, L"colour", L"Colour");
  Add(rows, PropertyGroup, {}, L"Project");
  Add(rows, PropertyLabel, {}, L"Number").Set(L"Value", L"P-2041");
  Offer(Add(rows, PropertyCombo, {}, L"Priority"), {L"Normal", L"High", L"Urgent", L"Low"});
  Offer(Add(rows, PropertyComboEdit, {}, L"Owner"), {L"Ada Okafor", L"Jonas Lind", L"Mei Tanaka"});
  Add(rows, PropertyRightAlign, {}, L"Budget").Set(L"Value", L"48,500.00");
  Add(rows, PropertyMultiLine, {}, L"Notes")
      .Set(L"Height", 48)
      .Set(L"Value",
           L"The first delivery must be ready for the trade fair. Everything else can wait until the new "
           L"year.");
  // A row of this type shows the control of the form that its Value names.
  Add(rows, PropertyObject, {}, L"Progress").Set(L"Height", 26).Set(L"Value", mSlider->Name());
  Add(rows, PropertyGroup, {}, L"Access");
  Add(rows, PropertyEdit, {}, L"Account").Set(L"Value", L"planning");
  Add(rows, PropertyPassword, {}, L"Password");

  // Setting the position by message does not notify the form with WM_HSCROLL, so the status bar is
  // brought up to date by hand.
  SendMessageW(mSlider->Handle(), TBM_SETPOS, TRUE, 60);
  ShowProgress();
  mGrid.Site->On(L"BeforeEdit", [](const Event& event) { event.Set(2, -1); });  // SelLength: all of the text
  mGrid.Site->On(L"Browse", [this](const Event& event) { ChooseColour(mForm->Handle(), event.Item()); });
  // The way back from ShowTask: an edit in one of the two keyed rows goes to the selected task at
  // once. With no selection the edit stays in the grid.
  mGrid.Site->On(L"Change", [this](const Event& event) {
    const Object row = event.Item();
    const Object task = mTree.UI[L"SelectedItem"];
    if (task && row == mGrid[L"title"]) task.Set(L"Caption", row.Get(L"Value"));
    if (task && row == mGrid[L"colour"]) task.Set(L"ForeColor", row.Int(L"Value"));
  });
}

// Copies the clicked task's caption, colour and boldness to the places where they can be changed.
// The toolbar button sends its change back through Run, the two rows through the Change handler.
void Planner::ShowTask(const Object& task) {
  mGrid[L"title"].Set(L"Value", task.Get(L"Caption"));
  mGrid[L"colour"].Set(L"Value", task.Get(L"ForeColor"));
  // Value, unlike Checked, raises no Click.
  mToolbar[L"bold"].Set(L"Value", task.Get(L"Bold"));
}

// Called once while the grid is built and then for each WM_HSCROLL, which the slider sends to the
// form when it is moved.
void Planner::ShowProgress() {
  mStatusBar[L"progress"].Set(L"Value", SendMessageW(mSlider->Handle(), TBM_GETPOS, 0, 0));
}

void Planner::BuildFields() {
  const Object& fields = mFields.Items;
  MakePage(mFields);
  mFields.UI.Set(L"TabPos", 110)
      .Set(L"InnerSpaceLeft", 10)
      .Set(L"InnerSpaceTop", 10)
      .Set(L"InnerSpaceRight", 10);
  Add(fields, MiscLabel, {},
      L"Tab moves from field to field, Alt with an underlined letter goes straight to one, and F4 opens a "
      L"list.");
  // After a caption that ends in a Tab, the value begins at TabPos.
  Add(fields, Edit3D, {}, L"&Article\t").Set(L"Value", L"Drawing board, A1");
  Add(fields, EditRightAlign3D, {}, L"&Quantity\t").Set(L"Value", 4);
  Offer(Add(fields, Combo3D, {}, L"&Deliver to\t"), {L"Ada Okafor", L"Jonas Lind", L"Mei Tanaka"}, L"person");
  const Object colour = Add(fields, Combo3D, {}, L"&Colour\t");
  // The first entry spells out std::pair because the type of the list is deduced from it; the bare
  // braces after it could not supply one.
  for (const auto& [name, value] :
       {std::pair(L"Slate", RGB(88, 104, 136)), {L"Moss", RGB(96, 144, 72)}, {L"Brick", RGB(184, 72, 56)}}) {
    // The Value of an entry is its colour, while the Value of the combo is the name of an entry.
    // Offer sets no Value on entries, so this list is filled by hand.
    Add(colour[L"SubItems"], ColorListItem, {}, name).Set(L"Value", value);
  }
  // Starts on the second entry, where Offer would have taken the first.
  colour.Set(L"Value", L"Moss");
  Add(fields, EditMultiLine3D, {}, L"&Remarks\t").Set(L"Height", 60);
  Add(fields, CheckDefault, {}, L"&Gift wrap");
  Add(fields, ToolSeparator, {}, L"Carriage");
  Add(fields, OptionDefault, {}, L"By &post").Set(L"Checked", true);
  Add(fields, OptionDefault, {}, L"By c&ourier");
}

}  // namespace vexo::showcase

// The menu bar, the toolbar, the view bar and the status bar.

#include "examples/showcase/Planner.h"

namespace vexo::showcase {
namespace {

// One command can feed a menu entry and a button, which then share a key and a description. Both
// bars hand the clicked item to Run, so a new command needs a key that Run can tell apart.
struct Command {
  const wchar_t* Key;
  const wchar_t* Caption;
  const wchar_t* Image;
  const wchar_t* Shortcut;
  const wchar_t* Description;
};

// The ampersand marks the access key, so the letters within one menu must differ: N, M, O, S and X
// in the file menu.
constexpr Command kNew{L"new", L"&New task", L"new", L"Ctrl+N", L"Adds a task below the selected one"};
constexpr Command kMilestone{L"milestone", L"New &milestone", L"flag", L"Ctrl+M", L"Adds a milestone"};
constexpr Command kOpen{L"open", L"&Open saved plan", L"open", L"Ctrl+O",
                        L"Loads the tree from a template file"};
constexpr Command kSave{L"save", L"&Save plan", L"save", L"Ctrl+S", L"Saves the tree as a template file"};
constexpr Command kExit{L"exit", L"E&xit", L"", L"", L"Closes the planner"};
constexpr Command kDelete{L"delete", L"&Delete", L"delete", L"Ctrl+D", L"Removes the selected task"};
constexpr Command kUp{L"up", L"Move &up", L"up", L"Ctrl+Up", L"Moves the selected task up"};
constexpr Command kDown{L"down", L"Move do&wn", L"down", L"Ctrl+Down", L"Moves the selected task down"};
constexpr Command kClear{L"clear", L"&Clear the events", L"", L"", L"Empties the list of events"};
constexpr Command kSettings{L"settings", L"&Property pages...", L"settings", L"",
                            L"Opens the property pages of the tree"};

// Takes the menu item itself, not its sub-items, and returns the entry so that callers can go on
// setting properties.
Object AddEntry(const Object& menu, const Command& command) {
  const Object entry = Add(menu[L"SubItems"], MenuDefault, command.Key, command.Caption, command.Image);
  return entry.Set(L"Shortcut", command.Shortcut).Set(L"Description", command.Description);
}

// Leaves out the command's caption unless one is passed, and its shortcut altogether. The
// description serves as the tooltip as well.
Object AddButton(const Pane& toolbar, const Command& command, VexoItemType type = ToolDefault,
                 const wchar_t* caption = L"") {
  const Object button = Add(toolbar.Items, type, command.Key, caption, command.Image);
  return button.Set(L"ToolTipText", command.Description).Set(L"Description", command.Description);
}

}  // namespace

void Planner::BuildMenuBar() {
  mMenuBar.UI.Set(L"FontSource", fsUseSystemMenuFont);
  const Object file = Add(mMenuBar.Items, ToolMenu, L"file", L"&File");
  for (const Command& command : {kNew, kMilestone, kOpen, kSave}) AddEntry(file, command);
  Add(file[L"SubItems"], MenuSeparator);
  AddEntry(file, kExit);

  const Object edit = Add(mMenuBar.Items, ToolMenu, L"edit", L"&Edit");
  for (const Command& command : {kDelete, kUp, kDown}) AddEntry(edit, command);
  AddEntry(edit, kClear).Set(L"Visibility", viOnlyInExtendMode);

  // Holds the sub-items rather than the menu item, for the plain Add calls below. AddEntry would
  // need the item.
  const Object view = Add(mMenuBar.Items, ToolMenu, L"view", L"&View")[L"SubItems"];
  Add(view, MenuCheck, L"lines", L"&Tree lines").Set(L"Checked", true);
  Add(view, MenuCheck, L"log", L"&Events").Set(L"Checked", true);
  const Object styles = Add(view, MenuPopup, {}, L"&Scroll bars")[L"SubItems"];
  // Each of the three entries carries its scroll bar style in Tag, so the choice can be read from
  // the entry itself. Normal starts out checked.
  Add(styles, MenuGroup, L"scrollNormal", L"&Normal").Set(L"Tag", sbNormal).Set(L"Checked", true);
  Add(styles, MenuGroup, L"scrollFlat", L"&Flat").Set(L"Tag", sbFlatInvert);
  Add(styles, MenuGroup, L"scrollPager", L"&Pager buttons").Set(L"Tag", sbPagerFlat);

  AddEntry(Add(mMenuBar.Items, ToolMenu, L"tools", L"&Tools"), kSettings);
  // One handler serves the whole bar. It holds `this`, so the planner must stay in place for as
  // long as the bar can raise clicks.
  mMenuBar.Site->On(L"Click", [this](const Event& event) { Run(event.Item()); });
}

void Planner::BuildToolbar() {
  mToolbar.UI.Set(L"BorderStyle", bsEtched).Set(L"EdgeStyle", edTopBottom).Set(L"InnerSpaceLeft", 4);
  // The body of a split button is a command, and its arrow drops down its sub-items.
  const Object split = AddButton(mToolbar, kNew, ToolMixed, L"New");
  // The same commands already have their shortcuts in the menu bar, so these copies drop theirs
  // and each shortcut belongs to one entry.
  for (const Command& command : {kNew, kMilestone}) AddEntry(split, command).Set(L"Shortcut", L"");
  for (const Command& command : {kOpen, kSave}) AddButton(mToolbar, command);
  Add(mToolbar.Items, ToolSeparator);
  for (const Command& command : {kDelete, kUp, kDown}) AddButton(mToolbar, command);
  Add(mToolbar.Items, ToolSeparator);
  // This command exists on the toolbar alone, so it is written out here. Its caption is passed
  // separately, since AddButton does not use the one in the command.
  AddButton(mToolbar, {L"bold", L"", L"flag", L"", L"Shows the selected task in bold"}, ToolCheck,
            L"Important");
  Add(mToolbar.Items, MiscSpringPlacerHolder);
  AddButton(mToolbar, kSettings, ToolDefault, L"Property pages");
  mToolbar.Site->On(L"Click", [this](const Event& event) { Run(event.Item()); });
}

void Planner::BuildViewBar() {
  mViewBar.UI.Set(L"BackStyle", bkOpaque)
      .Set(L"BackColor", RGB(88, 104, 136))
      .Set(L"BorderStyle", bsSunken)
      .Set(L"InnerSpaceTop", 6);
  // The keys of these three go to ShowView as the names of the views, so they must match what it
  // expects.
  Add(mViewBar.Items, ViewBarButtonGroup, L"Tasks", L"Tasks", L"task");
  Add(mViewBar.Items, ViewBarButtonGroup, L"People", L"People", L"person");
  Add(mViewBar.Items, ViewBarButtonGroup, L"Dates", L"Dates", L"calendar");
  Add(mViewBar.Items, ViewBarDefault, L"settings", L"Pages", L"settings");
  mViewBar.Site->On(L"Click", [this](const Event& event) {
    const Object button = event.Item();
    // A view button is checked by the time its click arrives and switches the view by its key. The
    // settings button is not, and runs as a command.
    button.Bool(L"Checked") ? ShowView(button.Text(L"Key")) : Run(button);
  });
  mViewBar[L"Tasks"].Set(L"Checked", true);
}

void Planner::BuildStatusBar() {
  const Object& panels = mStatusBar.Items;
  mStatusBar.UI.Set(L"FontSource", fsUseSystemStatusFont);
  Add(panels, PanelDescriptionSpring);
  // This panel and the progress panel get keys so that they can be found again; the others are
  // added without one.
  Add(panels, PanelText, L"message", L"Ready").Set(L"Width", 120);
  Add(panels, PanelProgress, L"progress");
  for (const VexoItemType type : {PanelCaps, PanelNum, PanelScrl, PanelDate}) Add(panels, type);
  // In Visual Basic's formats nn stands for minutes, as mm can mean the month.
  Add(panels, PanelTime).Set(L"Value", L"hh:nn");
  Add(panels, PanelSizeGripPlaceHolder);
  // Aligned to the bottom of a sizable form, it draws a size grip.
  mStatusBar.Site->Move(Rect::At({}, 400, 21));
  mStatusBar.Site->SetAlignment(host::Align::Bottom);
}

}  // namespace vexo::showcase

/*
 * Builds the planner's window from ten instances of one control and a native slider, lays them out
 * and carries out the commands. The constructor creates the panes first, then their pictures, then
 * their items, since the later steps use what the earlier ones made. After that, events drive
 * everything: each pane but the log reports its events to Log, and handlers for single events
 * change the tree, the pages or the status bar. The selected item of the tree is the shared state
 * on which the task commands work.
 */
#include "examples/showcase/Planner.h"

#include "examples/showcase/Icons.h"

namespace vexo::showcase {
namespace {

constexpr int kLogLength = 200;

// GetTempPathW ends the folder in a backslash, so the name can follow directly. Saving and opening
// both ask here and so meet in the same file.
std::wstring PlanFile() {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + L"VexoPlanner.vxt";
}

// An item goes by its caption.
std::wstring Describe(const Variant& argument) {
  if (!argument.IsObject()) return argument.ToText();
  return argument.Object() ? L'"' + Object(argument).Text(L"Caption") + L'"' : L"Nothing";
}

}  // namespace

Object Add(const Object& items, VexoItemType type, std::wstring_view key, std::wstring_view caption,
           std::wstring_view image) {
  // Index 0 puts the item at the end.
  return items.Call(L"Add", 0, key, caption, type, image);
}

Planner::Planner()
    : mForm(Make<host::Form>(host::FormOptions{.Title = L"Planner - VexoUI showcase",
                                               .Position = Rect::At({60, 60}, 880, 580),
                                               .Frame = host::Border::Sizable})) {
  // In Tab order.
  mMenuBar = AddPane(L"MenuBar", orHorizontal);
  mToolbar = AddPane(L"Toolbar", orHorizontal);
  mViewBar = AddPane(L"ViewBar", orVertical);
  mTree = AddPane(L"Tree", orVertical);
  mCheckList = AddPane(L"CheckList", orVertical);
  mTabs = AddPane(L"Tabs", orHorizontal);
  mGrid = AddPane(L"Grid", orVertical);
  mFields = AddPane(L"Fields", orVertical);
  mLog = AddPane(L"Log", orVertical);
  mStatusBar = AddPane(L"StatusBar", orHorizontal);
  // Has to exist before BuildPropertyGrid, which names it in a row and sets its position.
  mSlider = mForm->AddNative(TRACKBAR_CLASSW, L"Slider", {}, TBS_NOTICKS);
  mSlider->SetTabStop(false);  // the grid's row stands for it
  for (const Pane* pane : {&mMenuBar, &mToolbar, &mViewBar, &mTabs, &mLog, &mStatusBar})
    pane->Site->SetTabStop(false);

  // Pictures come before the items, which refer to them by key.
  LoadLargeIcons(mViewBar.UI);
  for (const Pane* pane : {&mMenuBar, &mToolbar, &mTree, &mTabs, &mFields}) LoadSmallIcons(pane->UI);
  mLog.UI.Set(L"Caption", L"Events")
      .Set(L"CaptionStyle", csHeader)
      .Set(L"BorderStyle", bsSunken)
      .Set(L"BackStyle", bkOpaque);

  // The status bar comes before the property grid, whose building already shows the progress
  // there.
  BuildMenuBar();
  BuildToolbar();
  BuildStatusBar();
  BuildTabs();
  BuildPropertyGrid();
  BuildFields();
  BuildCheckList();
  BuildTree();
  BuildViewBar();

  // Installed after the building is done, so no earlier WM_SIZE has arranged the panes; the call
  // to Arrange below does it for the first time.
  mForm->OnMessage([this](HWND, UINT message, WPARAM, LPARAM) {
    if (message == WM_SIZE) Arrange();
    if (message == WM_HSCROLL) ShowProgress();
    return std::nullopt;
  });
  Arrange();
  mLog.Items.Call(L"Clear");  // building raised events too
  mForm->Show();
  mTree.Site->Focus();
  mTree.UI.Set(L"SelectedItem", mTree.Items.Item(5));
}

// A bare, transparent control whose events go to the log.
Pane Planner::AddPane(const wchar_t* name, OrientationConstants orientation) {
  // The size is a placeholder until the panes are arranged.
  const ComPtr<host::ActiveXControl> site =
      mForm->Add(L"KytVexoUI.VexoUI", {.Name = name, .Position = Rect::At({}, 400, 400)});
  const Object ui = site->Automation();
  ui.Set(L"Orientation", orientation).Set(L"BackStyle", bkTransparent).Set(L"ShowTreeLines", false);
  ui.Set(L"CaptionStyle", csNone).Set(L"BorderStyle", bsNone);
  // The log is left out so that adding a line to it cannot lead to further lines. The lambda keeps
  // the pointer and not the text, so name must outlive the control, as a literal does.
  if (site->Name() != L"Log") site->OnAny([this, name](const Event& event) { Log(name, event); });
  return {site, ui, ui[L"VexoItems"]};
}

// Counted from the left edge of the client area, the view bar covers 4 to 88, the lists 92 to 332,
// and the tabs, page and log start at 336. The status bar is not moved here; its height is kept
// free at the bottom.
void Planner::Arrange() {
  constexpr int kGap = 4;
  const Rect window = mForm->ClientArea();
  mMenuBar.Site->Move(window.WithHeight(23));
  mToolbar.Site->Move(window.TrimTop(23).WithHeight(30));

  // 53 is the menu bar's 23 and the toolbar's 30.
  const Rect body = window.Inset({kGap, 53 + kGap, kGap, mStatusBar.Site->Position().Height() + kGap});
  mViewBar.Site->Move(body.WithWidth(84));
  const Rect lists = body.TrimLeft(84 + kGap).WithWidth(240);
  mTree.Site->Move(lists.TrimBottom(140 + kGap));
  mCheckList.Site->Move(lists.Bottommost(140));

  const Rect right = body.WithLeft(lists.right + kGap);
  // Without the log the pages reach down to the status bar's gap; with it they give up its 140
  // pixels and a gap of 4.
  const Rect page = right.TrimTop(30).TrimBottom(mLog.Site->Visible() ? 140 + kGap : 0);
  mTabs.Site->Move(right.WithHeight(30));
  mGrid.Site->Move(page);
  mFields.Site->Move(page);
  // Moved even while hidden, so it is in place when it is shown again.
  mLog.Site->Move(right.Bottommost(140));
}

// Panes created before the log can raise events while mLog is still empty, hence the test of its
// Items.
void Planner::Log(const std::wstring& source, const Event& event) {
  // These come all the time.
  if (event.Name == L"Paint" || event.Name.starts_with(L"Mouse") || source == L"StatusBar" || !mLog.Items)
    return;
  // An event X of the tree with an item captioned A and the number 3 gives: Tree_X "A", 3.
  std::wstring line = source + L"_" + event.Name;
  for (size_t at = 0; at < event.Arguments.size(); ++at)
    line += (at == 0 ? L" " : L", ") + Describe(event[at]);
  // Captions carry these for access keys and tab positions: "&Article\t" becomes "Article".
  std::erase_if(line, [](wchar_t letter) { return letter == L'&' || letter == L'\t'; });
  // The oldest line goes before the new one is added, which holds the log at kLogLength lines.
  if (mLog.Items.Count() == kLogLength) mLog.Items.Call(L"Remove", 1);
  Add(mLog.Items, ListItemFullRow, {}, line).Call(L"EnsureVisible");
}

// Menu entries and toolbar buttons go by their keys.
void Planner::Run(const Object& command) {
  const std::wstring key = command.Text(L"Key");
  const bool checked = command.Bool(L"Checked");
  const Object task = mTree.UI[L"SelectedItem"];
  const auto say = [&](const wchar_t* text) { mStatusBar[L"message"].Set(L"Caption", text); };

  if (key == L"new") AddTask(L"New task", L"task");
  if (key == L"milestone") AddTask(L"New milestone", L"flag");
  if (key == L"save") say(mTree.UI.Bool(L"SaveTemplate", PlanFile()) ? L"Saved" : L"Could not save");
  if (key == L"open") {
    // As with delete below, the selection is given up before its item goes away. Afterwards the
    // first item is selected, whether or not loading worked.
    mTree.UI.Set(L"SelectedItem", nullptr);
    say(mTree.UI.Bool(L"LoadTemplate", PlanFile()) ? L"Opened" : L"Nothing saved yet");
    mTree.UI.Set(L"SelectedItem", mTree.Items.Item(1));
  }
  // Posted, not sent, so this command has returned before the form closes.
  if (key == L"exit") PostMessageW(mForm->Handle(), WM_CLOSE, 0, 0);
  // task was fetched before the selection is cleared and still knows its Index. Nothing is
  // selected afterwards, so a new task would then go to the end as a root.
  if (key == L"delete" && task) {
    mTree.UI.Set(L"SelectedItem", nullptr);
    mTree.Items.Call(L"Remove", task.Int(L"Index"));
  }
  if (key == L"up") MoveTask(-1);
  if (key == L"down") MoveTask(1);
  if (key == L"bold" && task) task.Set(L"Bold", checked);
  if (key == L"lines") mTree.UI.Set(L"ShowTreeLines", checked);
  if (key == L"log") {
    mLog.Site->SetVisible(checked);
    // The height of the pages depends on whether the log is visible.
    Arrange();
  }
  if (key == L"clear") mLog.Items.Call(L"Clear");
  // The entries with this prefix share one branch; each carries its scroll bar style in its Tag.
  if (key.starts_with(L"scroll")) {
    for (const Pane* pane : {&mTree, &mGrid, &mFields, &mLog})
      pane->UI.Set(L"ScrollBarStyle", command.Get(L"Tag"));
  }
  if (key == L"settings") {
    Query<IOleObject>(mTree.Site->Unknown())
        ->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, mForm->Handle(), nullptr);
  }
}

}  // namespace vexo::showcase

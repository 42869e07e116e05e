// The tree and the check list.

#include "examples/showcase/Planner.h"

namespace vexo::showcase {
namespace {

// A child is an item that follows its parent with a greater Indent. With 1 for the roots they have
// room for their plus-minus boxes.
struct Node {
  // Compared as text with the name given to ShowView, so a row belongs to exactly one view.
  const wchar_t* View;
  int Indent;
  const wchar_t* Caption;
  const wchar_t* Image;
};

// The order of the rows is the order in the tree: moving a row can give it another parent, since
// that follows from position and Indent alone.
constexpr Node kNodes[] = {
    {L"Tasks", 1, L"Research", L"folder"},
    {L"Tasks", 2, L"Interview ten customers", L"task"},
    {L"Tasks", 2, L"Compare the suppliers", L"task"},
    {L"Tasks", 1, L"Design", L"folder"},
    {L"Tasks", 2, L"Sketch the main window", L"task"},
    {L"Tasks", 2, L"Prototype", L"folder"},
    {L"Tasks", 3, L"Build a model that people can click through", L"task"},
    {L"Tasks", 3, L"Test it with users", L"task"},
    {L"Tasks", 2, L"Design approved", L"flag"},
    {L"Tasks", 1, L"Launch", L"folder"},
    {L"Tasks", 2, L"Write the manual", L"task"},
    {L"Tasks", 2, L"First delivery", L"flag"},
    {L"People", 1, L"Engineering", L"folder"},
    {L"People", 2, L"Ada Okafor", L"person"},
    {L"People", 2, L"Jonas Lind", L"person"},
    {L"People", 1, L"Sales", L"folder"},
    {L"People", 2, L"Mei Tanaka", L"person"},
    {L"Dates", 1, L"Spring", L"folder"},
    {L"Dates", 2, L"Kick-off, 2 March", L"calendar"},
    {L"Dates", 2, L"Design review, 14 April", L"calendar"},
    {L"Dates", 1, L"Autumn", L"folder"},
    {L"Dates", 2, L"Trade fair, 9 October", L"calendar"},
};

void MakeList(const Pane& pane) {
  pane.UI.Set(L"BackStyle", bkOpaque)
      .Set(L"BorderStyle", bsSunken)
      .Set(L"CaptionStyle", csHeader)
      .Set(L"InnerSpaceTop", 2);
}

}  // namespace

void Planner::BuildTree() {
  MakeList(mTree);
  mTree.UI.Set(L"ShowTreeLines", true).Set(L"PlusMinusStyle", pmButtonFlat);
  mTree.Site->On(L"Click", [this](const Event& event) { ShowTask(event.Item()); });
}

// Refills the tree from kNodes on each call, so tasks added, moved or renamed in the tree do not
// outlast a change of view.
void Planner::ShowView(const std::wstring& view) {
  // Redraw stays off until the list is complete, and the selection is given up before its item is
  // cleared away.
  mTree.UI.Set(L"Redraw", false).Set(L"SelectedItem", nullptr).Set(L"Caption", view);
  mTree.Items.Call(L"Clear");
  for (const Node& node : kNodes) {
    if (node.View == view)
      Add(mTree.Items, ListItemDefault, {}, node.Caption, node.Image).Set(L"Indent", node.Indent);
  }
  // Item 2 is the first entry below the first folder: "Interview ten customers", "Ada Okafor" or
  // "Kick-off, 2 March". Each view in kNodes therefore needs at least two rows.
  mTree.UI.Set(L"Redraw", true).Set(L"SelectedItem", mTree.Items.Item(2));
}

void Planner::AddTask(const std::wstring& title, const wchar_t* image) {
  const Object selected = mTree.UI[L"SelectedItem"];
  // Right behind the selected item, or 0 for the end of the list when nothing is selected.
  const int index = selected ? selected.Int(L"Index") + 1 : 0;
  // HasChildren adds 1 as a number. On "Prototype" (Index 6, Indent 2, with children) the task
  // goes to 7 with Indent 3 and becomes its first child; on "Compare the suppliers" (Index 3,
  // Indent 2) it goes to 4 with Indent 2, as the next sibling.
  const int indent = selected ? selected.Int(L"Indent") + selected.Bool(L"HasChildren") : 1;
  const Object task = mTree.Items.Call(L"Add", index, L"", title, ListItemDefault, image);
  task.Set(L"Indent", indent).Set(L"Selected", true);
}

// Only past a sibling, and only where neither has children to leave behind.
void Planner::MoveTask(int by) {
  // The neighbour is the next item in the flat list, not the next sibling. "Compare the suppliers"
  // at 3 can move up past item 2, which has the same Indent, but not down, because item 4 is the
  // root "Design".
  const Object task = mTree.UI[L"SelectedItem"];
  const Object other = task ? mTree.Items.Item(task.Int(L"Index") + by) : Object();
  if (!other || other.Int(L"Indent") != task.Int(L"Indent") || other.Bool(L"HasChildren") ||
      task.Bool(L"HasChildren"))
    return;
  task.Set(L"Index", other.Int(L"Index")).Set(L"Selected", true);
}

void Planner::BuildCheckList() {
  MakeList(mCheckList);
  mCheckList.UI.Set(L"Caption", L"Before we ship");
  for (const wchar_t* step :
       {L"Budget agreed", L"Contracts signed", L"Manual proofread", L"Translations checked",
        L"Support team trained", L"Price list printed", L"Web site updated", L"Press told"}) {
    // The new item is already counted when Value is worked out, so the counts 1, 2 and 3 tick the
    // first three steps and leave the other five open.
    Add(mCheckList.Items, CheckListItemFlat, {}, step).Set(L"Value", mCheckList.Items.Count() <= 3);
  }
}

}  // namespace vexo::showcase

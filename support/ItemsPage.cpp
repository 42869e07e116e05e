// The items: a tree in which sub-items hang below their item, and an indent shows as dots.

#include "support/Classes.h"
#include "support/Page.h"
#include "support/Resources.h"

namespace vexo::support {
namespace {

// The types of the first item and the first sub-item. Later ones are like the item that they follow.
constexpr int kToolDefault = 100;
constexpr int kMenuDefault = 200;
constexpr wchar_t kNewCaption[] = L"New item";

int IndentOf(const LateBound& item) { return item.GetInt(L"Indent").value_or(0); }

std::wstring LabelOf(const LateBound& item) {
  std::wstring label;
  for (int level = IndentOf(item); level > 0; --level) label += L"\u00B7 \u00B7 ";
  const std::wstring caption = item.GetText(L"Caption").value_or(L"");
  const std::wstring key = item.GetText(L"Key").value_or(L"");
  label += caption.empty() ? L"(no caption)" : caption;
  // A line break or tab in a caption would disturb the single line of a tree node, so control
  // characters become blanks.
  std::ranges::replace_if(label, iswcntrl, L' ');
  // The caption "Open" with the key "open" reads "Open  [open]".
  return key.empty() ? label : label + L"  [" + key + L']';
}

// The buttons look after the position, and the selection is not saved.
bool IsLeftOut(const Property& property) { return property.Name == L"Index" || property.Name == L"Selected"; }

class ItemsPage final : public Page {
 public:
  ItemsPage() : Page(__uuidof(ItemsProperty), L"ItemsPage") {}

 private:
  struct Row {
    LateBound Collection;
    LateBound Item;
    HTREEITEM Node = nullptr;
  };

  HWND Tree() const { return Child(IDC_MEMBERS); }
  // Without items, a row that stands for the top-level collection.
  Row Current() const { return mRow < mRows.size() ? mRows[mRow] : Row{mItems, {}}; }

  // A sorted copy might come out in another order than the control's, so the copy never sorts.
  void Follow(Draft& draft, const LateBound& control) override {
    // Remembered from the control, since the copy is about to lose the setting; EnableButtons
    // needs it to keep the user from moving sorted items.
    mSorted = control.GetBool(L"Sorted").value_or(false);
    if (mSorted) {
      draft.Copy().Put(L"Sorted", false);
      // Put again after sorting is off, so that the copy takes the control's present order. Follow
      // then pairs the two by position.
      draft.Copy().Put(L"VexoItems", control.GetChild(L"VexoItems").Dispatch());
    }
    mItems = draft.Follow(L"VexoItems");
  }

  void Fill() override {
    // Cleared as it is read, so that a wish holds for one Fill only.
    const LateBound wanted = std::exchange(mWanted, {});
    SendMessageW(Tree(), WM_SETREDRAW, FALSE, 0);
    TreeView_DeleteAllItems(Tree());
    mRows.clear();
    AddRows(mItems, TVI_ROOT);
    for (size_t row = 0; row < mRows.size(); ++row) {
      // Waits until AddRows is done, for a node without children cannot be expanded.
      TreeView_Expand(Tree(), mRows[row].Node, TVE_EXPAND);
      // An item that was removed matches no row, and mRow keeps its old position.
      if (mRows[row].Item.Dispatch() == wanted.Dispatch()) mRow = row;
    }
    SendMessageW(Tree(), WM_SETREDRAW, TRUE, 0);
    // The sizes are unsigned, so size() - 1 would wrap round for an empty list; hence the separate
    // case. Removing the last row selects the one before it.
    mRow = mRows.empty() ? 0 : std::min(mRow, mRows.size() - 1);
    TreeView_SelectItem(Tree(), Current().Node);
    ShowCurrent();
  }

  void AddRows(const LateBound& collection, HTREEITEM parent) {
    for (int index = 1, count = CountOf(collection); index <= count; ++index) {
      const LateBound item = MemberAt(collection, index);
      std::wstring label = LabelOf(item);
      TVINSERTSTRUCTW insert{parent, TVI_LAST, {}};
      insert.item.mask = TVIF_TEXT | TVIF_PARAM;
      insert.item.pszText = label.data();
      // The index that this item is about to get in mRows. OnMembers reads it back, so rows must
      // not be reordered without filling the tree again.
      insert.item.lParam = mRows.size();
      mRows.push_back({collection, item, TreeView_InsertItem(Tree(), &insert)});
      // Lists the sub-items directly after their item. The node is passed by value, for the
      // recursion may move the contents of mRows.
      AddRows(item.GetChild(L"SubItems"), mRows.back().Node);
    }
  }

  void ShowCurrent() {
    std::vector<Property> properties = PropertiesOf(Current().Item);
    std::erase_if(properties, IsLeftOut);
    Editor().Show(std::move(properties));
    EnableButtons();
  }

  void EnableButtons() {
    const Row row = Current();
    const int index = IndexOf(row.Item);
    // IndexOf gives 0 for the empty item that stands in when there are no rows, so these buttons
    // are off then.
    for (const int button : {IDC_ADD_SUB, IDC_REMOVE, IDC_INDENT}) EnableButton(button, index > 0);
    EnableButton(IDC_OUTDENT, IndentOf(row.Item) > 0);
    EnableButton(IDC_UP, !mSorted && index > 1);
    // For the first of three items Down is on and Up is off; for the third it is the other way
    // round.
    EnableButton(IDC_DOWN, !mSorted && index < CountOf(row.Collection));
  }

  void OnAssigned() override {
    // Caption, key and indent all show in the label, so it is built anew after any assignment, and
    // the buttons follow because the indent may have changed.
    std::wstring label = LabelOf(Current().Item);
    TVITEMW node{};
    node.mask = TVIF_TEXT;
    node.hItem = Current().Node;
    node.pszText = label.data();
    TreeView_SetItem(Tree(), &node);
    EnableButtons();
  }

  void OnMembers(Notification notification) override {
    if (notification.Code() != TVN_SELCHANGEDW) return;
    // Commits while mRow still names the old item, for OnAssigned relabels the current one.
    Editor().Commit();
    mRow = notification.As<NMTREEVIEWW>().itemNew.lParam;
    ShowCurrent();
  }

  void OnClick(int button) override {
    // Works on a copy of the row, because Refill may rebuild mRows while these are still in use.
    const auto [collection, item, node] = Current();
    // The same item stays selected after moving or indenting; AddAfter replaces it with the new
    // one.
    mWanted = item;
    switch (button) {
      case IDC_ADD:
        AddAfter(collection, item, kToolDefault);
        break;
      case IDC_ADD_SUB: {
        const LateBound subItems = item.GetChild(L"SubItems");
        // The new sub-item goes behind the last one, whose type and indent it takes over.
        AddAfter(subItems, MemberAt(subItems, CountOf(subItems)), kMenuDefault);
        break;
      }
      case IDC_REMOVE:
        Edits()->Remove(collection, item);
        break;
      case IDC_UP:
      case IDC_DOWN:
        // A move is an ordinary edit of Index: Up on item 3 puts 2.
        Edits()->Put(item, L"Index", IndexOf(item) + (button == IDC_UP ? -1 : 1));
        break;
      case IDC_OUTDENT:
      case IDC_INDENT:
        Edits()->Put(item, L"Indent", IndentOf(item) + (button == IDC_OUTDENT ? -1 : 1));
        break;
    }
    Refill();
  }

  void AddAfter(const LateBound& collection, const LateBound& previous, int firstType) {
    const int type = previous.GetInt(L"ItemType").value_or(firstType);
    // After item 2 of 5 the index is 3. After the last item, or in an empty collection, it is 0,
    // not one past the count.
    const int index = IndexOf(previous) < CountOf(collection) ? IndexOf(previous) + 1 : 0;
    mWanted = Edits()->Add(collection, {index, L"", kNewCaption, type}, kNewCaption);
    // mWanted is empty after a refusal, so the next Fill stays on the old row.
    if (!mWanted) return ShowRefusal(L"The new item was refused.");
    // A separate edit that names the new item; on Apply it finds its original through the pair
    // that the Add has made.
    if (IndentOf(previous) > 0) Edits()->Put(mWanted, L"Indent", IndentOf(previous));
  }

  LateBound mItems;
  bool mSorted = false;
  std::vector<Row> mRows;
  size_t mRow = 0;
  // The item that the next Fill selects.
  LateBound mWanted;
};

}  // namespace

ComPtr<IUnknown> CreateItemsPage() { return Make<ItemsPage>()->Identity(); }

}  // namespace vexo::support

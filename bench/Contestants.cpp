/*
 * Puts the measured control and the system's list view or tree view through the same fills,
 * repaints and scrolls. Both kinds open a form through Stage and end that work with Update, so the
 * painting falls inside the caller's timing. The texts come from two shared caches, which
 * MakeTexts must extend before a Fill asks for them. A refused call on the control becomes an
 * exception.
 */
#include "bench/Contestants.h"

#include "framework/Handles.h"
#include "framework/Text.h"
#include "framework/WindowHelpers.h"

namespace vexo::bench {
namespace {

// A parent and its nine children.
constexpr int kFamily = 10;

// Stages stand side by side, for a covered window has less to paint.
int stagesOpen = 0;

// Made before any contestant runs, so that none pays for them.
class Texts {
 public:
  explicit Texts(std::wstring (*make)(int)) : mMake(make) {}

  void Reach(int count) {
    while (std::ssize(mTexts) < count) mTexts.emplace_back(NewBstr(mMake(mTexts.size())));
  }
  // The cache keeps ownership, so callers must not free the string. An index not yet reached
  // throws.
  BSTR operator[](int index) const { return mTexts.at(index).get(); }

 private:
  std::wstring (*mMake)(int);
  std::vector<UniqueBstr> mTexts;
};

Texts& Captions() {
  // The product needs 64 bits: index 499,999 times 7919 is beyond an int. Index 13 gives 102,947 %
  // 100,003 = 2944, and captions repeat after 100,003 items.
  static Texts captions([](int n) { return L"Item " + std::to_wstring(int64_t{n} * 7919 % 100'003); });
  return captions;
}

Texts& Keys() {
  static Texts keys([](int n) { return L"k" + std::to_wstring(n); });
  return keys;
}

void Check(HRESULT result) {
  if (FAILED(result)) throw std::runtime_error("The control refused a call");
}

}  // namespace

void MakeTexts(int count) {
  Captions().Reach(count);
  Keys().Reach(count);
}

BSTR CaptionOf(int index) { return Captions()[index]; }

BSTR KeyOf(int index) { return Keys()[index]; }

// The first form starts 50 to the right, the second 500. Stages must close in reverse order of
// opening, or a new one lands on one still open.
Stage::Stage()
    : mForm(
          Make<host::Form>(host::FormOptions{.Position = kStageArea.Offset(50 + 450 * stagesOpen++, 100)})) {
  mForm->Show();
}

Stage::~Stage() {
  mForm->Close();
  --stagesOpen;
}

void Stage::Update() const {
  // Without RDW_INVALIDATE this paints just what is already invalid, and does so before it
  // returns.
  RedrawWindow(mForm->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

VexoControl::VexoControl(const host::ControlOptions& options) {
  Site = mForm->Add(L"KytVexoUI.VexoUI", options);
  Control = Query<_VexoUI>(Site->Unknown());
  Check(Control->get_VexoItems(&Items));
  Check(Control->put_CaptionStyle(csNone));
  Check(Control->put_PlusMinusStyle(pmButtonFlat));
  Update();
}

void VexoControl::Fill(int count, Shape shape, bool redraw) {
  const Variant noImage = Variant::Missing();
  Check(Control->put_Redraw(ToVariantBool(redraw)));
  for (int index = 0; index < count; ++index) {
    ComPtr<_VexoItem> item;
    Check(Items->Add(0, KeyOf(index), CaptionOf(index), ListItemDefault, noImage, &item));
    // Items 0, 10 and 20 stay unindented, and the nine after each are indented by one.
    if (shape == Shape::Tree && index % kFamily != 0) Check(item->put_Indent(1));
  }
  // The caller's choice holds only while items are added; Redraw ends on either way.
  Check(Control->put_Redraw(VARIANT_TRUE));
  Update();
}

void VexoControl::Repaint() {
  Check(Control->Refresh());
  Update();
}

void VexoControl::ScrollTo(int row) {
  // Rows count from 0 here, the control's items from 1.
  Check(Control->put_TopIndex(row + 1));
  Update();
}

void VexoControl::Hover(int row) {
  FLOAT top = 0;
  Check(Item(row + 1)->get_Top(&top));
  SendMessageW(mForm->Surface(), WM_MOUSEMOVE, 0, modAPI::Packed({10, RoundToEven(top) + 5}));
  Update();
}

ComPtr<_VexoItem> VexoControl::Item(const Variant& keyOrIndex) const {
  ComPtr<_VexoItem> item;
  Check(Items->get_Item(keyOrIndex, &item));
  // A call can succeed and still give no item. Making that a failure lets callers dereference the
  // result.
  Check(item ? S_OK : E_FAIL);
  return item;
}

SystemControl::SystemControl(Shape shape) : mShape(shape) {
  const bool list = shape == Shape::List;
  const DWORD style = list ? LVS_REPORT | LVS_NOCOLUMNHEADER : TVS_HASLINES | TVS_HASBUTTONS;
  mWindow = mForm->AddNative(list ? WC_LISTVIEWW : WC_TREEVIEWW, L"System", kStageArea, style | WS_BORDER)
                ->Handle();
  if (list) {
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    // A report view shows no rows without a column. Its 370 of 400 pixels leave room for a
    // vertical scroll bar.
    column.cx = kStageArea.Width() - 30;
    ListView_InsertColumn(mWindow, 0, &column);
  }
  Update();
}

void SystemControl::Fill(int count) {
  SendMessageW(mWindow, WM_SETREDRAW, FALSE, 0);
  mShape == Shape::List ? AddRows(count) : AddNodes(count);
  SendMessageW(mWindow, WM_SETREDRAW, TRUE, 0);
  // Turning redraw back on does not repaint the window, so it is invalidated here.
  Repaint();
}

void SystemControl::AddRows(int count) {
  LVITEMW row{};
  row.mask = LVIF_TEXT;
  for (; row.iItem < count; ++row.iItem) {
    row.pszText = CaptionOf(row.iItem);
    ListView_InsertItem(mWindow, &row);
  }
}

void SystemControl::AddNodes(int count) {
  TVINSERTSTRUCTW node{};
  node.hInsertAfter = TVI_LAST;
  node.item.mask = TVIF_TEXT | TVIF_STATE;
  node.item.state = node.item.stateMask = TVIS_EXPANDED;
  HTREEITEM parent = nullptr;
  for (int index = 0; index < count; ++index) {
    const bool isParent = index % kFamily == 0;
    // Index 0 is a parent, so `parent` is set before the first child needs it.
    node.hParent = isParent ? TVI_ROOT : parent;
    node.item.pszText = CaptionOf(index);
    const HTREEITEM added = TreeView_InsertItem(mWindow, &node);
    if (isParent) parent = added;
  }
}

void SystemControl::Repaint() {
  InvalidateRect(mWindow, nullptr, TRUE);
  Update();
}

void SystemControl::ScrollTo(int row) {
  // Moves one line whatever the distance, which suits steps that alternate between rows 0 and 1.
  SendMessageW(mWindow, WM_VSCROLL, row > ListView_GetTopIndex(mWindow) ? SB_LINEDOWN : SB_LINEUP, 0);
  Update();
}

}  // namespace vexo::bench

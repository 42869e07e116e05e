#include "support/PropertyEditor.h"

#include <commdlg.h>

#include "framework/Error.h"
#include "framework/Handles.h"
#include "framework/WindowHelpers.h"
#include "support/ListView.h"
#include "support/Resources.h"

namespace vexo::support {
namespace {

constexpr int kValueColumn = 1;
// Posted when the box's list closes, for the box has the chosen text only afterwards.
constexpr UINT kChosen = WM_APP;

void AddColumns(HWND list) {
  const Rect area = modAPI::ClientRectOf(list);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = (area.right - GetSystemMetrics(SM_CXVSCROLL)) / 2;
  for (int index = 0; std::wstring title : {L"Property", L"Value"}) {
    column.pszText = title.data();
    ListView_InsertColumn(list, index++, &column);
  }
}

HWND EditOf(HWND comboBox) { return GetWindow(comboBox, GW_CHILD); }
void SelectText(HWND comboBox) { SendMessageW(comboBox, CB_SETEDITSEL, 0, MAKELPARAM(0, -1)); }

// Nothing for a property that is no colour or holds none.
std::optional<COLORREF> ColorOf(const Property* property) {
  if (!property || !property->IsColor) return std::nullopt;
  const int value = property->Value().AsInt().value_or(-1);
  COLORREF color;
  return value != -1 && SUCCEEDED(OleTranslateColor(value, nullptr, &color)) ? std::optional(color)
                                                                             : std::nullopt;
}

}  // namespace

PropertyEditor::PropertyEditor(HWND dialog, Owner& owner)
    : mOwner(owner),
      mDialog(dialog),
      mList(GetDlgItem(dialog, IDC_PROPERTIES)),
      mValueBox(GetDlgItem(dialog, IDC_VALUE)) {
  ListView_SetExtendedListViewStyle(mList, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  AddColumns(mList);
  SetWindowSubclass(EditOf(mValueBox), BoxProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

PropertyEditor::~PropertyEditor() { RemoveWindowSubclass(EditOf(mValueBox), BoxProc, 0); }

void PropertyEditor::Show(std::vector<Property> properties) {
  mTouched = false;
  const bool sameRows = std::ranges::equal(properties, mProperties, {}, &Property::Label, &Property::Label);
  const auto kept =
      std::ranges::find(properties, At(mRow) ? At(mRow)->Label() : L"Caption", &Property::Label);
  const int selected = kept != properties.end() ? kept - properties.begin() : 0;
  mProperties = std::move(properties);
  if (!sameRows) {
    ListView_DeleteAllItems(mList);
    for (int row = 0; At(row); ++row) InsertRow(mList, row, At(row)->Label());
    SelectRow(mList, selected);
  }
  ShowValues();
  Select(selected);
}

// All of them, for one assignment may change others.
void PropertyEditor::ShowValues() {
  for (int row = 0; const Property* property = At(row); ++row) {
    const std::wstring text = property->Format(property->Value());
    SetCellText(mList, row, kValueColumn, text);
    if (row == mRow) modAPI::SetWindowTextUni(mValueBox, text);
  }
}

void PropertyEditor::Select(int row) {
  mRow = row;
  const Property* property = At(row);
  SendMessageW(mValueBox, CB_RESETCONTENT, 0, 0);
  EnableWindow(mValueBox, property != nullptr);
  EnableWindow(GetDlgItem(mDialog, IDC_COLOR), property && property->IsColor);
  if (!property) return;
  for (const Constant& constant : property->Constants) {
    SendMessageW(mValueBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(constant.Name.c_str()));
  }
  const std::wstring text = property->Format(property->Value());
  const LRESULT listed =
      SendMessageW(mValueBox, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(mValueBox, CB_SETCURSEL, listed, 0);
  modAPI::SetWindowTextUni(mValueBox, text);
}

void PropertyEditor::Touch() {
  mTouched = true;
  mOwner.RaiseChanged();
}

void PropertyEditor::Commit() {
  if (!std::exchange(mTouched, false) || !At(mRow)) return;
  const Property& property = *At(mRow);
  const std::wstring text = modAPI::GetWindowTextUni(mValueBox);
  if (text != property.Format(property.Value())) mOwner.Assign(property, text);
  ShowValues();
  if (IsChild(mValueBox, GetFocus())) SelectText(mValueBox);
}

std::optional<LRESULT> PropertyEditor::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY && wParam == IDC_PROPERTIES) return OnList({lParam});
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_VALUE) {
    OnValueBox(HIWORD(wParam));
  } else if (message == WM_COMMAND && wParam == IDC_COLOR) {
    PickColor();
  } else if (message == kChosen) {
    Commit();
  } else {
    return std::nullopt;
  }
  return 0;
}

// The arrow keys commit nothing, for an item would keep something of each type on the way. Nor does
// leaving for the frame's buttons: Apply can still show a refusal when the page is about to close.
void PropertyEditor::OnValueBox(int notification) {
  if (notification == CBN_EDITCHANGE || notification == CBN_SELCHANGE) Touch();
  if (notification == CBN_SETFOCUS) SelectText(mValueBox);
  if (notification == CBN_CLOSEUP) PostMessageW(mDialog, kChosen, 0, 0);
  if (notification == CBN_KILLFOCUS && IsChild(mDialog, GetFocus())) Commit();
}

std::optional<LRESULT> PropertyEditor::OnList(Notification notification) {
  if (notification.Code() == NM_CUSTOMDRAW) return DrawSwatch(notification.As<NMCUSTOMDRAW>());
  if (const auto row = NewlySelectedRow(notification)) {
    Commit();
    Select(*row);
  } else if (notification.Code() == NM_DBLCLK && At(mRow)) {
    SetFocus(mValueBox);
    SendMessageW(mValueBox, CB_SHOWDROPDOWN, !At(mRow)->Constants.empty(), 0);
  }
  return 0;
}

LRESULT PropertyEditor::DrawSwatch(const NMCUSTOMDRAW& draw) const {
  if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYPOSTPAINT;
  if (const auto color =
          draw.dwDrawStage == CDDS_ITEMPOSTPAINT ? ColorOf(At(draw.dwItemSpec)) : std::nullopt) {
    RECT bounds{};
    ListView_GetItemRect(mList, draw.dwItemSpec, &bounds, LVIR_BOUNDS);
    const Rect row = Rect::From(bounds);
    const RECT swatch = row.Rightmost(row.Height()).Inset(2).Native();
    FillRect(draw.hdc, &swatch, UniqueBrush(CreateSolidBrush(*color)).get());
    FrameRect(draw.hdc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
  }
  return CDRF_DODEFAULT;
}

void PropertyEditor::PickColor() {
  Commit();
  auto customColors = mCustomColors;
  CHOOSECOLORW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = GetAncestor(mDialog, GA_ROOT);
  choice.rgbResult = ColorOf(At(mRow)).value_or(0);
  choice.lpCustColors = customColors.data();
  choice.Flags = CC_RGBINIT | CC_FULLOPEN;
  // The editor ends with its dialog, which may happen meanwhile.
  const HWND dialog = mDialog;
  if (!ChooseColorW(&choice) || !IsWindow(dialog) || !At(mRow)) return;
  mCustomColors = customColors;
  modAPI::SetWindowTextUni(mValueBox, At(mRow)->Format(static_cast<int>(choice.rgbResult)));
  Touch();
  Commit();
}

// Enter commits what was typed; with nothing typed it is the frame's.
LRESULT CALLBACK PropertyEditor::BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR editor) {
  auto& self = *reinterpret_cast<PropertyEditor*>(editor);
  if (wParam == VK_RETURN && !SendMessageW(self.mValueBox, CB_GETDROPPEDSTATE, 0, 0)) {
    if (message == WM_GETDLGCODE && self.mTouched) return DLGC_WANTMESSAGE;
    if (message == WM_KEYDOWN) Quietly([&] { self.Commit(); });
    if (message == WM_KEYDOWN || message == WM_CHAR) return 0;
  }
  return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace vexo::support

#include "control/ControlProperties.h"

#include "input/ControlEvents.h"
#include "input/HostedControls.h"
#include "items/Shortcuts.h"
#include "render/Layout.h"

namespace vexo {
namespace {

IFont* GiveDefaultFont(Appearance& appearance) {
  wchar_t name[] = L"MS Sans Serif";
  FONTDESC description{
      sizeof description, name, {.int64 = 82'500}, FW_NORMAL, ANSI_CHARSET, FALSE, FALSE, FALSE};
  if (FAILED(OleCreateFontIndirect(&description, IID_IFont, &appearance.MyFont))) throw Error(errOutOfMemory);
  return appearance.MyFont.Get();
}

template <class T>
void CopyAttribute(IFont& from, HRESULT (STDMETHODCALLTYPE IFont::*get)(T*), IFont& to,
                   HRESULT (STDMETHODCALLTYPE IFont::*put)(T)) {
  T value{};
  if (FAILED((from.*get)(&value))) return;
  (to.*put)(value);
  if constexpr (std::is_same_v<T, BSTR>) SysFreeString(value);
}

}  // namespace

ControlProperties::ControlProperties(Control& control, Appearance& appearance)
    : mControl(control),
      mAppearance(appearance),
      mFontWatcher(GiveDefaultFont(appearance), [this](DISPID) { MyFont_FontChanged(); }) {}

void ControlProperties::SetDefaults() {
  SetCaption(mControl.site.GetDisplayName());
  if (const auto ambient = mControl.site.Ambient(DISPID_AMBIENT_FONT)) {
    if (const auto font = Query<IFont>(ambient->Object())) AdoptFont(*font.Get());
  }
  mAppearance.BackColor = kWindowColor;
  mAppearance.BorderColor = kAppWorkspace;
  mAppearance.ForeColor = kWindowText;
  mAppearance.BackStyle = bkOpaque;
  mAppearance.CaptionStyle = csFlat;
  mAppearance.BorderStyle = bsDoubleLine;
  mAppearance.EdgeStyle = edLeftRightTopBottom;
  mAppearance.Orientation = orVertical;
  mAppearance.IndentSize = 16;
  mAppearance.Enabled = true;
  mAppearance.ShowTreeLines = true;
  mAppearance.ShowFocusRect = true;
  mAppearance.HSFlag = true;
  SetTabPos(L"50%");
}

void ControlProperties::RaiseError(int number, std::wstring_view text1, std::wstring_view text2) {
  if (mControl.IsDesignMode()) return;
  std::wstring message = ErrorMessage(number, text1, text2);
  if (!mEventOnError) throw Error(number, std::move(message));
  mControl.events.Error(number, L"VexoUI", message);
}

template <class T>
bool ControlProperties::Change(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

bool ControlProperties::ChangeWithin(int& field, int value, int lowest, int highest) {
  if (value == field || (value >= lowest && value <= highest)) return Change(field, value);
  RaiseError(errInvalidValue);
  return false;
}

void ControlProperties::SetBackColor(OleColor color) {
  if (Change(mAppearance.BackColor, color)) mControl.layout.Refresh();
}

void ControlProperties::SetBorderColor(OleColor color) {
  if (Change(mAppearance.BorderColor, color)) mControl.layout.Refresh();
}

void ControlProperties::SetForeColor(OleColor color) {
  if (Change(mAppearance.ForeColor, color)) mControl.layout.Refresh();
}

void ControlProperties::SetBackStyle(int style) {
  if (ChangeWithin(mAppearance.BackStyle, style, bkTransparent, bkSemiTransparent)) mControl.layout.Refresh();
}

void ControlProperties::SetBorderStyle(int style) {
  if (ChangeWithin(mAppearance.BorderStyle, style, bsNone, bsBump)) mControl.layout.RecalcAndRefresh();
}

void ControlProperties::SetEdgeStyle(int edges) {
  if (ChangeWithin(mAppearance.EdgeStyle, edges, edNone, edLeftRightTopBottom))
    mControl.layout.RecalcAndRefresh();
}

void ControlProperties::SetCaption(std::wstring caption) {
  if (!Change(mAppearance.Caption, std::move(caption))) return;
  UpdateAccessKeys();
  if (mAppearance.CaptionStyle != csNone) mControl.layout.Refresh();
}

void ControlProperties::UpdateAccessKeys() {
  mControl.site.SetAccessKeys(modAPI::GetAccelChar(mAppearance.Caption));
}

void ControlProperties::SetCaptionAlignment(int alignment) {
  if (ChangeWithin(mAppearance.CaptionAlignment, alignment, alLeftJustify, alCenter))
    mControl.layout.Refresh();
}

void ControlProperties::SetCaptionStyle(int style) {
  if (ChangeWithin(mAppearance.CaptionStyle, style, csNone, csHeader)) mControl.layout.RecalcAndRefresh();
}

void ControlProperties::SetOrientation(int orientation) {
  if (ChangeWithin(mAppearance.Orientation, orientation, orHorizontal, orVertical))
    mControl.layout.RecalcAndRefresh();
}

void ControlProperties::SetScrollBarStyle(int style) {
  if (ChangeWithin(mAppearance.ScrollBarStyle, style, sbNone, sbPagerAuto)) mControl.layout.Refresh();
}

void ControlProperties::SetPlusMinusStyle(int style) {
  if (ChangeWithin(mAppearance.PlusMinusStyle, style, pmNone, pmButton3D)) mControl.layout.Refresh();
}

void ControlProperties::SetShowTreeLines(bool show) {
  if (Change(mAppearance.ShowTreeLines, show)) mControl.layout.Refresh();
}

void ControlProperties::SetShowFocusRect(bool show) {
  if (Change(mAppearance.ShowFocusRect, show)) mControl.layout.Refresh();
}

void ControlProperties::SetEnabled(bool enabled) {
  if (!Change(mAppearance.Enabled, enabled)) return;
  mControl.hosted.EnableAll(enabled);
  mControl.layout.Refresh();
}

void ControlProperties::SetSorted(bool sorted) {
  if (!Change(mAppearance.Sorted, sorted)) return;
  if (sorted) mControl.items.SortAll();
  mControl.layout.Refresh();
}

void ControlProperties::SetRedraw(bool redraw) {
  if (redraw == mControl.layout.Redraw()) return;
  mControl.layout.StoreRedraw(redraw);
  if (redraw) mControl.layout.RecalcAndRefresh();
}

void ControlProperties::SetTabPos(Variant position) {
  if (mAppearance.TabPos.Equals(position)) return;
  mAppearance.TabPos = std::move(position);
  mControl.layout.CalcTabPos();
  mControl.layout.RecalcAndRefresh();
}

int ControlProperties::IndentSize() const {
  return RoundToEven(mControl.site.ConvertScaleX(mAppearance.IndentSize, smPixels, smContainerSize));
}

void ControlProperties::SetIndentSize(int size) {
  const int pixels = RoundToEven(mControl.site.ConvertScaleX(size, smContainerSize, smPixels));
  if (ChangeWithin(mAppearance.IndentSize, pixels, 0, INT_MAX)) mControl.layout.RecalcAndRefresh();
}

// The top and bottom spaces convert horizontally too.
int ControlProperties::Space(int pixels) const {
  return RoundToEven(mControl.site.ConvertScaleX(pixels, smPixels, smContainerPosition));
}

int ControlProperties::SetSpace(int& pixels, int space) {
  const int converted = RoundToEven(mControl.site.ConvertScaleX(space, smContainerPosition, smPixels));
  if (Change(pixels, converted)) mControl.layout.RecalcAndRefresh();
  return converted;
}

void ControlProperties::SetFontSource(int source) {
  if (!ChangeWithin(mAppearance.FontSource, source, fsUseControlFont, fsUseSystemMessageFont)) return;
  mControl.layout.MarkFontDirty();
  mControl.layout.Refresh();
}

void ControlProperties::SetFont(IUnknown* font) {
  const LateBound from(font), to(mAppearance.MyFont.Get());
  constexpr std::pair<const wchar_t*, VARTYPE> kAttributes[] = {
      {L"Bold", VT_BOOL},      {L"Italic", VT_BOOL}, {L"Strikethrough", VT_BOOL},
      {L"Underline", VT_BOOL}, {L"Name", VT_BSTR},   {L"Size", VT_CY}};
  for (const auto& [name, type] : kAttributes) {
    auto value = from.Get(name);
    if (value) value = value->As(type);
    if (!value || !to.Put(name, *value)) return RaiseError(errInvalidValue);
  }
  mControl.layout.RecalcAndRefresh();
}

void ControlProperties::AdoptFont(IFont& font) {
  IFont& own = *mAppearance.MyFont.Get();
  CopyAttribute(font, &IFont::get_Name, own, &IFont::put_Name);
  CopyAttribute(font, &IFont::get_Size, own, &IFont::put_Size);
  CopyAttribute(font, &IFont::get_Weight, own, &IFont::put_Weight);
  CopyAttribute(font, &IFont::get_Italic, own, &IFont::put_Italic);
  CopyAttribute(font, &IFont::get_Underline, own, &IFont::put_Underline);
  CopyAttribute(font, &IFont::get_Strikethrough, own, &IFont::put_Strikethrough);
  CopyAttribute(font, &IFont::get_Charset, own, &IFont::put_Charset);
}

void ControlProperties::MyFont_FontChanged() {
  if (mAppearance.FontSource != fsUseControlFont) return;
  const ComPtr<Control> held = &mControl;
  mControl.layout.MarkFontDirty();
  mControl.layout.RecalcAndRefresh();
}

bool ControlProperties::ItemIsVisible(const Variant& keyOrIndex) const {
  const ComPtr<VexoItem> item = mControl.items.Item(keyOrIndex);
  if (!item || !item->IsShown()) return false;
  const int row = item->Index() - mControl.layout.TopIndex();
  return row >= 0 && row <= mControl.layout.PageCount();
}

}  // namespace vexo

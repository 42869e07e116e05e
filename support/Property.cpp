#include "support/Property.h"

#include "framework/Text.h"

namespace vexo::support {
namespace {

constexpr int SystemColor(int index) { return INT_MIN | index; }

constexpr std::pair<const wchar_t*, int> kColors[] = {
    {L"None", -1},
    {L"Window Background", SystemColor(COLOR_WINDOW)},
    {L"Window Text", SystemColor(COLOR_WINDOWTEXT)},
    {L"Window Frame", SystemColor(COLOR_WINDOWFRAME)},
    {L"Button Face", SystemColor(COLOR_BTNFACE)},
    {L"Button Text", SystemColor(COLOR_BTNTEXT)},
    {L"Button Highlight", SystemColor(COLOR_BTNHIGHLIGHT)},
    {L"Button Light Shadow", SystemColor(COLOR_3DLIGHT)},
    {L"Button Shadow", SystemColor(COLOR_BTNSHADOW)},
    {L"Button Dark Shadow", SystemColor(COLOR_3DDKSHADOW)},
    {L"Highlight", SystemColor(COLOR_HIGHLIGHT)},
    {L"Highlight Text", SystemColor(COLOR_HIGHLIGHTTEXT)},
    {L"Disabled Text", SystemColor(COLOR_GRAYTEXT)},
    {L"Menu Background", SystemColor(COLOR_MENU)},
    {L"Menu Text", SystemColor(COLOR_MENUTEXT)},
    {L"Tool Tip Background", SystemColor(COLOR_INFOBK)},
    {L"Tool Tip Text", SystemColor(COLOR_INFOTEXT)},
    {L"Active Title Bar", SystemColor(COLOR_ACTIVECAPTION)},
    {L"Active Title Bar Text", SystemColor(COLOR_CAPTIONTEXT)},
    {L"Inactive Title Bar", SystemColor(COLOR_INACTIVECAPTION)},
    {L"Inactive Title Bar Text", SystemColor(COLOR_INACTIVECAPTIONTEXT)},
    {L"Active Border", SystemColor(COLOR_ACTIVEBORDER)},
    {L"Inactive Border", SystemColor(COLOR_INACTIVEBORDER)},
    {L"Application Workspace", SystemColor(COLOR_APPWORKSPACE)},
    {L"Desktop", SystemColor(COLOR_DESKTOP)},
    {L"Scroll Bar", SystemColor(COLOR_SCROLLBAR)},
};

constexpr std::pair<const wchar_t*, VARTYPE> kFontProperties[] = {
    {L"Name", VT_BSTR},   {L"Size", VT_CY},        {L"Bold", VT_BOOL},
    {L"Italic", VT_BOOL}, {L"Underline", VT_BOOL}, {L"Strikethrough", VT_BOOL}};

void SetType(Property& property, VARTYPE type) {
  property.Type = type;
  if (type == VT_BOOL) property.Constants = {{L"False", VARIANT_FALSE}, {L"True", VARIANT_TRUE}};
}

void Describe(Property& property, ITypeInfo& info, const TYPEDESC& type) {
  if (type.vt == VT_PTR) return Describe(property, info, *type.lptdesc);
  if (type.vt != VT_USERDEFINED) return SetType(property, type.vt);
  ComPtr<ITypeInfo> named;
  if (FAILED(info.GetRefTypeInfo(type.hreftype, &named))) return;
  const auto attributes = AttributesOf(*named.Get());
  if (NameOf(*named.Get()) == L"OLE_COLOR") {
    property.Type = VT_I4;
    property.IsColor = true;
    for (const auto& [name, color] : kColors) property.Constants.push_back({name, color});
  } else if (attributes && attributes->typekind == TKIND_ENUM) {
    property.Type = VT_I4;
    property.Constants = ConstantsOf(*named.Get());
  } else if (attributes && attributes->typekind == TKIND_ALIAS) {
    Describe(property, *named.Get(), attributes->tdescAlias);
  }
}

bool IsEditable(const FUNCDESC& function) {
  constexpr WORD kNotShown = FUNCFLAG_FHIDDEN | FUNCFLAG_FNONBROWSABLE | FUNCFLAG_FRESTRICTED;
  return function.invkind == INVOKE_PROPERTYPUT && function.cParams == 1 &&
         !(function.wFuncFlags & kNotShown);
}

// A colour has red in its lowest byte; its text has red first.
int SwapRedAndBlue(int color) { return RGB(GetBValue(color), GetGValue(color), GetRValue(color)); }

std::optional<Variant> ParseRgb(const std::wstring& digits) {
  constexpr size_t kLength = 6;
  if (digits.size() != kLength || !std::ranges::all_of(digits, iswxdigit)) return std::nullopt;
  return SwapRedAndBlue(std::stoi(digits, nullptr, 16));
}

}  // namespace

std::wstring Property::Format(const Variant& value) const {
  if (value.IsObject()) return L"(object)";
  if (const auto number = Constants.empty() ? std::nullopt : value.AsInt()) {
    const auto named = std::ranges::find(Constants, *number, &Constant::Value);
    if (named != Constants.end()) return named->Name;
    if (IsColor && *number >= 0 && *number <= int{RGB(255, 255, 255)}) {
      wchar_t text[std::size(L"#RRGGBB")];
      wsprintfW(text, L"#%06X", SwapRedAndBlue(*number));
      return text;
    }
  }
  return value.AsText().value_or(L"");
}

std::optional<Variant> Property::Parse(const std::wstring& text) const {
  for (const Constant& constant : Constants) {
    if (EqualIgnoringCase(constant.Name, text)) return Variant(constant.Value).As(Type);
  }
  if (IsColor && text.starts_with(L'#')) return ParseRgb(text.substr(1));
  if (Type != VT_VARIANT) return Variant(text).As(Type);
  // A value of any type keeps its present type where it can.
  const Variant present = Value();
  if (present.IsEmpty() || present.IsObject()) return text;
  return Variant(text).As(present.vt).value_or(text);
}

std::vector<Property> PropertiesOf(const LateBound& object) {
  std::vector<Property> properties;
  ComPtr<ITypeInfo> info;
  if (!object || FAILED(object.Dispatch()->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info))) return properties;
  for (UINT index = 0; const auto function = FunctionOf(*info.Get(), index); ++index) {
    if (!IsEditable(*function)) continue;
    Property property{object, NameOf(*info.Get(), function->memid)};
    Describe(property, *info.Get(), function->lprgelemdescParam[0].tdesc);
    if (property.Type != VT_EMPTY) properties.push_back(std::move(property));
  }
  std::ranges::sort(properties, {}, &Property::Name);
  return properties;
}

std::vector<Property> PropertiesOfFont(const LateBound& font) {
  std::vector<Property> properties;
  for (const auto& [name, type] : kFontProperties) {
    properties.push_back({.Object = font, .Name = name, .Prefix = L"Font."});
    SetType(properties.back(), type);
  }
  return properties;
}

}  // namespace vexo::support

#include "tests/hostile/Caller.h"

#include <map>
#include <ranges>

#include "KytVexoUI.h"
#include "framework/Handles.h"
#include "framework/TypeInfo.h"
#include "tests/hostile/Watch.h"

namespace vexo::hostile {
namespace {

using host::Object;

constexpr size_t kMostKept = 24;

// Keys, shortcuts, numbers, colours and the names of controls on the form all mean something somewhere.
constexpr const wchar_t* kTexts[] = {L"",
                                     L"a",
                                     L"b",
                                     L"c",
                                     L"&File",
                                     L"&",
                                     L"&&x&",
                                     L"1",
                                     L"2",
                                     L"-1",
                                     L"50",
                                     L"1e308",
                                     L"&HFF00",
                                     L"Ctrl+K",
                                     L"F5",
                                     L"Alt+",
                                     L"one\ttwo\t\t",
                                     L"x\r\ny",
                                     L"\xD800",
                                     L"Guest",
                                     L"Guest",
                                     L"Text(1)",
                                     L"Text(",
                                     L"First",
                                     L"Second",
                                     L"10;90;x",
                                     L"Some words that need room"};

// These open windows and loops of their own, and are too few among the others.
constexpr VexoItemType kLivelyTypes[] = {
    ToolDropDown,  ToolMixed,          ToolMenu,           MenuPopup,         PropertyGroup,
    PropertyCombo, ListItemComboEdit,  PropertyEditBrowse, PropertyObject,    GroupHeaderObject,
    TabFlat,       EditRightAlignFlat, EditRightAlign3D,   PropertyRightAlign};

// Spaces and sizes far beyond any screen stretch every window that follows an item.
constexpr const wchar_t* kSpaces[] = {L"OuterSpaceLeft",  L"OuterSpaceRight", L"InnerSpaceLeft",
                                      L"InnerSpaceRight", L"OuterSpaceTop",   L"InnerSpaceTop"};
constexpr int kFarLengths[] = {-100'000'000, -100'000, -5000, 5000, 100'000, 100'000'000};

bool IsLength(std::wstring_view member) {
  return member.find(L"Space") != std::wstring_view::npos || member == L"Width" || member == L"Height";
}

Variant OfType(VARTYPE type) {
  Variant value;
  value.vt = type;
  return value;
}

Variant AnyPicture(Chance& chance) {
  const HBITMAP bitmap = CreateCompatibleBitmap(WindowDC(), chance.Of({1, 16, 16, 16, 48, 100}),
                                                chance.Of({1, 16, 16, 16, 16, 33}));
  PICTDESC description{sizeof description, PICTYPE_BITMAP, {{bitmap, nullptr}}};
  ComPtr<IDispatch> picture;
  OleCreatePictureIndirect(&description, IID_IDispatch, TRUE, &picture);
  return picture.Get();
}

Variant AnyFont(Chance& chance) {
  return Object::Create(L"StdFont").Set(L"Size", chance.Of({1, 8, 14, 200})).Dispatch();
}

}  // namespace

Caller::Parameter Caller::Describe(ITypeInfo& owner, const TYPEDESC& type) {
  if (type.vt == VT_PTR) return Describe(owner, *type.lptdesc);
  ComPtr<ITypeInfo> named;
  if (type.vt != VT_USERDEFINED || FAILED(owner.GetRefTypeInfo(type.hreftype, &named))) return {type.vt};
  const auto attributes = AttributesOf(*named.Get());
  if (attributes->typekind == TKIND_ALIAS) return Describe(*named.Get(), attributes->tdescAlias);
  if (attributes->typekind != TKIND_ENUM) return {VT_DISPATCH};

  Parameter parameter{VT_I4};
  for (const Constant& constant : ConstantsOf(*named.Get())) {
    // A click on a link would start a browser.
    if (constant.Value != MiscInternetURL) parameter.Constants.push_back(constant.Value);
  }
  return parameter;
}

const std::vector<Caller::Member>& Caller::MembersOf(const Object& target) {
  static std::map<std::wstring, std::vector<Member>> known;
  ComPtr<ITypeInfo> info;
  if (!target || FAILED(target.Dispatch()->GetTypeInfo(0, LOCALE_NEUTRAL, &info))) return known[{}];
  const auto [entry, isNew] = known.try_emplace(NameOf(*info.Get()));
  // Fonts and pictures are the platform's to defend.
  if (!isNew || !entry->first.starts_with(L'_')) return entry->second;

  for (UINT i = 0; const auto function = FunctionOf(*info.Get(), i); ++i) {
    if ((function->wFuncFlags & FUNCFLAG_FRESTRICTED) || function->memid == DISPID_ABOUTBOX) continue;
    Member member{NameOf(*info.Get(), function->memid), function->memid,
                  static_cast<WORD>(function->invkind)};
    for (const ELEMDESC& element : std::span(function->lprgelemdescParam, function->cParams)) {
      if (element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) continue;
      member.Parameters.push_back(Describe(*info.Get(), element.tdesc));
    }
    entry->second.push_back(member);
  }
  return entry->second;
}

void Caller::Furnish(const Object& control) {
  const LateBound images(control[L"ListImages"].Dispatch());
  for (const wchar_t* key : {L"a", L"b", L"c"}) images.Call(L"Add", {0, key, AnyPicture(mChance)});
  for (int i = mChance.Between(1, 20); i > 0; --i) AddItem(control[L"VexoItems"]);
  for (int i = mChance.Below(6); i > 0; --i) Adjust(control);
  if (mChance.OneIn(3)) LateBound(control.Dispatch()).Put(mChance.Of(kSpaces), mChance.Of(kFarLengths));
}

void Caller::AddItem(const Object& items, int depth) {
  const Member& add = *std::ranges::find(MembersOf(items), L"Add", &Member::Name);
  const int type = mChance.OneIn(3) ? mChance.Of(kLivelyTypes) : mChance.Of(add.Parameters[3].Constants);
  const LateBound item = LateBound(items.Dispatch()).GetChild(L"Add", {0, L"", AnyText(), type});
  if (mChance.OneIn(2)) item.Put(L"Image", mChance.Between(1, 3));
  if (mChance.OneIn(2)) item.Put(L"Value", AnyText());
  if (mChance.OneIn(3)) item.Put(L"Indent", mChance.Below(3));
  Adjust(Object(item.Dispatch()));
  if (depth > 1 || !item || !mChance.OneIn(2 + 2 * depth)) return;
  for (int i = mChance.Between(1, 4); i > 0; --i) AddItem(Object(item.Dispatch())[L"SubItems"], depth + 1);
}

void Caller::Adjust(const Object& target) {
  auto properties = MembersOf(target) | std::views::filter([](const Member& member) {
                      return member.Kind == DISPATCH_PROPERTYPUT;
                    });
  const auto count = std::ranges::distance(properties);
  if (count > 0) Call(target, *std::ranges::next(properties.begin(), mChance.Below(count)), false);
}

bool Caller::Abuse(const Object& target) {
  const auto& members = MembersOf(target);
  return !members.empty() && Call(target, members[mChance.Below(members.size())], true);
}

bool Caller::Call(const Object& target, const Member& member, bool wildly) {
  LateBound::Arguments arguments;
  if (member.Name.ends_with(L"Template")) {
    arguments.push_back(AnyFile());
  } else {
    for (const Parameter& parameter : member.Parameters) {
      arguments.push_back(wildly && mChance.OneIn(3) ? Wild() : Fitting(member, parameter));
    }
    if (wildly && mChance.OneIn(30)) arguments.resize(mChance.Below(arguments.size() + 2));
  }
  // These keep any value, and an object that holds itself is never released.
  const bool keepsObjects = member.Name == L"Tag" || member.Name == L"TabPos";
  if (keepsObjects && !arguments.empty() && arguments.back().IsObject())
    arguments.back() = AnyPicture(mChance);

  Note(member.Name);
  const auto result = LateBound(target.Dispatch()).Invoke(member.Id, member.Kind, std::move(arguments));
  if (result) Keep(*result);
  return result.has_value();
}

Variant Caller::Fitting(const Member& member, const Parameter& parameter) {
  if (!parameter.Constants.empty()) return mChance.Of(parameter.Constants);
  if (member.Name == L"Font") return AnyFont(mChance);
  switch (parameter.Type) {
    case VT_BOOL:
      // Little happens in a control that is disabled or does not redraw.
      return !mChance.OneIn(4);
    case VT_BSTR:
      return AnyText();
    case VT_UI4:
      return mChance.Any() & (mChance.OneIn(2) ? 0xFFFFFF : static_cast<int>(0x8000000F));
    case VT_DISPATCH:
      return AnyKept().Dispatch();
    case VT_VARIANT:
      if (member.Name == L"Add" && mChance.OneIn(2)) return AnyPicture(mChance);
      return mChance.OneIn(2) ? Variant(AnyText()) : mChance.Below(8);
    default:
      if (IsLength(member.Name) && mChance.OneIn(3)) return mChance.Of(kFarLengths);
      return mChance.Below(mChance.OneIn(4) ? 200 : 6);
  }
}

Variant Caller::Wild() {
  using Limits = std::numeric_limits<double>;
  switch (mChance.Below(9)) {
    case 0:
    case 1:
    case 2:
      return mChance.Of(
          {INT_MIN, INT_MIN + 1, -32769, -1, 0, 255, 32767, 65536, 1 << 30, INT_MAX - 1, INT_MAX});
    case 3:
      return mChance.Of({0.5, -0.5, 3e9, -3e9, 3e38, Limits::max(), Limits::infinity(), Limits::quiet_NaN()});
    case 4:
      return mChance.OneIn(4) ? Variant::Missing()
                              : OfType(mChance.Of({VT_EMPTY, VT_NULL, VT_DISPATCH, VT_UNKNOWN, VT_BSTR,
                                                   VT_DATE, VT_CY, VT_ERROR, VT_UI1, VT_I8}));
    case 5: {
      Variant array = OfType(VT_ARRAY | VT_VARIANT);
      array.parray = SafeArrayCreateVector(VT_VARIANT, 0, 2);
      return array;
    }
    case 6:
      return mChance.OneIn(3) ? AnyPicture(mChance) : AnyKept().Dispatch();
    case 7:
      return std::wstring(mChance.Of({3, 300, 1500}), mChance.Of({L'W', L' ', L'\t', L'&', L'\0'}));
    default:
      return AnyText();
  }
}

std::wstring Caller::AnyText() { return mChance.Of(kTexts); }

std::wstring Caller::AnyFile() { return mFolder.Path(mChance.Of({L"a.vxt", L"b.vxt", L"none\\c.vxt"})); }

Object Caller::AnyItem(const Object& control) {
  const Object items = control[L"VexoItems"];
  if (items.Count() == 0) return {};
  const Object item = items.Item(mChance.Between(1, items.Count()));
  if (!mChance.OneIn(4)) return item;
  const Object subItems = item[L"SubItems"];
  return subItems.Count() == 0 ? item : Object(subItems.Item(mChance.Between(1, subItems.Count())));
}

void Caller::Keep(const Variant& value) {
  const Object object(value.Object());
  if (!object) return;
  if (mKept.size() < kMostKept) return mKept.push_back(object);
  // Releasing the old one may raise events, whose handlers come here again.
  std::exchange(mKept[mChance.Below(kMostKept)], object);
}

}  // namespace vexo::hostile

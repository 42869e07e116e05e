// The forms in which hosts pass arguments through IDispatch, on a control without a container.

#include "framework/Error.h"
#include "host/ScriptObject.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

// Builds a VARIANT that owns nothing and is never cleared. The pointer members share their storage
// with byref, so this serves VT_DISPATCH as well as the references.
VARIANT Raw(VARTYPE type, void* pointer) {
  VARIANT value{};
  value.vt = type;
  value.byref = pointer;
  return value;
}

// The tests speak to IDispatch directly, so that they control the exact types, order and names of
// the arguments and see the plain result code. Each test starts with a new control that holds one
// item.
class LateBinding : public testing::Test {
 protected:
  // `arguments` are as IDispatch takes them: last first.
  HRESULT Invoke(const Object& object, const wchar_t* name, WORD kind, std::vector<VARIANT> arguments,
                 std::vector<DISPID> names = {}) {
    auto* member = const_cast<wchar_t*>(name);
    // A name that is not found leaves this id in place, and Invoke then reports the failure.
    DISPID id = DISPID_UNKNOWN;
    object.Dispatch()->GetIDsOfNames(IID_NULL, &member, 1, 0, &id);
    // For named arguments, `names` holds their ids in the order of the first entries of
    // `arguments`.
    DISPPARAMS parameters{arguments.data(), names.data(), arguments.size(), names.size()};
    // Invoke overwrites the result without freeing what was there, so it has to be empty
    // beforehand.
    result = {};
    return object.Dispatch()->Invoke(id, IID_NULL, 0, kind, &parameters, &result, nullptr, nullptr);
  }

  // In a property put, the new value itself is a named argument with the id DISPID_PROPERTYPUT.
  HRESULT Let(const Object& object, const wchar_t* name, const VARIANT& value) {
    return Invoke(object, name, DISPATCH_PROPERTYPUT, {value}, {DISPID_PROPERTYPUT});
  }

  // Members are initialized in the order of their declaration, and each of these needs the one
  // above it.
  Object ui = Object::Create(kControlProgId);
  Object items = ui[L"VexoItems"];
  Object item = items.Call(L"Add", 0, L"first");
  Variant result;
};

TEST_F(LateBinding, ColoursGoInWithEitherSignAndComeOutSigned) {
  // The highest bit is set, so as a signed int this is negative. The double 2147483663.0 below is
  // the same number read as unsigned.
  constexpr int kFace = 0x8000000F;
  const std::pair<Variant, int> cases[] = {
      {-1, -1}, {kFace, kFace}, {short{-1}, -1}, {2147483663.0, kFace}, {L"255", 255}};
  for (const auto& [given, colour] : cases) {
    // A known other value, so that a put without effect cannot pass because of the round before.
    item.Set(L"BackColor", 1);
    EXPECT_EQ(Let(item, L"BackColor", given), S_OK);
    EXPECT_EQ(item.Get(L"BackColor").vt, VT_I4);
    EXPECT_EQ(item.Int(L"BackColor"), colour);
  }
  // Beyond 32 bits, signed or unsigned.
  EXPECT_EQ(Let(item, L"BackColor", Variant(1e10)), DISP_E_OVERFLOW);
}

TEST_F(LateBinding, ArgumentsComeByReferenceOrByValueWhateverTheParameter) {
  short number = 3;
  Variant text = L"4";
  // The third case refers to this variant, which itself refers to `number`, so two references have
  // to be followed.
  VARIANT inner = Raw(VT_BYREF | VT_I2, &number);
  const std::pair<VARIANT, int> cases[] = {{inner, 3},
                                           {Raw(VT_BYREF | VT_VARIANT, &text), 4},
                                           {Raw(VT_BYREF | VT_VARIANT, &inner), 3},
                                           {Variant(5.0).Detach(), 5}};
  for (const wchar_t* property : {L"IndentSize", L"InnerSpaceLeft"}) {
    for (const auto& [given, value] : cases) {
      EXPECT_EQ(Let(ui, property, given), S_OK);
      EXPECT_EQ(ui.Int(property), value);
    }
  }
  // The conversion to a number must not touch the caller's variable, which still holds its text.
  EXPECT_TRUE(text.IsText());

  item.Set(L"Caption", L"Copied");
  const Object second = items.Call(L"Add");
  second.Call(L"GetDataFrom", item);
  EXPECT_EQ(second.Get(L"Caption").AsText(), L"Copied");
}

// A script keeps its variables at any multiple of 4, where a VARIANT wants 8: the arguments, the variable
// that they refer to and the result all lie 4 past a multiple of 8 here.
TEST_F(LateBinding, ArgumentsAndResultsMayLieAtAnyMultipleOfFour) {
  // A VARIANT takes a multiple of 8 bytes, so slots that start at 4 all stay 4 past such a
  // multiple. Four fit: the variable, the result and two arguments.
  alignas(8) std::array<std::byte, 4 + 4 * sizeof(VARIANT)> memory{};
  const auto slot = [&](size_t index) {
    return reinterpret_cast<VARIANT*>(memory.data() + 4 + index * sizeof(VARIANT));
  };
  VARIANT* const variable = slot(0);
  VARIANT* const outcome = slot(1);
  VARIANT* const arguments = slot(2);
  // Each argument refers to `value`.
  const auto invoke = [&](IDispatch* object, const wchar_t* name, WORD kind, const Variant& value,
                          UINT count = 1) {
    auto* member = const_cast<wchar_t*>(name);
    DISPID id = DISPID_UNKNOWN, assigned = DISPID_PROPERTYPUT;
    object->GetIDsOfNames(IID_NULL, &member, 1, 0, &id);
    // A plain copy of the bytes, which borrows what `value` owns. It is therefore never cleared,
    // and `value` must outlive the call.
    StoreUnaligned(variable, static_cast<const VARIANT&>(value));
    for (UINT i = 0; i < count; ++i) StoreUnaligned(arguments + i, Raw(VT_BYREF | VT_VARIANT, variable));
    StoreUnaligned(outcome, VARIANT{});
    const bool assigns = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    // The bool serves as the count of named arguments: 1 for an assignment, 0 otherwise.
    DISPPARAMS parameters{arguments, assigns ? &assigned : nullptr, count, assigns};
    EXPECT_EQ(object->Invoke(id, IID_NULL, 0, kind, &parameters, outcome, nullptr, nullptr), S_OK) << name;
    result = Variant::From(Unaligned(outcome));
    // The caller owns the result of Invoke, so it is freed here, once `result` has been made from
    // it.
    VariantClear(outcome);
  };
  // With both flags the caller leaves open whether it assigns an object or a plain value. Tag gets
  // an item this way and then a date.
  constexpr WORD kAssign = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

  item.Set(L"Caption", L"Copied");
  const Object second = items.Call(L"Add");
  invoke(second.Dispatch(), L"GetDataFrom", DISPATCH_METHOD, item.Dispatch());
  EXPECT_EQ(result.AsBool(), true);
  EXPECT_EQ(second.Get(L"Caption").AsText(), L"Copied");

  invoke(second.Dispatch(), L"Tag", kAssign, item.Dispatch());
  EXPECT_EQ(Object(second.Get(L"Tag")), item);
  Variant moment;
  moment.vt = VT_DATE;
  // The whole part counts days and the fraction is the time, here six in the morning. A Tag
  // reduced to a number or text would no longer be equal.
  moment.date = 45418.25;
  invoke(second.Dispatch(), L"Tag", kAssign, moment);
  EXPECT_TRUE(second.Get(L"Tag").Equals(moment));

  invoke(ui.Dispatch(), L"InnerSpaceLeft", DISPATCH_PROPERTYPUT, 7);
  EXPECT_EQ(ui.Int(L"InnerSpaceLeft"), 7);

  // An object of the host's own, as the events of an embedded control come to one.
  const auto joiner = Make<host::ScriptObject>();
  joiner->AddFunction(
      L"Join", [](const auto& values) { return Variant(values.at(0).ToText() + values.at(1).ToText()); });
  // Both arguments refer to the same variable, hence the text twice.
  invoke(joiner->Dispatch(), L"Join", DISPATCH_METHOD, L"ab", 2);
  EXPECT_EQ(result.AsText(), L"abab");
}

TEST_F(LateBinding, ArgumentsMayBeLeftOutOrNamed) {
  // An argument marked as missing takes its default, so the item goes to the end, behind the
  // first.
  const Object skipped = items.Call(L"Add", Variant::Missing(), Variant::Missing(), L"Third");
  EXPECT_EQ(skipped.Int(L"Index"), 2);
  EXPECT_EQ(skipped.Get(L"Caption").AsText(), L"Third");

  const Variant caption = L"Named";
  // The id of a named argument is its place among the parameters, counted from 0: 2 is the
  // caption. The unnamed 1 is the first parameter and puts the new item in front.
  ASSERT_EQ(Invoke(items, L"Add", DISPATCH_METHOD, {caption, Variant(1)}, {2}), S_OK);
  EXPECT_EQ(items.Item(1).Get(L"Caption").AsText(), L"Named");
}

TEST_F(LateBinding, BadCallsGetAnError) {
  // A reference to nothing. The second case below hides it behind another reference, so the check
  // has to be made at both steps.
  VARIANT dangling = Raw(VT_BYREF | VT_I4, nullptr);
  const VARIANT unusable[] = {dangling,
                              Raw(VT_BYREF | VT_VARIANT, &dangling),
                              Raw(VT_DISPATCH, nullptr),
                              Raw(VT_NULL, nullptr),
                              Raw(VT_ARRAY | VT_I4, nullptr),
                              Raw(0x0FFF, nullptr)};
  for (const VARIANT& value : unusable)
    EXPECT_EQ(Let(ui, L"IndentSize", value), DISP_E_TYPEMISMATCH) << value.vt;

  // The collection is an object but not an item, so accepting any IDispatch would not be enough.
  const Variant one = 1, notAnItem = items.Dispatch();
  EXPECT_EQ(Invoke(item, L"ParentItem", DISPATCH_PROPERTYPUTREF, {notAnItem}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Invoke(item, L"GetDataFrom", DISPATCH_METHOD, {one}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Invoke(items, L"Remove", DISPATCH_METHOD, {}), DISP_E_BADPARAMCOUNT);
  // Passing nothing and passing an argument marked as missing are different errors, even though
  // Remove lacks its argument both times.
  EXPECT_EQ(Invoke(items, L"Remove", DISPATCH_METHOD, {Variant::Missing()}), DISP_E_PARAMNOTOPTIONAL);
  EXPECT_EQ(Invoke(items, L"Clear", DISPATCH_METHOD, {one}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Invoke(items, L"Count", DISPATCH_PROPERTYGET, {one}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(Invoke(items, L"Add", DISPATCH_METHOD, {one}, {99}), DISP_E_PARAMNOTFOUND);
  EXPECT_EQ(Let(items, L"Count", one), DISP_E_MEMBERNOTFOUND);
  // None of the refused calls has added or removed anything.
  EXPECT_EQ(items.Int(L"Count"), 1);

  // Announces one argument but has no array for it. This and a null pointer must be refused before
  // anything is read through them.
  DISPPARAMS hollow{nullptr, nullptr, 1, 0};
  for (DISPPARAMS* parameters : {&hollow, static_cast<DISPPARAMS*>(nullptr)}) {
    EXPECT_EQ(items.Dispatch()->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_METHOD, parameters, nullptr,
                                       nullptr, nullptr),
              E_INVALIDARG);
  }
}

TEST_F(LateBinding, AnErrorHasTheSameCodeHoweverTheCallIsBound) {
  // No EXCEPINFO is passed to Invoke, so the code has to come back as the result itself.
  EXPECT_EQ(Let(ui, L"BorderStyle", Variant(99)), ResultOfError(errInvalidValue));
  EXPECT_EQ(Query<_VexoUI>(ui.Dispatch())->put_IndentSize(-1), ResultOfError(errInvalidValue));
  ComPtr<IErrorInfo> info;
  // The call through the interface returns only a number, so the details are fetched from the
  // thread's error object.
  ASSERT_EQ(GetErrorInfo(0, &info), S_OK);
  DWORD context = 0;
  info->GetHelpContext(&context);
  EXPECT_EQ(context, 380u);
}

}  // namespace
}  // namespace vexo

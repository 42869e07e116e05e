/*
 * Carries out the late-bound calls behind the templates of Object and turns their failures into
 * exceptions. Reads, method calls and assignments all end in Invoke, which throws a RunTimeError
 * naming the member; As converts a result to the type asked for and throws in the same way. A
 * failed result becomes an error number first, and the message text is then built from that number
 * unless the callee described the failure itself.
 */
#include "host/Object.h"

#include "framework/ComObject.h"
#include "framework/Error.h"

namespace vexo::host {
namespace {

// Searched before the facility is looked at, because these codes do not carry the error number in
// their low word.
constexpr std::pair<HRESULT, int> kNumbersOfResults[] = {
    {E_INVALIDARG, errInvalidCall},           {E_OUTOFMEMORY, errOutOfMemory},
    {DISP_E_OVERFLOW, errOverflow},           {DISP_E_BADINDEX, errSubscript},
    {DISP_E_TYPEMISMATCH, errTypeMismatch},   {DISP_E_UNKNOWNNAME, errNoSuchMember},
    {DISP_E_MEMBERNOTFOUND, errNoSuchMember}, {DISP_E_PARAMNOTOPTIONAL, errArgumentNotOptional},
    {DISP_E_BADPARAMCOUNT, errArgumentCount},
};

// A result of the control facility holds the number in its low word: 0x800A01A8 gives 0x1A8, which
// is 424. Any other unlisted result comes back unchanged, so a failure then shows as a negative
// number.
int NumberOf(HRESULT result) {
  for (const auto& [known, number] : kNumbersOfResults) {
    if (known == result) return number;
  }
  return HRESULT_FACILITY(result) == FACILITY_CONTROL ? HRESULT_CODE(result) : result;
}

std::string Report(std::wstring_view member, const LateBound::Failure& failure) {
  const int number = NumberOf(failure.Result);
  const std::wstring text = failure.Description.empty() ? StandardErrorText(number) : failure.Description;
  return Narrow(member) + ": run-time error " + std::to_string(number) + ", " + Narrow(text);
}

}  // namespace

// Three bytes for each UTF-16 unit is the worst case, as a surrogate pair takes four bytes for two
// units. The string is made that long and then cut to the count that the conversion returns, which
// is 0 for empty text.
std::string Narrow(std::wstring_view text) {
  constexpr size_t kMostBytesPerUnit = 3;
  std::string narrow(text.size() * kMostBytesPerUnit, '\0');
  narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), narrow.data(), narrow.size(),
                                    nullptr, nullptr));
  return narrow;
}

RunTimeError::RunTimeError(std::wstring_view member, const Failure& failure)
    : std::runtime_error(Report(member, failure)), Failure(failure), Number(NumberOf(failure.Result)) {}

RunTimeError::RunTimeError(std::wstring_view member, int number)
    : RunTimeError(member, Failure{ResultOfError(number)}) {}

// An empty Variant gives an Object that holds nothing, while a number or a string is refused.
Object::Object(const Variant& value) : mObject(value.Object()) {
  if (!value.IsObject() && !value.IsEmpty()) throw RunTimeError(L"Object", errObjectRequired);
}

Object Object::Create(const wchar_t* progId) {
  const LateBound made = LateBound::Create(progId);
  if (!made) throw RunTimeError(progId, errCannotCreate);
  return Object(made.Dispatch());
}

// COM promises one fixed pointer per object only for IUnknown, so both sides are asked for that
// before comparing.
bool operator==(const Object& a, const Object& b) {
  return Query<IUnknown>(a.Dispatch()) == Query<IUnknown>(b.Dispatch());
}

std::vector<Object> Object::Each() const {
  const auto walk = Query<IEnumVARIANT>(Call(DISPID_NEWENUM).Object());
  if (!walk) throw RunTimeError(L"NewEnum", errObjectRequired);
  std::vector<Object> all;
  // Moving each element out leaves an empty Variant for Next to fill. The walk ends at the first
  // result other than S_OK, be it the end or a failure.
  for (Variant next; walk->Next(1, &next, nullptr) == S_OK;) all.emplace_back(std::exchange(next, {}));
  return all;
}

Variant Object::As(VARTYPE type, const Variant& value) {
  // The bits are kept, so 0xFFFFFFFF becomes -1 where a conversion with a range check would
  // overflow.
  if (type == VT_I4 && value.vt == VT_UI4) return ToVariant(value.ulVal);  // a handle or a colour
  if (auto converted = value.As(type)) return std::move(*converted);
  throw RunTimeError(L"Conversion", errTypeMismatch);
}

Variant Object::Invoke(Member member, WORD kind, LateBound::Arguments arguments) const {
  LateBound::Failure failure;
  if (auto result = mObject.Invoke(member, kind, std::move(arguments), &failure)) return std::move(*result);
  throw RunTimeError(member.Name ? member.Name : std::to_wstring(member.Id), failure);
}

Object Object::Assign(Member member, WORD kind, const Variant& value) const {
  const Object self = *this;  // a handler may end whatever holds this
  self.Invoke(member, kind, {value});
  return self;
}

}  // namespace vexo::host

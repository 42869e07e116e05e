// The type library that the server hands out, beside the one that widl wrote for it: the build adds the
// constants' help strings and closes the event interface, and changes nothing else.

#include "framework/Handles.h"
#include "framework/Text.h"
#include "framework/TypeInfo.h"
#include "framework/Variant.h"
#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

// What a host can read of the library, a type or a member. The help string and the flags stand apart,
// for the build changes those.
struct Entry {
  std::wstring Type;
  std::wstring Member;  // empty for a type, or for the library
  // Set only for the variables of an enumeration, which are the entries whose help string the
  // build rewrites.
  bool IsConstant = false;
  std::wstring Help;
  // Holds the flags of whatever the entry stands for: a type, a function, a variable, an
  // implemented interface or the library.
  unsigned Flags = 0;
  std::wstring Rest;

  // Joins the whole entry into one string, so that a failed comparison prints all of it. Type "A",
  // member "B", help "h", flags 4 and rest "id 1 " give: A.B: help "h", flags 4, id 1.
  std::wstring Text() const {
    return Type + (Member.empty() ? L"" : L"." + Member) + L": help \"" + Help + L"\", flags " +
           std::to_wstring(Flags) + L", " + Rest;
  }
};

// The trailing space keeps neighbouring numbers apart: 1 and 12 give "1 12 ", which 11 and 2
// cannot give.
std::wstring Number(auto value) { return std::to_wstring(value) + L" "; }

struct Documentation {
  std::wstring Name, Help, File;
  DWORD Context = 0;
};

// Takes a type library or a type info, since both offer GetDocumentation in the same shape.
// MEMBERID_NIL asks for the library or the type itself.
Documentation DocumentationOf(auto& owner, MEMBERID member) {
  BSTR name = nullptr, help = nullptr, file = nullptr;
  Documentation found;
  owner.GetDocumentation(member, &name, &help, &found.Context, &file);
  found.Name = TextOf(UniqueBstr(name).get());
  found.Help = TextOf(UniqueBstr(help).get());
  found.File = TextOf(UniqueBstr(file).get());
  return found;
}

// An HREFTYPE means something only to the type info that gave it, so the name and GUID stand in
// for it when two libraries are compared. A reference that cannot be resolved becomes text as
// well, and so still takes part in the comparison.
std::wstring NamedType(ITypeInfo& owner, HREFTYPE reference) {
  ComPtr<ITypeInfo> named;
  if (FAILED(owner.GetRefTypeInfo(reference, &named))) return L"a missing type ";
  return NameOf(*named.Get()) + L" " + GuidText(AttributesOf(*named.Get())->guid) + L" ";
}

// The variant type decides which member of the TYPEDESC union is valid, so it is tested before
// either is read. Pointers and arrays recurse into their element: a pointer (26) to a BSTR (8)
// gives "26 of 8 ".
std::wstring TypeText(ITypeInfo& owner, const TYPEDESC& type) {
  if (type.vt == VT_PTR || type.vt == VT_SAFEARRAY)
    return Number(type.vt) + L"of " + TypeText(owner, *type.lptdesc);
  return type.vt == VT_USERDEFINED ? NamedType(owner, type.hreftype) : Number(type.vt);
}

// The type number stands before the text, so that equal values of different types still differ. A
// long (3) of 5 gives: 3 "5". A value without a text form shows a question mark.
std::wstring ValueText(const VARIANT& value) {
  return Number(value.vt) + L"\"" + Variant::From(value).AsText().value_or(L"?") + L"\" ";
}

std::wstring FunctionText(ITypeInfo& owner, const FUNCDESC& function) {
  // The first name is the function's own and those of its parameters follow, so 32 places are
  // enough for 31 parameters.
  std::array<BSTR, 32> names{};
  UINT named = 0;
  owner.GetNames(function.memid, names.data(), names.size(), &named);
  std::wstring text = L"id " + Number(function.memid) + L"kind " + Number(function.funckind) + L"invoke " +
                      Number(function.invkind) + L"call " + Number(function.callconv) + L"slot " +
                      Number(function.oVft) + L"optional " + Number(function.cParamsOpt) + L"returns " +
                      TypeText(owner, function.elemdescFunc.tdesc);
  for (SHORT i = 0; i < function.cParams; ++i) {
    const ELEMDESC& parameter = function.lprgelemdescParam[i];
    const USHORT flags = parameter.paramdesc.wParamFlags;
    // Parameter i has its name at i + 1. There can be fewer names than parameters, as with the new
    // value of a property put, and such a parameter gets an empty name.
    text += L"(" + (i + 1U < named ? std::wstring(TextOf(names[i + 1])) : L"") + L" " +
            TypeText(owner, parameter.tdesc) + Number(flags);
    // The pointer to the default value is valid only with this flag, so the flag has to be tested
    // first.
    if (flags & PARAMFLAG_FHASDEFAULT) text += ValueText(parameter.paramdesc.pparamdescex->varDefaultValue);
    text += L")";
  }
  // GetNames leaves the strings to its caller. They are freed only here, because the loop above
  // still reads them, and only the places that were filled are visited.
  for (UINT i = 0; i < named; ++i) SysFreeString(names[i]);
  return text;
}

// The value pointer and the instance offset share a union, and only a constant has the pointer.
// Any other kind is described by its offset.
std::wstring VariableText(ITypeInfo& owner, const VARDESC& variable) {
  return L"id " + Number(variable.memid) + L"kind " + Number(variable.varkind) + L"type " +
         TypeText(owner, variable.elemdescVar.tdesc) +
         (variable.varkind == VAR_CONST ? L"value " + ValueText(*variable.lpvarValue)
                                        : L"at " + Number(variable.oInst));
}

// A dual interface is described from both of its sides.
void Describe(ITypeInfo& info, std::vector<Entry>& entries) {
  const auto type = AttributesOf(info);
  const auto [name, help, file, context] = DocumentationOf(info, MEMBERID_NIL);
  // Help and flags stay out of the rest, so that a test can adjust them alone. The member counts
  // go into it, so a lost or added member also shows in the entry of its type.
  entries.push_back(
      {name, L"", false, help, type->wTypeFlags,
       GuidText(type->guid) + L" kind " + Number(type->typekind) + L"version " + Number(type->wMajorVerNum) +
           Number(type->wMinorVerNum) + L"locale " + Number(type->lcid) + L"functions " +
           Number(type->cFuncs) + L"variables " + Number(type->cVars) + L"implements " +
           Number(type->cImplTypes) + L"table " + Number(type->cbSizeVft) + L"size " +
           Number(type->cbSizeInstance) + L"alignment " + Number(type->cbAlignment) + L"context " +
           Number(context) + L"file " + file +
           (type->typekind == TKIND_ALIAS ? L" alias of " + TypeText(info, type->tdescAlias) : L"")});
  for (UINT i = 0; i < type->cImplTypes; ++i) {
    HREFTYPE reference = 0;
    INT flags = 0;
    info.GetRefTypeOfImplType(i, &reference);
    info.GetImplTypeFlags(i, &flags);
    // The member name is not empty, which keeps this entry from being taken for the type itself
    // where a test looks for an empty one.
    entries.push_back(
        {name, L"(implements)", false, L"", static_cast<unsigned>(flags), NamedType(info, reference)});
  }
  for (UINT i = 0; i < type->cFuncs; ++i) {
    const auto function = FunctionOf(info, i);
    const auto member = DocumentationOf(info, function->memid);
    entries.push_back({name, member.Name, false, member.Help, function->wFuncFlags,
                       FunctionText(info, *function) + L"context " + Number(member.Context)});
  }
  for (UINT i = 0; i < type->cVars; ++i) {
    VARDESC* borrowed = nullptr;
    info.GetVarDesc(i, &borrowed);
    // The descriptor belongs to the type info and has to go back through ReleaseVarDesc on that
    // same object.
    const auto variable = Borrowed<VARDESC, &ITypeInfo::ReleaseVarDesc>(info, borrowed);
    const auto member = DocumentationOf(info, variable->memid);
    entries.push_back({name, member.Name, type->typekind == TKIND_ENUM, member.Help, variable->wVarFlags,
                       VariableText(info, *variable) + L"context " + Number(member.Context)});
  }
  // For a dual dispinterface, index -1 leads to the interface side. That side is of kind
  // TKIND_INTERFACE and fails the first condition, so the recursion ends after one step.
  HREFTYPE otherSide = 0;
  ComPtr<ITypeInfo> interfaceSide;
  if (type->typekind == TKIND_DISPATCH && (type->wTypeFlags & TYPEFLAG_FDUAL) &&
      SUCCEEDED(info.GetRefTypeOfImplType(-1, &otherSide)) &&
      SUCCEEDED(info.GetRefTypeInfo(otherSide, &interfaceSide)))
    Describe(*interfaceSide.Get(), entries);
}

std::vector<Entry> Describe(ITypeLib& library) {
  TLIBATTR* borrowed = nullptr;
  library.GetLibAttr(&borrowed);
  // The attributes are copied before the release, because the pointer must not be read after it.
  const TLIBATTR attributes = *borrowed;
  library.ReleaseTLibAttr(borrowed);
  const auto [name, help, file, context] = DocumentationOf(library, MEMBERID_NIL);
  std::vector<Entry> entries{{name, L"(library)", false, help, attributes.wLibFlags,
                              GuidText(attributes.guid) + L" system " + Number(attributes.syskind) +
                                  L"version " + Number(attributes.wMajorVerNum) +
                                  Number(attributes.wMinorVerNum) + L"locale " + Number(attributes.lcid) +
                                  L"context " + Number(context) + L"file " + file}};
  // Types are listed in library order, and the comparison goes entry by entry, so a changed order
  // counts as a difference too.
  for (UINT i = 0; i < library.GetTypeInfoCount(); ++i) {
    ComPtr<ITypeInfo> info;
    library.GetTypeInfo(i, &info);
    Describe(*info.Get(), entries);
  }
  return entries;
}

class TypeLibrary : public testing::Test {
 protected:
  // The built library is reached through the class info of a live control, so it is the one a host
  // would get. The other is loaded with REGKIND_NONE, which leaves the registry alone. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    const auto control = Query<IProvideClassInfo>(Object::Create(kControlProgId).Dispatch());
    ComPtr<ITypeInfo> info;
    UINT index = 0;
    ASSERT_EQ(control->GetClassInfo(&info), S_OK);
    ASSERT_EQ(info->GetContainingTypeLib(&built, &index), S_OK);
    ASSERT_EQ(LoadTypeLibEx(WIDL_LIBRARY, REGKIND_NONE, &widl), S_OK);
  }

  ComPtr<ITypeLib> built;
  ComPtr<ITypeLib> widl;
};

TEST_F(TypeLibrary, NamesEveryConstantInItsHelpStringAndClosesTheEvents) {
  int constants = 0;
  for (const Entry& entry : Describe(*built.Get())) {
    if (!entry.IsConstant) continue;
    EXPECT_EQ(entry.Help, entry.Member) << entry.Type;
    ++constants;
  }
  // Without the count, the loop would pass if it found no constants at all. The number has to
  // follow when a constant is added or removed.
  EXPECT_EQ(constants, 154);

  ComPtr<ITypeInfo> events;
  ASSERT_EQ(built->GetTypeInfoOfGuid(__uuidof(__VexoUI), &events), S_OK);
  EXPECT_EQ(AttributesOf(*events.Get())->wTypeFlags,
            TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FDISPATCHABLE);
}

// Applies the two intended changes to the description of widl's library and then expects equality
// in everything else. A new deliberate change by the build needs its counterpart in this loop.
TEST_F(TypeLibrary, ChangesNothingElseOfWhatWidlWrote) {
  std::vector<Entry> expected = Describe(*widl.Get());
  for (Entry& entry : expected) {
    if (entry.IsConstant) entry.Help = entry.Member;
    if (entry.Type == L"__VexoUI" && entry.Member.empty()) entry.Flags |= TYPEFLAG_FNONEXTENSIBLE;
  }
  const std::vector<Entry> found = Describe(*built.Get());
  // The sizes must agree before the loop, which indexes both lists with one counter.
  ASSERT_EQ(found.size(), expected.size());
  for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].Text(), expected[i].Text());
}

}  // namespace
}  // namespace vexo

/*
 * Answers automation calls from a table of functions. Every kind of member passes through Add,
 * which gives it an id and puts it in the table; a caller then turns a name into an id with IdOf,
 * and Answer runs the function found under that id. Members are never removed, so an id once given
 * out stays valid.
 */
#include "host/ScriptObject.h"

#include "framework/Error.h"
#include "framework/Text.h"

namespace vexo::host {
namespace {

// The range that is kept for extenders, so that no id of ours is also one of a control's.
constexpr DISPID kFirstId = static_cast<DISPID>(0x80010000);

}  // namespace

void ScriptObject::AddProperty(std::wstring name, Getter get, Setter set) {
  Add({std::move(name), DISPID_UNKNOWN, [get](const Arguments&) { return get(); }, std::move(set)});
}

void ScriptObject::AddVariable(std::wstring name, Variant value) {
  // The functions are copied along with their Member, so the value lives in shared memory where
  // the getter, the setter and all their copies see the same one.
  const auto kept = std::make_shared<Variant>(std::move(value));
  AddProperty(
      std::move(name), [kept] { return *kept; }, [kept](const Variant& given) { *kept = given; });
}

void ScriptObject::AddFunction(std::wstring name, Function call, DISPID id) {
  Add({std::move(name), id, std::move(call)});
}

void ScriptObject::AddMethod(std::wstring name, std::function<void(const Arguments&)> call) {
  AddFunction(std::move(name), [call](const Arguments& arguments) {
    call(arguments);
    return Variant();
  });
}

void ScriptObject::Add(Member member) {
  // The table only grows, so no generated id comes twice: the first member gets kFirstId, and one
  // added after two others gets kFirstId + 2.
  if (member.Id == DISPID_UNKNOWN) member.Id = kFirstId + mMembers.size();
  // In front, because IdOf takes the first match. The older member of that name stays in the table
  // and still answers to its id.
  mMembers.insert(mMembers.begin(), std::move(member));
}

DISPID ScriptObject::IdOf(std::wstring_view name) {
  for (const Member& member : mMembers) {
    if (EqualIgnoringCase(member.Name, name)) return member.Id;
  }
  return DISPID_UNKNOWN;
}

const ScriptObject::Member* ScriptObject::Find(DISPID id) const {
  const auto found = std::ranges::find(mMembers, id, &Member::Id);
  return found == mMembers.end() ? nullptr : &*found;
}

std::optional<Variant> ScriptObject::Answer(DISPID id, bool assigns, std::span<VARIANT> arguments) {
  if (!HasMember(id)) return std::nullopt;
  const Member member = *Find(id);  // a copy, for the call may add members
  Arguments values;
  for (const VARIANT& argument : arguments) values.push_back(Variant::From(argument));
  if (!assigns) return member.Call(values);
  if (!member.Set) throw Error(errReadOnly);
  // The assigned value is the first argument; at() throws if there is none.
  member.Set(values.at(0));
  return Variant();
}

}  // namespace vexo::host

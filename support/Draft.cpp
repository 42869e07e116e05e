/*
 * Makes a second instance of a control, loads it from the first through a memory stream, and tries
 * each edit there. An edit that is recorded carries a function that repeats it on the original. A
 * table pairs the objects of the copy with their originals; it is filled by position when an
 * object is followed, and again when an Add is repeated. Apply runs the edits in the order in
 * which they were made, because a later one may concern a member that an earlier Add creates.
 */
#include "support/Draft.h"

#include "framework/Error.h"

namespace vexo::support {
namespace {

// A site in design mode that loads its control from another, and measures in that one's units.
class CopySite : public EmbeddedControl {
 public:
  explicit CopySite(IUnknown* original) : EmbeddedControl(nullptr, true), mOriginal(original) {}

 private:
  bool IsRunMode() const override { return false; }

  bool Initialise(IUnknown* copy) override {
    const auto from = Query<IPersistStreamInit>(mOriginal.Get());
    const auto to = Query<IPersistStreamInit>(copy);
    ComPtr<IStream> stream;
    // Save leaves the stream at its end, so it must be rewound before Load can read it.
    return from && to && SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
           SUCCEEDED(from->Save(stream.Get(), FALSE)) &&
           SUCCEEDED(stream->Seek({}, STREAM_SEEK_SET, nullptr)) && SUCCEEDED(to->Load(stream.Get()));
  }

  STDMETHODIMP TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override {
    ComPtr<IOleClientSite> client;
    // Asks the original for its site at each call, so the copy follows the units of whatever
    // container holds the original then.
    if (const auto original = Query<IOleObject>(mOriginal.Get())) original->GetClientSite(&client);
    const auto site = Query<IOleControlSite>(client.Get());
    return site ? site->TransformCoords(himetric, container, flags) : E_NOTIMPL;
  }

  ComPtr<IUnknown> mOriginal;
};

// Null when there is none to be had.
ComPtr<IUnknown> NewOfSameClass(IUnknown* object) {
  CLSID clsid;
  ComPtr<IUnknown> created;
  if (const auto persist = Query<IPersistStreamInit>(object);
      persist && SUCCEEDED(persist->GetClassID(&clsid))) {
    // The result needs no check, for `created` stays null on failure.
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &created);
  }
  return created;
}

// In design mode the control reports nothing, so the value is read back. One that it has only rounded
// or tidied counts as taken.
bool Assign(const LateBound& object, const std::wstring& property, const Variant& value) {
  const auto before = object.Get(property.c_str());
  if (!before) return false;
  if (!object.Put(property.c_str(), value)) {
    object.Put(property.c_str(), *before);  // a setter may fail after it has stored the value
    return false;
  }
  const auto after = object.Get(property.c_str());
  // If 4 is replaced by 5.26 and 5.25 is read back, the value counts as taken; if 4 is read back,
  // it was refused. Putting the value that is already there succeeds too.
  return after && (after->Equals(value) || !after->Equals(*before));
}

LateBound AddTo(const LateBound& collection, const LateBound::Arguments& arguments) {
  return collection.GetChild(L"Add", arguments);
}

}  // namespace

Draft::Draft(const LateBound& control)
    : mSite(Make<CopySite>(control.Dispatch())), mCopy(NewOfSameClass(control.Dispatch()).Get()) {
  if (!mSite->Open(mCopy.Dispatch(), {})) throw Error(errTypeMismatch);
  // This first pair is what lets Follow and Apply reach the control through OriginalOf(mCopy).
  mTwins[mCopy.Dispatch()] = {mCopy, control};
}

LateBound Draft::Follow(const wchar_t* property) {
  const LateBound copy = mCopy.GetChild(property);
  Pair(copy, OriginalOf(mCopy).GetChild(property));
  return copy;
}

void Draft::Pair(const LateBound& copy, const LateBound& original) {
  // Ends the recursion where an object has no SubItems.
  if (!copy || !original) return;
  // The key is the dispatch pointer, so a lookup succeeds only if the copy hands out the same
  // pointer for the same object each time.
  mTwins[copy.Dispatch()] = {copy, original};
  // Matches members by index, so both collections must still have the same order here. An object
  // without a Count has no members to pair.
  for (int index = CountOf(original); index >= 1; --index)
    Pair(MemberAt(copy, index), MemberAt(original, index));
  Pair(copy.GetChild(L"SubItems"), original.GetChild(L"SubItems"));
}

LateBound Draft::OriginalOf(const LateBound& copy) const {
  const auto found = mTwins.find(copy.Dispatch());
  return found != mTwins.end() ? found->second.Original : LateBound();
}

bool Draft::Put(const LateBound& object, const std::wstring& property, const Variant& value) {
  if (!Assign(object, property, value)) return false;
  // The original is looked up when the edit is repeated, not now: a member added in this draft has
  // none until its Add has run on the control.
  mEdits.push_back({property + L" = " + value.AsText().value_or(L""),
                    [=, this] { return Assign(OriginalOf(object), property, value); }});
  return true;
}

LateBound Draft::Add(const LateBound& collection, const LateBound::Arguments& arguments,
                     const std::wstring& name) {
  const int countBefore = CountOf(collection);
  const LateBound first = AddTo(collection, arguments);
  if (!first) return first;
  // A strip of images adds several members.
  std::vector<LateBound> added;
  // If the first of three new members has index 4, this collects 4, 5 and 6.
  for (int offset = 0; offset < CountOf(collection) - countBefore; ++offset) {
    added.push_back(MemberAt(collection, IndexOf(first) + offset));
  }
  mEdits.push_back({L"Add " + name, [=, this] {
                      const LateBound original = OriginalOf(collection);
                      int index = IndexOf(AddTo(original, arguments));
                      // IndexOf gives 0 for an empty result, so 0 means that the control refused.
                      if (index == 0) return false;
                      // Counts from where the original put the member, which need not be its index
                      // in the copy. Later edits of these members depend on the pairs made here.
                      for (const LateBound& copy : added) Pair(copy, MemberAt(original, index++));
                      return true;
                    }});
  return first;
}

void Draft::Remove(const LateBound& collection, const LateBound& member) {
  collection.Call(L"Remove", {IndexOf(member)});
  mEdits.push_back({L"Remove", [=, this] {
                      const int index = IndexOf(OriginalOf(member));
                      // An original that has no index, as when its own Add was refused, leaves
                      // nothing to remove, and that counts as success.
                      return index == 0 || OriginalOf(collection).Call(L"Remove", {index});
                    }});
}

std::wstring Draft::Apply() {
  std::wstring refused;
  // The list is emptied before the first edit runs, so none is repeated twice. A refused edit does
  // not stop those after it.
  for (const Edit& edit : std::exchange(mEdits, {})) {
    if (!edit.Repeat()) refused += edit.Description + L'\n';
  }
  // Not every setter repaints, and a design-time paint is what tells the container to save.
  OriginalOf(mCopy).Call(DISPID_REFRESH);
  return refused;
}

}  // namespace vexo::support

// The edits that wait for Apply. Each is tried at once on a copy of the control, which the page shows,
// and repeated later on the control itself: what was not edited is never written.
#pragma once

#include "framework/EmbeddedControl.h"

namespace vexo::support {

// The objects that go in and out are those of the copy.
class Draft : Pinned {
 public:
  // Throws when the control cannot be copied.
  explicit Draft(const LateBound& control);
  ~Draft() { mSite->Close(); }

  const LateBound& Copy() const { return mCopy; }
  // Makes an object of the control editable, with its members and their sub-items. Before any edit.
  LateBound Follow(const wchar_t* property);

  // False when the value is refused.
  bool Put(const LateBound& object, const std::wstring& property, const Variant& value);
  // Empty when the collection refuses. `name` stands for the new member in messages.
  LateBound Add(const LateBound& collection, const LateBound::Arguments& arguments, const std::wstring& name);
  void Remove(const LateBound& collection, const LateBound& member);

  bool HasEdits() const { return !mEdits.empty(); }
  // Gives a line for each edit that the control refused. The draft is spent afterwards.
  std::wstring Apply();

 private:
  struct Edit {
    std::wstring Description;
    std::function<bool()> Repeat;
  };

  // Known by identity, not by position, for another page may reorder the originals meanwhile.
  struct Twins {
    LateBound Copy;
    LateBound Original;
  };

  void Pair(const LateBound& copy, const LateBound& original);
  LateBound OriginalOf(const LateBound& copy) const;

  ComPtr<EmbeddedControl> mSite;
  LateBound mCopy;
  std::unordered_map<IDispatch*, Twins> mTwins;
  std::vector<Edit> mEdits;
};

inline int CountOf(const LateBound& collection) { return collection.GetInt(L"Count").value_or(0); }
inline int IndexOf(const LateBound& member) { return member.GetInt(L"Index").value_or(0); }
inline LateBound MemberAt(const LateBound& collection, int index) {
  return collection.GetChild(DISPID_VALUE, {index});
}

}  // namespace vexo::support

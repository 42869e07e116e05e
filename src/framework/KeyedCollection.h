// An ordered collection of COM objects, counted from 1, whose optional keys are compared without regard
// to case. Appending, and finding an element or its position, do not walk the collection.
#pragma once

#include "framework/Error.h"
#include "framework/KeyTable.h"
#include "framework/Variant.h"

namespace vexo {

// The base of an element. It is in at most one collection, and keeps its key when it leaves.
class KeyedElement {
 public:
  const std::wstring& Key() const { return mKey; }

 protected:
  bool IsInCollection() const { return mPosition != 0; }
  // Only while in no collection.
  void StoreKey(std::wstring key) { mKey = std::move(key); }

 private:
  template <class T>
  friend class KeyedCollection;

  std::wstring mKey;
  mutable int mPosition = 0;  // where it was last seen; 0 while in no collection
};

// The position that a text stands for when it is the decimal form of a number, rounded to even:
// "3", "-1" and "1.5" are positions; "03", "+3", " 3", "3x", "2.", "1.50" and "1e2" are keys.
std::optional<int> PositionInText(std::wstring_view text);
// The position that a number above 0 and below count + 1 rounds to; 0 when there is no such position.
int PositionOfNumber(const Variant& number, int count);

template <class T>
class KeyedCollection : Pinned {
 public:
  ~KeyedCollection() { TakeAll(); }

  int Count() const { return static_cast<int>(mElements.size()); }
  auto begin() const { return mElements.cbegin(); }
  auto end() const { return mElements.cend(); }

  // Each is null when there is no such element.
  T* At(int position) const {
    return position >= 1 && position <= Count() ? mElements[position - 1] : nullptr;
  }
  T* Find(std::wstring_view key) const { return mKeys.Find(key); }
  T* FindByKeyOrPosition(std::wstring_view text) const {
    const std::optional<int> position = PositionInText(text);
    return position ? At(*position) : Find(text);
  }

  // 0 for an element that is not here.
  int PositionOf(const T& element) const {
    while (element.mPosition != 0 && At(element.mPosition) != &element) {
      if (mNumbered == Count()) return 0;
      T* next = mElements[mNumbered++];
      next->mPosition = mNumbered;
    }
    return element.mPosition;
  }

  // Appends when the position is outside 1 to Count, and answers the position. Throws errDuplicateKey.
  int Insert(int position, T& element, std::wstring key) {
    if (Find(key)) throw Error(errDuplicateKey);
    if (!At(position)) position = Count() + 1;
    mElements.insert(mElements.begin() + (position - 1), &element);
    element.AddRef();
    element.mPosition = position;
    ChangedFrom(position);
    Enter(element, std::move(key));
    return position;
  }

  // Throws errDuplicateKey, also for the element's own key.
  void ChangeKey(T& element, std::wstring key) {
    if (Find(key)) throw Error(errDuplicateKey);
    Leave(element);
    Enter(element, std::move(key));
  }

  // These take positions from 1 to Count.
  void Move(int from, int to) {
    T* element = At(from);
    mElements.erase(mElements.begin() + (from - 1));
    mElements.insert(mElements.begin() + (to - 1), element);
    element->mPosition = to;
    ChangedFrom(std::min(from, to));
  }
  // For `rearrange` to put the elements from `first` to `last` in another order.
  template <class Rearrange>
  void Reorder(int first, int last, Rearrange&& rearrange) {
    ChangedFrom(first);
    rearrange(std::span<T*>(mElements).subspan(first - 1, last - first + 1));
  }

  // What is taken out goes to the caller, for releasing it may run a host's code.
  ComPtr<T> Take(int position) {
    ComPtr<T> element = Adopt(At(position));
    Leave(*element.Get());
    mElements.erase(mElements.begin() + (position - 1));
    ChangedFrom(position);
    return element;
  }
  std::vector<ComPtr<T>> TakeAll() {
    return TakeAll([](T&) {});
  }
  // `leave` sees each element as it is taken: among many elements, a second walk would have to read
  // them all from memory again.
  template <class Leave>
  std::vector<ComPtr<T>> TakeAll(Leave&& leave) {
    std::vector<ComPtr<T>> taken;
    taken.reserve(mElements.size());
    for (T* element : std::exchange(mElements, {})) {
      taken.push_back(Adopt(element));
      leave(*element);
    }
    mKeys.Clear();
    ChangedFrom(1);
    return taken;
  }

 private:
  static ComPtr<T> Adopt(T* element) {
    element->mPosition = 0;
    ComPtr<T> counted;
    *counted.GetAddressOf() = element;
    return counted;
  }

  void Enter(T& element, std::wstring key) {
    element.mKey = std::move(key);
    if (!element.mKey.empty()) mKeys.Add(element);
  }
  void Leave(const T& element) {
    if (!element.mKey.empty()) mKeys.Remove(element);
  }

  void ChangedFrom(int position) { mNumbered = std::min(mNumbered, position - 1); }

  std::vector<T*> mElements;  // counted; plain pointers, so that making room is one block move
  KeyTable<T> mKeys;
  mutable int mNumbered = 0;  // this many elements at the front know their position
};

}  // namespace vexo

// The list of properties on a page, and the box below it in which the selected one is edited.
#pragma once

#include "support/Notification.h"
#include "support/Property.h"

namespace vexo::support {

class PropertyEditor : Pinned {
 public:
  class Owner {
   public:
    // The user has begun to change a value.
    virtual void RaiseChanged() = 0;
    virtual void Assign(const Property& property, const std::wstring& text) = 0;

   protected:
    ~Owner() = default;
  };

  PropertyEditor(HWND dialog, Owner& owner);
  ~PropertyEditor();

  // The selection stays on the property of the same name. What was typed is dropped.
  void Show(std::vector<Property> properties);
  // Hands the owner what was typed or chosen, if anything was.
  void Commit();
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM, LPARAM, UINT_PTR, DWORD_PTR editor);

  const Property* At(size_t row) const { return row < mProperties.size() ? &mProperties[row] : nullptr; }
  void ShowValues();
  void Select(int row);
  void Touch();
  void OnValueBox(int notification);
  std::optional<LRESULT> OnList(Notification notification);
  LRESULT DrawSwatch(const NMCUSTOMDRAW& draw) const;
  void PickColor();

  Owner& mOwner;
  HWND mDialog;
  HWND mList;
  HWND mValueBox;
  std::vector<Property> mProperties;
  int mRow = 0;
  bool mTouched = false;
  std::array<COLORREF, 16> mCustomColors{};
};

}  // namespace vexo::support

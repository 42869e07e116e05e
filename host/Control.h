// A control on a form, ActiveX or native. Late-bound it is its own extender, which measures in the
// form's units; the members here measure in pixels.
#pragma once

#include "framework/Geometry.h"
#include "host/Object.h"
#include "host/ScriptObject.h"

namespace vexo::host {

class Form;

enum class Align { None, Top, Bottom };

class Control : public ScriptObject {
 public:
  const std::wstring& Name() const { return mName; }
  Object Extender() { return Object(Identity()); }
  // Null for a control without a window.
  virtual HWND Handle() const = 0;

  Rect Position() const { return mPosition; }
  void Move(const Rect& position);
  // From the control's own pixels.
  Point ToScreen(Point point) const;
  Align Alignment() const { return mAlignment; }
  void SetAlignment(Align alignment);

  bool Visible() const { return mVisible; }
  void SetVisible(bool visible);
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  bool CanFocus() const;
  void Focus();
  bool IsTabStop() const { return mTabStop && CanFocus(); }
  void SetTabStop(bool tabStop) { mTabStop = tabStop; }

  // Closes the control and takes it off its form.
  void Remove();

 protected:
  // A name such as "Text1(2)" makes a member of a control array.
  Control(Form& form, std::wstring_view name, const Rect& position);

  // Null once the control is removed.
  ComPtr<Form> Parent() const;
  std::wstring DisplayName() const;

  virtual void Place(const Rect& position) = 0;
  virtual void Show(bool visible) = 0;
  virtual void Close() = 0;

 private:
  void AddIdentityMembers();
  void AddPositionMembers();
  std::array<float, 4> PlaceInUnits() const;
  void MoveInUnits(size_t first, const Arguments& values);

  WeakLink<Form> mForm;
  std::wstring mName;
  std::optional<int> mIndex;
  float mUnitsPerPixel;
  Rect mPosition;
  Align mAlignment = Align::None;
  bool mVisible = true;
  bool mTabStop = true;
};

}  // namespace vexo::host

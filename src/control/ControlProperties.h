// The control's public properties: the range check and the effects of each. Reading one that needs no
// conversion is reading the Appearance. A value that is out of range goes to RaiseError, which may throw.
#pragma once

#include "framework/EventSink.h"
#include "input/Control.h"
#include "render/Appearance.h"

namespace vexo {

class ControlProperties : Pinned {
 public:
  // Gives the appearance its font object.
  ControlProperties(Control& control, Appearance& appearance);

  // The properties of a new control.
  void SetDefaults();

  bool EventOnError() const { return mEventOnError; }
  void SetEventOnError(bool asEvent) { mEventOnError = asEvent; }
  void RaiseError(int number, std::wstring_view text1 = {}, std::wstring_view text2 = {});

  void SetBackColor(OleColor color);
  void SetBorderColor(OleColor color);
  void SetForeColor(OleColor color);
  void SetBackStyle(int style);
  void SetBorderStyle(int style);
  void SetEdgeStyle(int edges);
  void SetCaption(std::wstring caption);
  void SetCaptionAlignment(int alignment);
  void SetCaptionStyle(int style);
  void SetOrientation(int orientation);
  void SetScrollBarStyle(int style);
  void SetPlusMinusStyle(int style);
  void SetShowTreeLines(bool show);
  void SetShowFocusRect(bool show);
  void SetEnabled(bool enabled);
  void SetSorted(bool sorted);
  void SetRedraw(bool redraw);
  void SetTabPos(Variant position);

  // In the container's units. SetSpace answers the value in pixels.
  int IndentSize() const;
  void SetIndentSize(int size);
  int Space(int pixels) const;
  int SetSpace(int& pixels, int space);

  void SetFontSource(int source);
  // Copies the name, size and styles of a font of the host's.
  void SetFont(IUnknown* font);
  // Copies every attribute, the weight and character set too.
  void AdoptFont(IFont& font);

  // For whoever changed the Caption in the Appearance itself.
  void UpdateAccessKeys();

  bool ItemIsVisible(const Variant& keyOrIndex) const;

 private:
  // Each stores a new value and answers whether there was one.
  template <class T>
  static bool Change(T& field, T value);
  bool ChangeWithin(int& field, int value, int lowest, int highest);

  void MyFont_FontChanged();

  Control& mControl;
  Appearance& mAppearance;
  PropertyWatcher mFontWatcher;
  bool mEventOnError = false;
};

}  // namespace vexo

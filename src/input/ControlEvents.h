// The events that the control raises to its host. A handler may change anything, and never throws.
#pragma once

#include "framework/ControlSite.h"
#include "input/InputLine.h"
#include "items/VexoItem.h"

namespace vexo {

// The ids of the events that are not stock events.
enum EventId : DISPID {
  evBrowse = 1,
  evChange,
  evDropDown,
  evMouseOver,
  evMouseOut,
  evBeforeCollapse,
  evBeforeExpand,
  evBeforeDropDown,
  evCollapse,
  evExpand,
  evScroll,
  evPaint,
  evBeforeContextMenu,
  evBeforeEdit,
  evAfterEdit,
  evCustomDropDown,
  evAfterDropDown,
};

// What the host may decide in BeforeEdit.
struct EditOptions {
  LONG SelStart = 0;
  LONG SelLength = 0;
  LONG MaxLength = 0;
  bool Locked = false;
};

// In the container's units.
struct MouseEvent {
  short Button;
  short Shift;
  float X;
  float Y;
};

enum class Verdict { Proceed, Cancel };

class ControlEvents {
 public:
  explicit ControlEvents(ControlSite& site) : mSite(site) {}

  void Click(VexoItem& item) { RaiseFor(DISPID_CLICK, &item); }
  void DblClick() { Raise(DISPID_DBLCLICK); }
  void Change(VexoItem& item, std::wstring_view propertyName);
  void Browse(VexoItem& item) { RaiseFor(evBrowse, &item); }

  void MouseOver(VexoItem& item) { RaiseFor(evMouseOver, &item); }
  void MouseOut() { Raise(evMouseOut); }
  void MouseDown(const MouseEvent& mouse) { RaiseMouse(DISPID_MOUSEDOWN, mouse); }
  void MouseMove(const MouseEvent& mouse) { RaiseMouse(DISPID_MOUSEMOVE, mouse); }
  void MouseUp(const MouseEvent& mouse) { RaiseMouse(DISPID_MOUSEUP, mouse); }

  // Each answers the key as the host left it.
  short KeyDown(short keyCode, short shift) { return RaiseKey(DISPID_KEYDOWN, keyCode, shift); }
  short KeyUp(short keyCode, short shift) { return RaiseKey(DISPID_KEYUP, keyCode, shift); }
  short KeyPress(short keyAscii);

  Verdict BeforeCollapse(VexoItem& item) { return Ask(evBeforeCollapse, &item); }
  void Collapse(VexoItem& item) { RaiseFor(evCollapse, &item); }
  Verdict BeforeExpand(VexoItem& item) { return Ask(evBeforeExpand, &item); }
  void Expand(VexoItem& item) { RaiseFor(evExpand, &item); }

  Verdict BeforeDropDown(VexoItem& item) { return Ask(evBeforeDropDown, &item); }
  void DropDown(VexoItem& item) { RaiseFor(evDropDown, &item); }
  // The host's own drop-down window, if it gave one.
  LateBound CustomDropDown(VexoItem& item);
  void AfterDropDown(VexoItem& item) { RaiseFor(evAfterDropDown, &item); }

  EditOptions BeforeEdit(VexoItem& item);
  Verdict AfterEdit(VexoItem& item) { return Ask(evAfterEdit, &item); }
  Verdict BeforeContextMenu(VexoItem* item, float x, float y);

  void Scroll() { Raise(evScroll); }
  // While the result lives, what is raised comes before its input acts, and keys for the controls wait.
  [[nodiscard]] std::unique_ptr<modAPI::InputLine::BeforeAction> BeforeAction() const;
  void Paint() { Raise(evPaint); }
  void Error(int number, std::wstring_view source, std::wstring_view description);

 private:
  using Arguments = std::vector<VARIANT>;

  void Raise(DISPID event, const Arguments& arguments = {}) { mSite.RaiseEvent(event, arguments); }
  void RaiseFor(DISPID event, VexoItem* item, Arguments others = {});
  void RaiseMouse(DISPID event, const MouseEvent& mouse);
  short RaiseKey(DISPID event, short keyCode, short shift);
  Verdict Ask(DISPID event, VexoItem* item, Arguments others = {});

  ControlSite& mSite;
};

}  // namespace vexo

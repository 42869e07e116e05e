// The standard tool tips of items. Every paint tells where they are, so that they follow the page.
#pragma once

#include "framework/Geometry.h"
#include "framework/Handles.h"
#include "input/Control.h"

namespace vexo {

class ToolTips : Pinned {
 public:
  explicit ToolTips(Control& control) : mControl(control) {}

  // Tools that were not set between the two are removed. `area` is in the pixels of the control.
  void BeginToolUpdate();
  void SetItemTool(int index, const Rect& area);
  void EndToolUpdate();

  // A mouse message of the container window. None reaches the tips while the control's own menu or
  // list is open, so that no tip comes up over it.
  void RelayMouse(UINT message, Point position) const;
  // The pointer has left: takes down a tip that is showing.
  void ResetTips();
  // A menu or list of the control opens or closes: takes down a tip that is showing or on its way.
  void Withdraw() const;
  // For WM_NOTIFY and WM_NOTIFYFORMAT to the container window. Nothing when it is to be passed on.
  std::optional<LRESULT> HandleNotification(UINT message, WPARAM wParam, LPARAM lParam);
  void Destroy();

 private:
  void CreateToolTip();
  void Send(UINT message, int index, const Rect& area = {}) const;
  void Relay(UINT message, Point position) const;
  void SupplyText(NMTTDISPINFOW& request, int index);

  Control& mControl;
  UniqueWindow mToolTip;
  // The tools by item index, with their rectangles in the container window.
  std::unordered_map<int, Rect> mTools;
  std::unordered_map<int, Rect> mStaleTools;
  // The tool-tip window reads the text after its request has been answered.
  std::wstring mText;
};

}  // namespace vexo

// Keeps status panels current: the lock keys, the description of the hot item, the date and the time.
#pragma once

#include <bitset>

#include "framework/Timer.h"
#include "items/VexoItems.h"

namespace vexo {

// What the description panels of all controls of the thread show.
std::wstring& StatusDescription();

// The present date or time, in the form that the panel's Value gives.
std::wstring ClockCaption(const VexoItem& panel);

class StatusPanels : Pinned {
 public:
  StatusPanels(ItemOwner& owner, VexoItems& items);

  bool HasPanel(PanelKind kind) const { return mHasPanel[kind]; }
  void SetPanelFlag(PanelKind kind, bool present);
  void UpdateStatusPanels(PanelKind kind);

  // Runs the clock while there is a panel for it and the control is not closed.
  void UpdateClock();
  // The place holders of the size grip take room only while it is drawn.
  void ShowSizeGripPlaceHolders(bool shown);

 private:
  std::vector<ComPtr<VexoItem>> PanelsOf(PanelKind kind) const;
  void DateTime_Time();

  ItemOwner& mOwner;
  VexoItems& mItems;
  std::bitset<pkSizeGrip + 1> mHasPanel;
  cTimer mDateTime;
  int mLastClockTime = -1;
  int mLastClockDate = -1;
};

}  // namespace vexo

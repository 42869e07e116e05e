/*
 * Turns the presence of panel kinds into work: SetPanelFlag records a kind and starts or stops the
 * timer, and the timer passes a changed time or date to UpdateStatusPanels, which writes new
 * captions. Kinds without a panel are skipped by their flag, which spares the walk through the
 * items.
 */
#include "render/StatusPanels.h"

#include "framework/Handles.h"

namespace vexo {
namespace {

constexpr int kClockInterval = 300;

struct SharedDescription {
  std::wstring Text;
};

SYSTEMTIME Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return now;
}

}  // namespace

std::wstring& StatusDescription() { return PerThread<SharedDescription>().Text; }

std::wstring ClockCaption(const VexoItem& panel) {
  SYSTEMTIME now = Now();
  Variant moment;
  moment.vt = VT_DATE;
  SystemTimeToVariantTime(&now, &moment.date);

  BSTR text = nullptr;
  // VarFormat takes a writable string, hence the local copy that is not const.
  if (std::wstring pattern = panel.Value(); !pattern.empty()) {
    constexpr int kSunday = 1, kWeekOfFirstJanuary = 1;
    VarFormat(&moment, pattern.data(), kSunday, kWeekOfFirstJanuary, 0, &text);
  } else {
    VarBstrFromDate(moment.date, LOCALE_USER_DEFAULT,
                    panel.ItemType() == PanelDate ? VAR_DATEVALUEONLY : VAR_TIMEVALUEONLY, &text);
  }
  return std::wstring(TextOf(UniqueBstr(text).get()));
}

StatusPanels::StatusPanels(ItemOwner& owner, VexoItems& items)
    : mOwner(owner), mItems(items), mDateTime([this] { DateTime_Time(); }) {
  mDateTime.SetInterval(kClockInterval);
}

void StatusPanels::SetPanelFlag(PanelKind kind, bool present) {
  mHasPanel[kind] = present;
  UpdateClock();
}

void StatusPanels::UpdateStatusPanels(PanelKind kind) {
  if (!HasPanel(kind)) return;
  // Kinds other than date and time get a repaint here, not a new caption.
  if (kind != pkDate && kind != pkTime) return mOwner.Refresh();
  if (kind == pkTime && mOwner.IsDesignMode()) return;
  for (const ComPtr<VexoItem>& panel : PanelsOf(kind)) panel->SetCaption(ClockCaption(*panel.Get()));
}

void StatusPanels::UpdateClock() {
  if (!(HasPanel(pkDate) || HasPanel(pkTime)) || mOwner.Site().IsClosed()) return mDateTime.StopTimer();
  if (mDateTime.IsRunning()) return;
  // No time or date gives -1, so the first tick after a start updates both.
  mLastClockTime = mLastClockDate = -1;
  mDateTime.StartTimer();
}

void StatusPanels::ShowSizeGripPlaceHolders(bool shown) {
  if (!HasPanel(pkSizeGrip)) return;
  for (const ComPtr<VexoItem>& panel : PanelsOf(pkSizeGrip)) panel->SetVisibility(shown ? viVisible : viHide);
}

std::vector<ComPtr<VexoItem>> StatusPanels::PanelsOf(PanelKind kind) const {
  std::vector<ComPtr<VexoItem>> panels;
  for (int index = 1; index <= mItems.Count(); ++index) {
    if (mItems.At(index)->Traits().Panel == kind) panels.push_back(mItems.At(index));
  }
  return panels;
}

void StatusPanels::DateTime_Time() {
  // Holds the owner through the tick, in case an update makes others release it.
  const ComPtr<ItemOwner> held = &mOwner;
  const SYSTEMTIME now = Now();
  // 13:05:09 gives (13 * 60 + 5) * 60 + 9 = 47109.
  const int time = (now.wHour * 60 + now.wMinute) * 60 + now.wSecond;
  // Not a count of days: it only has to differ from one date to the next.
  const int date = (now.wYear * 12 + now.wMonth) * 31 + now.wDay;
  if (std::exchange(mLastClockTime, time) != time) UpdateStatusPanels(pkTime);
  if (std::exchange(mLastClockDate, date) != date) UpdateStatusPanels(pkDate);
}

}  // namespace vexo

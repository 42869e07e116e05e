#include "input/HostedControls.h"

#include "framework/Error.h"
#include "framework/WindowHelpers.h"
#include "input/Editor.h"
#include "input/Focus.h"
#include "input/Selection.h"
#include "input/Slots.h"
#include "items/VexoItems.h"
#include "render/Layout.h"

namespace vexo {
namespace {

// A length in the container's units, which it takes as a whole 16-bit number.
struct Length {
  int Units;
  float UnitsPerPixel;

  bool Fits() const { return std::in_range<short>(Units); }
  // A container rounds to pixels, and would be asked again at every paint for what it cannot do.
  bool DiffersFrom(std::optional<double> present) const {
    return !present || std::abs(*present - Units) > std::abs(UnitsPerPixel) / 2;
  }
};

void MoveControl(const LateBound& control, const Rect& position, const ControlSite& site) {
  const auto lengthOf = [&](auto convert, int pixels) {
    return Length{RoundToEven((site.*convert)(pixels, smPixels, smContainerSize)),
                  (site.*convert)(1, smPixels, smContainerSize)};
  };
  const Length x = lengthOf(&ControlSite::ConvertScaleX, position.left);
  const Length y = lengthOf(&ControlSite::ConvertScaleY, position.top);
  if (x.Fits() && y.Fits() &&
      (x.DiffersFrom(control.GetNumber(L"Left")) || y.DiffersFrom(control.GetNumber(L"Top")))) {
    control.Call(L"Move", {x.Units, y.Units});
  }
  const auto resize = [&](const wchar_t* property, Length length) {
    if (length.Fits() && length.DiffersFrom(control.GetNumber(property))) control.Put(property, length.Units);
  };
  resize(L"Width", lengthOf(&ControlSite::ConvertScaleX, position.Width()));
  resize(L"Height", lengthOf(&ControlSite::ConvertScaleY, position.Height()));
}

// A control that keeps a least size is pushed out of sight.
void ParkControl(const LateBound& control) {
  control.Put(L"Visible", false);
  control.Put(L"Width", 0);
  control.Put(L"Height", 0);
  control.Call(L"Move",
               {-control.GetNumber(L"Width").value_or(0), -control.GetNumber(L"Height").value_or(0)});
}

// Does nothing unless `window` is a sibling somewhere below `other`.
void RaiseAbove(HWND window, HWND other) {
  HWND below = GetWindow(other, GW_HWNDNEXT);
  while (below && below != window) below = GetWindow(below, GW_HWNDNEXT);
  if (!below) return;
  const HWND above = GetWindow(other, GW_HWNDPREV);
  SetWindowPos(window, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
}

LRESULT CALLBACK FocusHookProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_SETFOCUS) {
    Quietly([] {
      if (const auto control = modAPI::GetFocusControl())
        modAPI::SetTimerSlot(*control.Get(), tsFollowFocus, 1);
    });
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

HostedControls::Entry* HostedControls::EntryOf(const ControlName& name) {
  const auto found = std::ranges::find(mEntries, name, &Entry::Name);
  return found == mEntries.end() ? nullptr : &*found;
}

int HostedControls::HostIndexOf(const ControlName& name) const {
  for (int index = 1; const VexoItem* item = mControl.items.At(index); ++index) {
    if (item->Traits().HoldsObject && ControlName::Parse(item->Value()) == name) return index;
  }
  return 0;
}

// The host may change the list under the walk.
void HostedControls::ForEachControl(const std::function<void(const Entry&, const LateBound&)>& action) {
  if (mEntries.empty()) return;
  ContainerControls controls(mControl.site);
  for (const Entry& listed : std::vector(mEntries)) {
    const LateBound control = controls.Find(listed.Name);
    if (const Entry* entry = EntryOf(listed.Name); entry && control) action(Entry(*entry), control);
  }
}

bool HostedControls::AddHostedControl(std::wstring_view name) {
  const ControlName parsed = ControlName::Parse(name);
  if (name.empty() || !ContainerControls(mControl.site).Find(parsed)) return false;
  if (!EntryOf(parsed)) mEntries.push_back({parsed});
  ++EntryOf(parsed)->Claims;
  return true;
}

void HostedControls::RemoveHostedControl(std::wstring_view name) {
  if (Entry* entry = EntryOf(ControlName::Parse(name))) --entry->Claims;
  std::erase_if(mEntries, [](const Entry& entry) { return entry.Claims == 0; });
}

void HostedControls::HideHostedControl(std::wstring_view name) {
  const ControlName parsed = ControlName::Parse(name);
  if (const LateBound control = ContainerControls(mControl.site).Find(parsed)) Hide(parsed, control);
}

void HostedControls::FocusHostedControl(std::wstring_view name) {
  const ControlName parsed = ControlName::Parse(name);
  const Entry* entry = EntryOf(parsed);
  mFocusPending = entry && entry->Parked && mControl.focus.HasFocusWithin() ? parsed : ControlName{};
  ContainerControls(mControl.site).Find(parsed).Call(L"SetFocus");
}

void HostedControls::EnableAll(bool enabled) {
  ForEachControl([&](const Entry&, const LateBound& control) { control.Put(L"Enabled", enabled); });
}

void HostedControls::HidePlaced() {
  ForEachControl([&](const Entry& entry, const LateBound& control) {
    if (entry.Place) Hide(entry.Name, control);
  });
  mFocusHook.reset();
}

void HostedControls::BeginPaint() {
  for (Entry& entry : mEntries) entry.Place.reset();
}

void HostedControls::PlaceHostedControl(VexoItem& item, const Rect& box) {
  const Rect area = box.Intersect(mControl.layout.ItemArea());
  Entry* entry = EntryOf(ControlName::Parse(item.Value()));
  if (entry && !area.IsEmpty()) entry->Place = area;
}

void HostedControls::EndPaint() {
  ForEachControl([&](const Entry& entry, const LateBound& control) {
    if (entry.Place) {
      Show(entry, control);
    } else if (!entry.Parked || control.GetBool(L"Visible").value_or(false)) {
      Hide(entry.Name, control);
    }
  });
  mFocusPending = {};
  WatchFocus();
}

void HostedControls::Show(const Entry& entry, const LateBound& control) {
  const Rect position = modAPI::WithinWindowReach(entry.Place->Offset(mControl.site.OriginInContainer()));
  MoveControl(control, position, mControl.site);
  if (!control.GetBool(L"Visible").value_or(true)) control.Put(L"Visible", true);
  const auto window = reinterpret_cast<HWND>(control.GetInt(L"hWnd").value_or(0));
  if (window) RaiseAbove(window, mControl.site.ContainerWindow());
  if (Entry* listed = EntryOf(entry.Name)) {
    listed->Window = window;
    listed->Parked = false;
  }
  if (mFocusPending == entry.Name && HostIndexOf(entry.Name) == mControl.selection.GetSelectedIndex()) {
    control.Call(L"SetFocus");
  }
}

void HostedControls::Hide(const ControlName& name, const LateBound& control) {
  if (Entry* entry = EntryOf(name)) *entry = {.Name = name, .Claims = entry->Claims, .Parked = true};
  ParkControl(control);
}

// The messages that tell of a sibling's focus go to the container's own window, which is not the one
// that we listen on when the control has a child window.
void HostedControls::WatchFocus() {
  const bool placed =
      std::ranges::any_of(mEntries, [](const Entry& entry) { return entry.Place.has_value(); });
  if (!placed || !mControl.GetContainerHwnd() || mControl.IsDesignMode()) {
    mFocusHook.reset();
  } else if (!mFocusHook) {
    mFocusHook.reset(SetWindowsHookExW(WH_CBT, FocusHookProc, nullptr, GetCurrentThreadId()));
  }
}

bool HostedControls::IsOwnWindow(HWND window) const {
  return window == mControl.GetContainerHwnd() || window == mControl.editor.GetEditHwnd() ||
         std::ranges::any_of(mEntries,
                             [&](const Entry& entry) { return entry.Place && entry.Window == window; });
}

int HostedControls::LastActiveIndex() const {
  const bool hosted = std::ranges::find(mEntries, mLastActiveControl, &Entry::Name) != mEntries.end();
  return hosted ? HostIndexOf(mLastActiveControl) : 0;
}

void HostedControls::TrackActiveControl() {
  const ControlName active = ControlName::Of(mControl.site.Parent().GetChild(L"ActiveControl"));
  if (FollowHostedFocus(active)) return;
  if (!active.Name.empty() && !ControlName::Parse(mControl.site.GetDisplayName()).Matches(active)) {
    mControl.focus.NoteFocusElsewhere();
    // The hosted control stays on record, so that tabbing back in goes on from it.
    if (EntryOf(mLastActiveControl)) return mControl.selection.SelectIndex(-1);
  }
  mLastActiveControl = active;
}

bool HostedControls::FollowHostedFocus(const ControlName& active) {
  const auto entry = std::ranges::find_if(mEntries, [&](const Entry& e) { return e.Name.Matches(active); });
  if (entry == mEntries.end()) return false;
  const int index = HostIndexOf(entry->Name);
  if (index == 0) {
    mEntries.erase(entry);
    return false;
  }
  const bool arrived = mLastActiveControl != entry->Name || !mControl.focus.HostedHasFocus();
  mLastActiveControl = entry->Name;
  mControl.focus.NoteHostedFocus();
  mControl.layout.Refresh();
  if (arrived) {
    mControl.selection.SelectIndex(index);
    mControl.selection.SetCaretIndex(mControl.selection.GetSelectedIndex());
  }
  return true;
}

}  // namespace vexo

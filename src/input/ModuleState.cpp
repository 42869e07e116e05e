/*
 * Keeps, for each thread, the shared settings and the container windows with the controls attached
 * to them. Registering and unregistering a control change that list and mirror it in properties of
 * the desktop window, numbered from 1 for each container. The functions that list windows or
 * controls return copies, so a caller can go through them while controls attach and detach.
 * InitModule has to run on a thread before the message numbers in Module() mean anything there.
 */
#include "input/ModuleState.h"

#include "framework/Handles.h"
#include "framework/WindowHelpers.h"
#include "render/StatusPanels.h"

namespace vexo::modAPI {
namespace {

constexpr wchar_t kOptionsKey[] = L"SOFTWARE\\Tarnel\\VexoUI for ActiveX";

struct Container {
  HWND Window;
  // Weak links: the list does not keep controls alive. Dead ones are skipped by the lookups and
  // removed when a control of the same window unregisters.
  std::vector<WeakLink<Control>> Controls = {};
};

struct ThreadRecord {
  bool Initialised = false;
  ModuleState State;
  std::vector<Container> Containers;
};

ThreadRecord& Record() { return PerThread<ThreadRecord>(); }

auto FindContainer(HWND window) { return std::ranges::find(Record().Containers, window, &Container::Window); }

std::vector<ComPtr<Control>> ControlsWhere(const std::function<bool(HWND)>& wanted) {
  std::vector<ComPtr<Control>> controls;
  for (const Container& container : Record().Containers) {
    if (!wanted(container.Window)) continue;
    for (const WeakLink<Control>& link : container.Controls) {
      if (link.Get()) controls.push_back(link.Lock());
    }
  }
  return controls;
}

std::wstring RegReadString(HKEY root, const wchar_t* subKey, const wchar_t* name, const wchar_t* fallback) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(root, subKey, 0, KEY_READ, &opened) != ERROR_SUCCESS) return fallback;
  const UniqueKey key(opened);
  wchar_t text[1024] = {};
  // One character less than the zeroed buffer holds, so the text is terminated even if the stored
  // value is not. Of 1024 characters at most 1023 are read; a longer value fails with
  // ERROR_MORE_DATA and gives the fallback.
  DWORD size = sizeof text - sizeof(wchar_t);
  const LSTATUS status =
      RegQueryValueExW(opened, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
  // An empty value counts as a missing one.
  return status == ERROR_SUCCESS && text[0] ? text : fallback;
}

std::wstring PropName(const std::wstring& key) {
  // The instance handle in the name, as in VexoUI.4194304.C1312, keeps modules loaded at different
  // addresses apart.
  return L"VexoUI." + std::to_wstring(reinterpret_cast<intptr_t>(ModuleInstance())) + L"." + key;
}

uintptr_t AddressOf(Control& control, REFIID iid) {
  ComPtr<IUnknown> face;
  // A failed query leaves the pointer null and the result 0. The reference ends on return, so the
  // result is a number to compare or publish, not an owned pointer.
  control.Whole().QueryInterface(iid, &face);
  return reinterpret_cast<uintptr_t>(face.Get());
}

// Tells the controls of a window from `first` on, and that there is none after them.
void Publish(const Container& container, size_t first) {
  const std::wstring window = WindowKey(container.Window);
  const size_t count = container.Controls.size();
  for (size_t i = first; i < count; ++i) {
    Control* control = container.Controls[i].Get();
    // Entries count from 1, and a control that is gone is published as 0.
    SetGlobalProp(window + L"#" + std::to_wstring(i + 1),
                  control ? AddressOf(*control, __uuidof(_VexoUI)) : 0);
  }
  // Marks the end of the list. When one of three controls goes, #1 and #2 are written again, #3 is
  // removed here, and the count becomes 2.
  RemoveGlobalProp(window + L"#" + std::to_wstring(count + 1));
  if (count == 0) return RemoveGlobalProp(L"C" + window);
  SetGlobalProp(L"C" + window, count);
}

}  // namespace

void InitModule() {
  // Per thread, so a second control on the same thread skips the setup.
  if (std::exchange(Record().Initialised, true)) return;
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);

  ModuleState& state = Module();
  state.MsgDoKeyPressed = RegisterWindowMessageW(L"WM_KYT_DO_KEYPRESSED");
  state.MsgDoMouseWheel = RegisterWindowMessageW(L"WM_KYT_DO_MOUSEWHEEL");
  state.MsgHideCombo = RegisterWindowMessageW(L"WM_KYT_HIDE_COMBO");
  state.MsgVexoItem = RegisterWindowMessageW(L"WM_KYT_VEXOITEM");
  state.MsgVexoUI = RegisterWindowMessageW(L"WM_KYT_VEXOUI");
  ReadWheelScrollLines();
  state.WysiwygEnabled = RegReadString(HKEY_LOCAL_MACHINE, kOptionsKey, L"VexoWYSIWYG", L"1") != L"0";
  state.PenMode = RegReadString(HKEY_LOCAL_MACHINE, kOptionsKey, L"Pen", L"") == L"1";
}

ModuleState& Module() { return Record().State; }

void ReadWheelScrollLines() {
  // Starts again from the default of 3, which stays in place if the system call fails.
  UINT& lines = Module().WheelScrollLines = ModuleState().WheelScrollLines;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
}

void RegisterControl(HWND window, Control& control) {
  auto& containers = Record().Containers;
  auto container = FindContainer(window);
  // A new window goes to the end, which keeps the windows in the order of their first control. The
  // insertion may move the list, so the iterator is taken from its result.
  if (container == containers.end()) container = containers.insert(container, {window});
  container->Controls.emplace_back(&control);
  // The earlier entries have not moved, so the new control is the first one to publish.
  Publish(*container, container->Controls.size() - 1);
}

void UnregisterControl(HWND window, Control& control) {
  const auto container = FindContainer(window);
  if (container == Record().Containers.end()) return;
  std::erase_if(container->Controls, [&](const auto& link) { return !link.Get() || link.Get() == &control; });
  // Published from the start, because the controls behind the removed one have moved down. This
  // comes before the container is erased, as it needs the window and the empty list to remove the
  // properties.
  Publish(*container, 0);
  if (container->Controls.empty()) Record().Containers.erase(container);
}

std::vector<HWND> Containers() {
  std::vector<HWND> windows;
  for (const Container& container : Record().Containers) windows.push_back(container.Window);
  return windows;
}

std::vector<ComPtr<Control>> ControlsOn(HWND window) {
  return ControlsWhere([&](HWND container) { return container == window; });
}

std::vector<ComPtr<Control>> ControlsWithin(HWND window) {
  // IsChild is true for descendants at any depth, but not for the window itself.
  return ControlsWhere([&](HWND container) { return container == window || IsChild(window, container); });
}

ComPtr<Control> ControlFromPointer(uintptr_t address) {
  for (const ComPtr<Control>& control : ControlsWhere([](HWND) { return true; })) {
    // A host may hold any of these three interfaces, and their addresses can differ. The address
    // passed in is compared, not used as a pointer.
    for (const IID& iid : {__uuidof(_VexoUI), IID_IDispatch, IID_IUnknown}) {
      if (AddressOf(*control.Get(), iid) == address) return control;
    }
  }
  return nullptr;
}

void PaintControls(HWND form) {
  for (const HWND container : Containers()) {
    if (IsWithin(container, form)) PaintWhatIsDue(container);
  }
}

void NotifyControls(HWND window, PanelKind changed) {
  for (const ComPtr<Control>& control : ControlsOn(window)) control->panels.UpdateStatusPanels(changed);
}

std::wstring WindowKey(HWND window) { return std::to_wstring(reinterpret_cast<intptr_t>(window)); }

void SetGlobalProp(const std::wstring& key, uintptr_t value) {
  SetPropW(GetDesktopWindow(), PropName(key).c_str(), reinterpret_cast<HANDLE>(value));
}

void RemoveGlobalProp(const std::wstring& key) { RemovePropW(GetDesktopWindow(), PropName(key).c_str()); }

}  // namespace vexo::modAPI

/*
 * Ties a windowless control to its container window and unties it again. AttachWindow subclasses
 * the container and its ancestors, enters the control in a map kept for each thread and registers
 * it for the window; LeaveWindow closes what is open and undoes all that. The subclassed windows
 * share one procedure, which finds the attachments of the controls concerned through the map and
 * passes each message on to ContainerWndProc. The keyboard hook exists just while the thread's map
 * has entries, so every change to the map is followed by UpdateHook.
 */
#include "control/Attachment.h"

#include "control/ContainerWindow.h"
#include "framework/Handles.h"
#include "framework/WindowHelpers.h"
#include "input/CaptionTip.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/HotTracking.h"
#include "input/HoverPoll.h"
#include "input/Keyboard.h"
#include "input/Menus.h"
#include "input/ModuleState.h"
#include "input/Mouse.h"
#include "input/Scrolling.h"
#include "input/Slots.h"
#include "input/ToolTips.h"

namespace vexo {
namespace {

constexpr wchar_t kHookKey[] = L"K";
constexpr wchar_t kHookUsersKey[] = L"G";

// The members are destroyed in reverse order, so the hook is gone before mLock is let go.
class KeyboardHook : Pinned {
 public:
  KeyboardHook() { modAPI::SetGlobalProp(kHookKey, reinterpret_cast<uintptr_t>(mHook.get())); }
  ~KeyboardHook() {
    modAPI::RemoveGlobalProp(kHookKey);
    modAPI::RemoveGlobalProp(kHookUsersKey);
  }

 private:
  ModuleLock mLock;
  UniqueHook mHook{SetWindowsHookExW(WH_KEYBOARD, modAPI::KeyboardHookProc, nullptr, GetCurrentThreadId())};
};

struct Attached {
  std::unordered_map<const Control*, Attachment*> Controls;
  std::optional<KeyboardHook> Hook;
};

// The first control on the thread sets the hook and the last one to leave removes it.
void UpdateHook() {
  Attached& attached = PerThread<Attached>();
  if (attached.Controls.empty()) {
    attached.Hook.reset();
    return modAPI::LetKeysGo();
  }
  if (!attached.Hook) attached.Hook.emplace();
  modAPI::SetGlobalProp(kHookUsersKey, attached.Controls.size());
}

bool IsOfThisThread(HWND window) { return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId(); }

// For a popup GetParent would give the owner, which is no ancestor, so only child windows are
// asked.
HWND ParentOf(HWND window) { return modAPI::GetWindowStyle(window) & WS_CHILD ? GetParent(window) : nullptr; }

}  // namespace

void Attachment::AttachWindow() {
  const HWND window = mControl.site.ContainerWindow();
  if (window == mContainer) return;
  if (mContainer) LeaveWindow();  // a designer's control has been activated in a window of its own
  // Closing the editor, menus and the rest can run other code, which may have attached the control
  // again or closed it, so the state is checked anew. A null window belongs to no thread and ends
  // here too.
  if (mContainer || mControl.site.IsClosed() || !IsOfThisThread(window)) return;

  mContainer = window;
  Listen();
  PerThread<Attached>().Controls[&mControl] = this;
  UpdateHook();
  // Needs Listen to have run: the front subclass is the one of the container itself.
  modAPI::SetGlobalProp(modAPI::WindowKey(window),
                        reinterpret_cast<uintptr_t>(mSubclasses.front().Previous()));
  modAPI::RegisterControl(window, mControl);
}

// The open parts are closed while the control still has its container, and the slots are given up
// only after it is detached.
void Attachment::LeaveWindow() {
  mControl.menus.Close();
  mControl.dropDowns.CloseDropDown();
  mControl.editor.EndEdit();
  mControl.scrolling.Reset();
  mControl.mouse.Reset();
  mControl.hot.Reset();
  mControl.captionTip.HideCaptionTip();
  mControl.toolTips.Destroy();
  DetachWindow();
  modAPI::LeaveSlots(mControl);
}

void Attachment::DetachWindow() {
  // Clearing the member first makes a second or nested call return at once.
  const HWND window = std::exchange(mContainer, nullptr);
  if (!window) return;
  modAPI::UnregisterControl(window, mControl);
  // The property and the hover poll belong to the window, so they stay until its last control has
  // gone.
  if (modAPI::ControlsOn(window).empty()) {
    modAPI::RemoveGlobalProp(modAPI::WindowKey(window));
    modAPI::StopHoverPoll(window);
  }
  PerThread<Attached>().Controls.erase(&mControl);
  UpdateHook();
  mSubclasses.clear();
  modAPI::ForgetUnwatchedMenuLoop();
}

std::optional<LRESULT> Attachment::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY || message == WM_NCDESTROY) {
    for (const ComPtr<Control>& control : modAPI::ControlsOn(window)) {
      if (Attachment* attachment = Of(*control.Get())) attachment->LeaveWindow();
    }
  } else if (message == WM_WINDOWPOSCHANGED && ParentOf(window)) {
    // This is all that a window hears of being given another parent.
    for (const ComPtr<Control>& control : modAPI::ControlsWithin(window)) {
      if (Attachment* attachment = Of(*control.Get())) attachment->Listen();
    }
  }
  return modAPI::ContainerWndProc(window, message, wParam, lParam);
}

Attachment* Attachment::Of(const Control& control) {
  const auto& attached = PerThread<Attached>().Controls;
  const auto found = attached.find(&control);
  return found != attached.end() ? found->second : nullptr;
}

void Attachment::Listen() {
  // The new subclasses are made before the old ones end with this scope, so a window on both lists
  // is never without one. The walk ends at a top-level window or at one of another thread.
  std::list<Subclass> subclasses;
  for (HWND window = mContainer; IsOfThisThread(window); window = ParentOf(window)) {
    subclasses.emplace_back(window, WindowProc);
  }
  mSubclasses.swap(subclasses);
}

}  // namespace vexo

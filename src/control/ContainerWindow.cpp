/*
 * Decides what each message to a subclassed window means for the controls on it. ContainerWndProc
 * sorts by message: mouse input goes through the form's input line to the control hit, messages
 * from child windows to the editor that sent them, and changes of activation, colours or settings
 * to the controls within the window. An empty answer says that nothing here claimed the message,
 * while a value is its result. Handlers can run code that detaches or closes controls, so the
 * loops hold references and state is asked for again after such calls.
 */
#include "control/ContainerWindow.h"

#include <ranges>

#include "control/MouseRouting.h"
#include "framework/WindowHelpers.h"
#include "input/CaptionTip.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/Focus.h"
#include "input/HoverPoll.h"
#include "input/InputLine.h"
#include "input/Keyboard.h"
#include "input/Menus.h"
#include "input/ModuleState.h"
#include "input/Mouse.h"
#include "input/Scrolling.h"
#include "input/Slots.h"
#include "input/ToolTips.h"

namespace vexo::modAPI {
namespace {

using Answer = std::optional<LRESULT>;

// A document in a browser is never activated; it gets this when the focus moves.
constexpr UINT kDocumentFocusMessage = 0x100E;
constexpr std::wstring_view kDocumentClasses[] = {L"ThunderRT6UserDocument", L"ThunderRT6UserDocumentDC"};

enum ControlQuestion { cqEditWindow = 1 };
enum ItemQuestion { iqAutoWidth = 1, iqAutoHeight };

// LastFocusHwnd is only compared, so it does no harm if that window has since been destroyed.
struct Seen {
  HWND LastFocusHwnd = nullptr;
  HWND MenuLoopWindow = nullptr;
};

Answer SwallowedIf(bool handled, LRESULT result = 0) { return handled ? Answer(result) : std::nullopt; }

// The window that the user sizes and activates: the top-level one, or a child of an MDI frame.
HWND FormOf(HWND window) {
  // GA_ROOT follows parents and not owners, so a dialog is its own form and not part of the window
  // that owns it.
  const HWND root = GetAncestor(window, GA_ROOT);
  while (window != root && !(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD))
    window = GetParent(window);
  return window;
}

void SetMenuLoopWindow(HWND window) {
  PerThread<Seen>().MenuLoopWindow = window;
  Module().InMenuLoop = window != nullptr;
}

bool HitTestControls(HWND window, Point screen) {
  // From screen to client coordinates: with the client area's corner at 100, 50, the screen point
  // 130, 60 becomes 30, 10.
  const Point point = screen - ToScreen(window, {});
  return std::ranges::any_of(ControlsOn(window), [&](const ComPtr<Control>& control) {
    return control->layout.SizeGripRect().Contains(point - control->site.Origin()) &&
           control->site.GetExtenderVisible();
  });
}

// Any button message outside the client area closes the open drop-down. Only a left press on the
// sizing corner goes further, and a window that is itself the form is left to Windows, which then
// sizes the right one.
Answer NonClientClick(HWND window, UINT message, WPARAM hitCode, LPARAM position) {
  if (const ComPtr<Control> owner = GetDropDownControl()) owner->dropDowns.CloseDropDown();
  if (message != WM_NCLBUTTONDOWN || hitCode != HTBOTTOMRIGHT) return std::nullopt;
  // Left to Windows, a size grip on a child window would size that child.
  const HWND form = FormOf(window);
  if (form == window || !HitTestControls(window, PointOf(position))) return std::nullopt;
  return SendMessageW(form, message, hitCode, position);
}

Answer RouteChildMessage(HWND window, UINT message, WPARAM wParam, HWND child) {
  // A menu command comes without a child window, and that null must not match a control that has
  // no editor.
  for (const ComPtr<Control>& control : ControlsOn(window)) {
    if (child && control->editor.GetEditHwnd() == child) return control->editor.EditNotify(message, wParam);
  }
  // No window is told when the focus moves among its children, but most of them notify or repaint.
  const HWND focus = GetFocus();
  const ComPtr<Control> focused = GetFocusControl();
  // The exchange runs on every call, so the last focus is remembered even when no control has it.
  // The timer starts only when the focus has really moved, which keeps a burst of repaints from
  // starting it again and again.
  if (std::exchange(PerThread<Seen>().LastFocusHwnd, focus) != focus && focused) {
    SetTimerSlot(*focused.Get(), tsFollowFocus, 1);
  }
  return std::nullopt;
}

void FollowDocumentFocus(Control& control) {
  const HWND container = control.GetContainerHwnd();
  if (std::ranges::count(kDocumentClasses, GetClassNameOf(container)) == 0) return;
  // Active means that the focus is on a direct child of the container. Without any focus both
  // calls give null, which counts as inactive.
  const bool active = GetParent(GetFocus()) == container;
  if (active == control.focus.ContainerActive()) return;
  control.focus.SetContainerActive(active);
  control.layout.Refresh();
}

void FollowActivation(Control& control, bool active) {
  // In design mode a control counts as active whatever its window does.
  if (control.IsDesignMode()) {
    control.dropDowns.CloseDropDown();
    control.captionTip.HideCaptionTip();
    return control.focus.SetContainerActive(true);
  }
  if (control.dropDowns.DropDownShowing()) return;
  // A pen's input panel takes the activation while the user writes into the editor.
  const bool pen = Module().PenMode;
  if (!pen) control.focus.SetContainerActive(active);
  if (!IsOwnWindowActive(control.GetContainerHwnd())) control.dropDowns.CloseDropDown();
  // The editor that comes back with the form has the focus, as the one that a message box ended had.
  if (!active && control.editor.EditHasFocus()) control.editor.RequestEditFocus();
  if (!pen) control.editor.EndEdit();
  control.captionTip.HideCaptionTip();
  // Asked for again, as ending the edit may have detached the control. RedrawWindow takes a null
  // window for the desktop.
  if (const HWND container = control.GetContainerHwnd())
    RedrawWindow(container, nullptr, nullptr, RDW_INVALIDATE);
}

// Only the tool tip notifications can give an answer. All other branches end in nullopt, so that
// the remaining controls hear the message too.
Answer WindowMessage(Control& control, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const ModuleState& state = Module();
  if (message == WM_NOTIFY || message == WM_NOTIFYFORMAT) {
    return control.toolTips.HandleNotification(message, wParam, lParam);
  } else if (message == WM_ACTIVATE || message == WM_NCACTIVATE) {
    // A window such as an MDI frame also has the controls of its child forms within it. When a
    // control's form lies below the window that got the message, the activation is not that form's
    // own and is passed over.
    const bool beyondForm = IsChild(window, FormOf(control.GetContainerHwnd()));
    if (!beyondForm) FollowActivation(control, LOWORD(wParam) != WA_INACTIVE);
  } else if (message == WM_SYSCOLORCHANGE || message == WM_SETTINGCHANGE) {
    control.editor.SystemColorsChanged();
    control.layout.MarkFontDirty();
    control.layout.RecalcAndRefresh();
  } else if (message == kDocumentFocusMessage) {
    FollowDocumentFocus(control);
  } else if (message == state.MsgHideCombo) {
    control.dropDowns.CloseDropDown();
  } else if (message == state.MsgDoMouseWheel) {
    control.scrolling.MouseWheelScroll(wParam);
  } else if (message == state.MsgDoKeyPressed) {
    HandleForwardedKey(control, wParam, lParam);
  }
  return std::nullopt;
}

// From the control attached last to the first, until one answers.
Answer BroadcastMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The copied list keeps the controls alive while handlers run. One that an earlier handler has
  // detached no longer has a container and is skipped below.
  const auto controls = ControlsWithin(window);
  for (const ComPtr<Control>& control : controls | std::views::reverse) {
    if (!control->GetContainerHwnd()) continue;
    Answer answer;
    Quietly([&] { answer = WindowMessage(*control.Get(), window, message, wParam, lParam); });
    if (answer) return answer;
  }
  return std::nullopt;
}

// The answer is 0 for an unknown question or address as well as for a control without an editor.
LRESULT AnswerAboutControl(WPARAM question, uintptr_t address) {
  const ComPtr<Control> control = ControlFromPointer(address);
  return control && question == cqEditWindow ? reinterpret_cast<LRESULT>(control->editor.GetEditHwnd()) : 0;
}

LRESULT AnswerAboutItem(WPARAM question, uintptr_t address) {
  const ComPtr<VexoItem> item = VexoItem::FromAddress(address);
  if (!item) return 0;
  // A spring counts as having automatic width, whatever its own setting says.
  if (question == iqAutoWidth) return item->AutoWidth() || item->IsSpring();
  return question == iqAutoHeight && item->AutoHeight();
}

// These numbers are known only at run time, so they cannot be cases of the switch in
// ContainerWndProc. What is not recognized here is offered to the menus.
Answer RegisteredMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const Answer answer = HandleLineMessage(window, message, wParam, lParam)) return answer;
  const ModuleState& state = Module();
  if (message == state.MsgVexoUI && lParam > 0) return AnswerAboutControl(wParam, lParam);
  if (message == state.MsgVexoItem && lParam > 0) return AnswerAboutItem(wParam, lParam);
  if (message == state.MsgDoKeyPressed || message == state.MsgDoMouseWheel || message == state.MsgHideCombo) {
    return BroadcastMessage(window, message, wParam, lParam);
  }
  return HandleMenuMessage(message, wParam, lParam);
}

// A click on the controls is their input, and takes its turn in the form's line. The pointer's moves and
// hovers wait as that input does, for they would hover over what a nested input works; a click on the bare
// form waits only behind input that waits.
Answer ClientMouseMessage(HWND window, UINT message, WPARAM wParam, LPARAM position) {
  // A window without controls of its own, such as a form above the container, passes its mouse
  // messages on directly, without the input line or the hover poll.
  if (ControlsOn(window).empty())
    return SwallowedIf(DispatchMouseMessage(window, message, PointOf(position)));
  StartHoverPoll(window, message);
  const bool click = message != WM_MOUSEMOVE && message != WM_MOUSEHOVER;
  const bool ours = click && ClaimsClick(window, PointOf(position));
  InputLine& line = LineOf(window);
  // A message that is put off is answered with 0 now, so that it is not handled twice.
  if (line.Defers(window, message, wParam, position, ours || !click)) return 0;
  // Declared outside the condition so that it lasts until the dispatch below has returned. Moves,
  // hovers and clicks on the bare form make no Work of their own.
  std::optional<InputLine::Work> work;
  if (ours) work.emplace(line);
  return SwallowedIf(DispatchMouseMessage(window, message, PointOf(position)));
}

// A turn of the wheel is the focused control's input, as a click is.
Answer MouseWheel(HWND window, WPARAM wheel, LPARAM position) {
  const ComPtr<Control> focused = GetFocusControl();
  if (!focused) return std::nullopt;
  InputLine& line = LineOf(window);
  if (line.Defers(window, WM_MOUSEWHEEL, wheel, position, true)) return 0;
  const InputLine::Work work(line);
  return SwallowedIf(focused->mouse.HandleMouseWheel(wheel));
}

// Windows sends the time change to top-level windows, so the containers nested in this one are
// notified from here.
void TimeChanged(HWND window) {
  for (const HWND container : Containers()) {
    if (container != window && !IsChild(window, container)) continue;
    NotifyControls(container, pkTime);
    NotifyControls(container, pkDate);
  }
}

}  // namespace

Answer ContainerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // This range holds the moves and the left, right and middle buttons. The wheel comes just after
  // it and has its own case below.
  if ((message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) || message == WM_MOUSEHOVER) {
    return ClientMouseMessage(window, message, wParam, lParam);
  }
  if (message >= WM_NCLBUTTONDOWN && message <= WM_NCMBUTTONDBLCLK) {
    return NonClientClick(window, message, wParam, lParam);
  }
  switch (message) {
    case WM_NCMOUSEMOVE:
    case WM_MOUSELEAVE:
      // The pointer is no longer over the client area, so there is no position to pass on.
      StopHoverPoll(window);
      DispatchMouseMessage(window, message, std::nullopt);
      break;
    case WM_MOUSEWHEEL:
      return MouseWheel(window, wParam, lParam);
    case WM_NCHITTEST:
      // The pointer may have moved on since: a quick drag starts where it was.
      return SwallowedIf(HitTestControls(window, PointOf(lParam)), HTBOTTOMRIGHT);
    case WM_SETCURSOR:
      return SwallowedIf(HandleSetCursor(wParam, lParam), TRUE);
    case WM_CAPTURECHANGED:
      // The lParam names the window that gains the capture; if it is this one, nothing has been
      // lost.
      if (reinterpret_cast<HWND>(lParam) == window) break;
      for (const ComPtr<Control>& control : ControlsOn(window)) control->mouse.CaptureLost();
      break;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
      SetMenuLoopWindow(message == WM_ENTERMENULOOP ? window : nullptr);
      break;
    case WM_ENTERIDLE:
      TrackMenuIdleMouse();
      break;
    case WM_MENUCHAR:
    case WM_MENUSELECT:
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      return HandleMenuMessage(message, wParam, lParam);
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return RouteChildMessage(window, message, wParam, reinterpret_cast<HWND>(lParam));
    case WM_TIMECHANGE:
      TimeChanged(window);
      break;
    case WM_SETTINGCHANGE:
      // Read before the broadcast, so that the new number of lines is in place when the controls
      // hear of the change.
      ReadWheelScrollLines();
      [[fallthrough]];
    case WM_SYSCOLORCHANGE:
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
    case WM_NOTIFY:
    case WM_NOTIFYFORMAT:
    case kDocumentFocusMessage:
      return BroadcastMessage(window, message, wParam, lParam);
    default:
      // Numbers from RegisterWindowMessage start at 0xC000, which is MAXINTATOM. Other messages
      // below that without a case go unanswered.
      if (message >= MAXINTATOM) return RegisteredMessage(window, message, wParam, lParam);
  }
  return std::nullopt;
}

// Once no control is left within the window that entered the menu loop, its WM_EXITMENULOOP may no
// longer be heard here, and InMenuLoop would stay set. DetachWindow therefore calls this after the
// control is unregistered.
void ForgetUnwatchedMenuLoop() {
  if (ControlsWithin(PerThread<Seen>().MenuLoopWindow).empty()) SetMenuLoopWindow(nullptr);
}

}  // namespace vexo::modAPI

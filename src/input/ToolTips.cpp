#include "input/ToolTips.h"

#include "framework/WindowHelpers.h"
#include "input/DropDowns.h"
#include "input/Menus.h"
#include "input/Slots.h"
#include "items/VexoItems.h"

namespace vexo {
namespace {

constexpr int kMaxTipWidth = 500;
constexpr Point kOffEveryTool{SHRT_MIN, SHRT_MIN};

}  // namespace

void ToolTips::BeginToolUpdate() { mStaleTools.merge(mTools); }

void ToolTips::SetItemTool(int index, const Rect& area) {
  if (!mControl.GetContainerHwnd()) return;
  if (!mToolTip) CreateToolTip();
  if (!mToolTip) return;
  const Rect placed = modAPI::WithinWindowReach(area.Offset(mControl.site.Origin()).Grow(1, 1));
  const auto known = mStaleTools.extract(index);
  mTools[index] = placed;
  if (!known) return Send(TTM_ADDTOOLW, index, placed);
  if (known.mapped() != placed) Send(TTM_NEWTOOLRECTW, index, placed);
}

void ToolTips::EndToolUpdate() {
  for (const auto& tool : std::exchange(mStaleTools, {})) Send(TTM_DELTOOLW, tool.first);
}

// Left to subclass the container window itself, one control's tool tip would displace another's.
void ToolTips::RelayMouse(UINT message, Point position) const {
  if (mControl.menus.MenuMode() || mControl.dropDowns.DropDownOpen()) return;
  Relay(message, position);
}

void ToolTips::ResetTips() {
  if (!mToolTip) return;
  SendMessageW(mToolTip.get(), TTM_ACTIVATE, FALSE, 0);
  SendMessageW(mToolTip.get(), TTM_ACTIVATE, TRUE, 0);
}

// A tip on its way comes only if the pointer is still on the tool that it came for.
void ToolTips::Withdraw() const {
  if (!mToolTip) return;
  SendMessageW(mToolTip.get(), TTM_POP, 0, 0);
  Relay(WM_MOUSEMOVE, kOffEveryTool);
}

void ToolTips::Relay(UINT message, Point position) const {
  if (!mToolTip) return;
  const HWND container = mControl.GetContainerHwnd();
  MSG relayed{
      container, message, 0, modAPI::Packed(position), GetTickCount(), modAPI::ToScreen(container, position)};
  SendMessageW(mToolTip.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

std::optional<LRESULT> ToolTips::HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!mToolTip) return std::nullopt;
  if (message == WM_NOTIFYFORMAT) {
    if (lParam == NF_QUERY && reinterpret_cast<HWND>(wParam) == mToolTip.get()) return NFR_UNICODE;
  } else if (auto* header = reinterpret_cast<NMHDR*>(lParam)) {
    if (header->hwndFrom == mToolTip.get() && header->code == TTN_GETDISPINFOW) {
      SupplyText(*reinterpret_cast<NMTTDISPINFOW*>(header), header->idFrom);
    }
  }
  return std::nullopt;
}

void ToolTips::Destroy() {
  mTools.clear();
  mStaleTools.clear();
  mToolTip.reset();
}

// A popup from the start: made with a caption, under Wine the window goes to the window manager, and
// every hiding of the tip then waits for one, seconds long when there is none.
void ToolTips::CreateToolTip() {
  mToolTip.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                 ModuleInstance(), nullptr));
  if (!mToolTip) return;
  SendMessageW(mToolTip.get(), TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
  SendMessageW(mToolTip.get(), TTM_ACTIVATE, TRUE, 0);
}

void ToolTips::Send(UINT message, int index, const Rect& area) const {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.hwnd = mControl.GetContainerHwnd();
  tool.uId = index;
  tool.rect = area.Native();
  tool.hinst = ModuleInstance();
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(mToolTip.get(), message, 0, reinterpret_cast<LPARAM>(&tool));
}

void ToolTips::SupplyText(NMTTDISPINFOW& request, int index) {
  const VexoItem* item = mControl.items.At(index);
  if (!item || modAPI::GetHotControl().Get() != &mControl) return;
  if (item->ToolTipText().find_first_not_of(L' ') == std::wstring::npos) return;
  mText = item->ToolTipText();
  request.lpszText = mText.data();
}

}  // namespace vexo

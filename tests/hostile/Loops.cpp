#include "tests/hostile/Loops.h"

#include "host/Form.h"

namespace vexo::hostile {
namespace {

// A handler that repaints in Paint keeps the queue from ever running dry.
constexpr int kMostMessages = 2000;
constexpr DWORD kPollInterval = 5;
constexpr wchar_t kBoxTitle[] = L"Hostile host";

bool Take(const Loop& loop, HWND form, MSG& message) {
  switch (loop.Messages) {
    case Only::TheForm:
      return PeekMessageW(&message, form, 0, 0, PM_REMOVE);
    case Only::Keys:
      return PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
    default:
      return PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  }
}

// Longer than the timer takes to end a box, and short enough not to pass for a hang.
constexpr DWORD kBoxPatience = 500;
// When the latest box came. Its loop shows the hook below every message that it takes, and paints that
// never end cannot hold that back as they hold back a timer: a handler that moves the control in Paint asks
// for the next paint.
DWORD gBoxShown = 0;

LRESULT CALLBACK EndsLateBoxes(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && GetTickCount() - gBoxShown > kBoxPatience) EndBoxes();
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

BOOL CALLBACK EndBox(HWND window, LPARAM) {
  std::array<wchar_t, 32> name{};
  GetClassNameW(window, name.data(), name.size());
  if (std::wstring_view(name.data()) == L"#32770") EndDialog(window, IDCANCEL);
  return TRUE;
}

}  // namespace

void RunLoop(const Loop& loop, HWND form, const std::function<bool()>& done) {
  const DWORD start = GetTickCount();
  MSG message;
  for (int i = 0; i < kMostMessages && GetTickCount() - start < loop.Time && !done(); ++i) {
    if (Take(loop, form, message)) {
      // The loop of whoever runs this one is to end too.
      if (message.message == WM_QUIT) return PostQuitMessage(message.wParam);
      const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
      if (loop.Hosted && isKey && host::Form::TranslateKey(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    } else if (!loop.Waits) {
      return;
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollInterval,
                                loop.Messages == Only::Keys ? QS_KEY : QS_ALLINPUT);
    }
  }
}

void ShowBox(HWND owner, UINT buttons) {
  const DWORD outerShown = std::exchange(gBoxShown, GetTickCount());
  const HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, EndsLateBoxes, nullptr, GetCurrentThreadId());
  MessageBoxW(owner, L"Go on?", kBoxTitle, buttons);
  UnhookWindowsHookEx(hook);
  gBoxShown = outerShown;
}

void EndBoxes() { EnumThreadWindows(GetCurrentThreadId(), EndBox, 0); }

}  // namespace vexo::hostile

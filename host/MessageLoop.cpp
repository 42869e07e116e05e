#include "host/MessageLoop.h"

#include "host/Form.h"

namespace vexo::host {

bool DispatchNextMessage() {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
  if (isKey && Form::TranslateKey(message)) return true;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

bool RunUntil(const std::function<bool()>& done, DWORD milliseconds) {
  constexpr DWORD kPollInterval = 5;
  const bool limited = milliseconds != INFINITE;
  const DWORD start = GetTickCount();
  while (!done()) {
    if (limited && GetTickCount() - start > milliseconds) return false;
    // Looking for a message also handles those sent by other threads, which may have settled it.
    if (!DispatchNextMessage() && !done()) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, limited ? kPollInterval : INFINITE, QS_ALLINPUT);
    }
  }
  return true;
}

}  // namespace vexo::host

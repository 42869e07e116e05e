#include "input/EditWindow.h"

#include "framework/Error.h"
#include "framework/WindowHelpers.h"
#include "input/InputLine.h"
#include "input/ModuleState.h"

namespace vexo {
namespace {

std::wstring ProcedureKey(HWND window) { return L"T" + modAPI::WindowKey(window); }

}  // namespace

EditWindow::EditWindow(HWND parent, DWORD style, const Rect& position, UniqueFont font)
    : mFont(std::move(font)),
      mHandle(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | style, position.left, position.top,
                              position.Width(), position.Height(), parent, nullptr, ModuleInstance(),
                              nullptr)),
      mPosition(position) {
  if (!mHandle) return;
  SetWindowPos(mHandle, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(mFont.get()), FALSE);
  Send(EM_SETMARGINS, EC_LEFTMARGIN, 0);
  modAPI::SetGlobalProp(ProcedureKey(mHandle), GetWindowLongW(mHandle, GWL_WNDPROC));
  SetWindowSubclass(mHandle, EditWndProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

EditWindow::~EditWindow() {
  if (mHandle) DestroyWindow(Detach());
}

HWND EditWindow::Detach() {
  RemoveWindowSubclass(mHandle, EditWndProc, 0);
  modAPI::RemoveGlobalProp(ProcedureKey(mHandle));
  return std::exchange(mHandle, nullptr);
}

LRESULT EditWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return mHandle ? SendMessageW(mHandle, message, wParam, lParam) : 0;
}

void EditWindow::Move(const Rect& position) {
  if (std::exchange(mPosition, position) == position) return;
  MoveWindow(mHandle, position.left, position.top, position.Width(), position.Height(), TRUE);
}

void EditWindow::SetText(const std::wstring& text) {
  if (text == mText) return;
  mText = text;
  modAPI::SetWindowTextUni(mHandle, text);
}

EditWindow::Range EditWindow::SelectedRange() const {
  Range range{};
  Send(EM_GETSEL, reinterpret_cast<WPARAM>(&range.Start), reinterpret_cast<LPARAM>(&range.End));
  return range;
}

void EditWindow::NoteUpdate() {
  mUpdated = true;
  ReportUpdate();
}

// EN_UPDATE also comes for SetText and for a mere redraw, when the text is not news.
void EditWindow::ReportUpdate() {
  if (mWorking || !std::exchange(mUpdated, false) || !mHandle) return;
  std::wstring text = modAPI::GetWindowTextUni(mHandle);
  if (text == mText.c_str()) return;
  mText = std::move(text);
  if (const auto changed = mListener.Changed) changed();
}

LRESULT CALLBACK EditWindow::EditWndProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self) {
  LRESULT result = 0;
  Quietly([&] {
    const auto window = reinterpret_cast<EditWindow*>(self)->shared_from_this();
    result = window->HandleMessage(message, wParam, lParam);
  });
  return result;
}

LRESULT EditWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = mHandle;
  // Its keys and characters are the control's input, and take their turn in its form's line.
  const bool input = message >= WM_KEYFIRST && message <= WM_KEYLAST;
  modAPI::InputLine& line = modAPI::LineOf(window);
  if (input && line.Defers(window, message, wParam, lParam, true)) return 0;
  std::optional<modAPI::InputLine::Work> work;
  if (input) work.emplace(line);
  if (message == WM_IME_STARTCOMPOSITION) mImeComposing = true;
  if (message == WM_IME_ENDCOMPOSITION) mImeComposing = false;
  if (message == WM_NCDESTROY) Detach();
  if (const auto filter = mListener.Filter; filter && mHandle) {
    if (!filter(message, wParam) || !mHandle) return 0;
  }
  const bool wasWorking = std::exchange(mWorking, true);
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  mWorking = wasWorking;
  ReportUpdate();
  return result;
}

}  // namespace vexo

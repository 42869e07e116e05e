// A borderless "EDIT" window. It outlives every message that it is handling, so whoever is told of one
// may let go of it.
#pragma once

#include "framework/Geometry.h"
#include "framework/Handles.h"
#include "framework/Module.h"

namespace vexo {

class EditWindow : public std::enable_shared_from_this<EditWindow>, Pinned {
 public:
  struct Listener {
    // Sees a message first, and may change its wParam. False keeps it from the window.
    std::function<bool(UINT message, WPARAM& wParam)> Filter;
    // The text was changed, other than by SetText.
    std::function<void()> Changed;
  };

  // An end of -1 is the end of the text.
  struct Range {
    int Start;
    int End;
  };

  // It starts hidden, below its siblings. `style` holds ES_ bits.
  EditWindow(HWND parent, DWORD style, const Rect& position, UniqueFont font);
  ~EditWindow();

  // Null when the window could not be made, and after its parent destroyed it.
  HWND Handle() const { return mHandle; }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void Listen(Listener listener) { mListener = std::move(listener); }

  void Move(const Rect& position);
  const std::wstring& Text() const { return mText; }
  void SetText(const std::wstring& text);
  Range SelectedRange() const;
  void Select(Range range) { Send(EM_SETSEL, range.Start, range.End); }
  bool ImeComposing() const { return mImeComposing; }

  // For the EN_UPDATE that its parent gets.
  void NoteUpdate();

 private:
  static LRESULT CALLBACK EditWndProc(HWND, UINT message, WPARAM, LPARAM, UINT_PTR, DWORD_PTR self);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void ReportUpdate();
  HWND Detach();

  ModuleLock mLock;
  UniqueFont mFont;
  HWND mHandle;
  Listener mListener;
  Rect mPosition;
  std::wstring mText;
  bool mUpdated = false;
  // The window's own procedure is running, and must not find its text or itself gone.
  bool mWorking = false;
  bool mImeComposing = false;
};

}  // namespace vexo

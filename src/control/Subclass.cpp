#include "control/Subclass.h"

#include "framework/Error.h"

namespace vexo {
namespace {

// No procedure knows it, so each passes it on.
UINT ProbeMessage() {
  static const UINT message = RegisterWindowMessageW(L"WM_KYT_PROBE");
  return message;
}

}  // namespace

// Our place in the chain of a window's procedures. Under someone else's subclass it cannot be taken out:
// it then only passes messages on, until it is on top again or the window ends.
class Subclass::Link : Pinned {
 public:
  Link(HWND window, Handler handler)
      : mWindow(window),
        mHandler(handler),
        mUnicode(IsWindowUnicode(window)),
        mPrevious(Install(WindowProc)) {}

  static std::shared_ptr<Link> Share(HWND window, Handler handler) {
    std::shared_ptr<Link> link = Find(window);
    if (!link || !link->IsReached()) link = Links()[window] = std::make_shared<Link>(window, handler);
    ++link->mShares;
    return link;
  }

  void Unshare() {
    --mShares;
    RetireIfUnused();
  }

  WNDPROC Previous() const { return mPrevious; }

 private:
  using Table = std::unordered_map<HWND, std::shared_ptr<Link>>;

  static Table& Links() { return PerThread<Table>(); }

  static std::shared_ptr<Link> Find(HWND window) {
    const auto found = Links().find(window);
    return found != Links().end() ? found->second : nullptr;
  }

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::shared_ptr<Link> link = Find(window);
    return link ? link->Handle(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ProbeMessage()) mReached = true;
    std::optional<LRESULT> result;
    if (mShares > 0) Quietly([&] { result = mHandler(mWindow, message, wParam, lParam); });
    message == WM_NCDESTROY ? Retire() : RetireIfUnused();
    if (result || !IsWindow(mWindow)) return result.value_or(0);
    return (mUnicode ? CallWindowProcW : CallWindowProcA)(mPrevious, mWindow, message, wParam, lParam);
  }

  WNDPROC Install(WNDPROC procedure) const {
    const auto set = mUnicode ? SetWindowLongW : SetWindowLongA;
    return reinterpret_cast<WNDPROC>(set(mWindow, GWL_WNDPROC, reinterpret_cast<LONG>(procedure)));
  }

  bool IsOnTop() const {
    const auto get = mUnicode ? GetWindowLongW : GetWindowLongA;
    return get(mWindow, GWL_WNDPROC) == reinterpret_cast<LONG>(WindowProc);
  }

  // False when a subclass below has put its own predecessor back, and so cut us out.
  bool IsReached() {
    mReached = IsOnTop();
    if (!mReached) SendMessageW(mWindow, ProbeMessage(), 0, 0);
    return mReached;
  }

  void RetireIfUnused() {
    if (mShares == 0 && IsOnTop()) Retire();
  }

  void Retire() {
    if (Find(mWindow).get() != this) return;
    if (IsOnTop()) Install(mPrevious);
    Links().erase(mWindow);
  }

  ModuleLock mLock;
  HWND mWindow;
  Handler mHandler;
  bool mUnicode;
  WNDPROC mPrevious;
  int mShares = 0;
  bool mReached = true;
};

Subclass::Subclass(HWND window, Handler handler) : mLink(Link::Share(window, handler)) {}
Subclass::~Subclass() { mLink->Unshare(); }

WNDPROC Subclass::Previous() const { return mLink->Previous(); }

}  // namespace vexo

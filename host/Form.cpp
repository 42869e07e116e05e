/*
 * Builds a form and manages the controls on it. The constructor makes the windows and then the
 * late-bound members. mControls, in order of creation, is what layout, stacking, painting and
 * lookup by script start from; Add and AddNative extend it and Forget shortens it. Show,
 * ShowModal, Close and the Add that opens a control first take a reference to the form, because
 * the window and control code they run may drop the last one or close the form, so Handle() can be
 * null afterwards.
 */
#include "host/Form.h"

#include "framework/Enumerator.h"
#include "framework/Error.h"
#include "framework/WindowHelpers.h"
#include "host/FormSite.h"
#include "host/MessageLoop.h"

namespace vexo::host {
namespace {

constexpr UINT kOnlyReorder = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

ComPtr<IFontDisp> MakeFont(std::wstring name, float points) {
  constexpr int kCurrencyScale = 10'000;
  FONTDESC description{};
  description.cbSizeofstruct = sizeof description;
  description.lpstrName = name.data();
  // A CURRENCY counts ten-thousandths, so 8.25 points become 82,500.
  description.cySize.int64 = RoundToEven(points * kCurrencyScale);
  description.sWeight = FW_NORMAL;
  ComPtr<IFontDisp> font;
  OleCreateFontIndirect(&description, IID_IFontDisp, &font);
  return font;
}

// A view of the form's controls as they are at each call.
ComPtr<ScriptObject> MakeControlsCollection(Form& form) {
  // The form is held weakly: a script may keep the collection after the form has gone, and then
  // finds it empty.
  const auto extenders = [link = WeakLink(&form)] {
    std::vector<Variant> all;
    if (!link.Get()) return all;
    for (const auto& control : link.Get()->Controls()) all.emplace_back(control->Dispatch());
    return all;
  };
  const auto item = [extenders](const ScriptObject::Arguments& arguments) {
    const auto all = extenders();
    // Positions start at 0. A value that is no number becomes -1, which as a size_t is larger than
    // any count and so fails the range check, as negative positions do.
    const size_t position = arguments.at(0).AsInt().value_or(-1);
    return position < all.size() ? all[position] : throw Error(errSubscript);
  };
  const auto enumerate = [extenders](const ScriptObject::Arguments&) {
    Variant walk;
    walk.punkVal = MakeEnumerator(extenders()).Detach();
    walk.vt = VT_UNKNOWN;
    return walk;
  };
  auto collection = Make<ScriptObject>();
  collection->AddProperty(L"Count", [extenders] { return ToVariant(extenders().size()); });
  collection->AddFunction(L"Item", item, DISPID_VALUE);
  collection->AddFunction(L"_NewEnum", enumerate, DISPID_NEWENUM);
  return collection;
}

}  // namespace

Form::Form(FormOptions options)
    : mOptions(std::move(options)), mFont(MakeFont(mOptions.FontName, mOptions.FontSize)) {
  CreateWindows();
  AddMembers();
}

void Form::AddMembers() {
  AddProperty(L"hWnd", [this] { return HandleToLong(Handle()); });
  AddProperty(L"Controls", [this] { return ToVariant(MakeControlsCollection(*this)); });
  AddProperty(L"ActiveControl", [this] { return ToVariant(ActiveControl()); });
  AddMethod(L"Refresh", [this](const Arguments&) { Invalidate(); });
  AddMethod(L"Show", [this](const Arguments& arguments) {
    if (arguments.empty() || arguments[0].AsInt().value_or(0) == 0) return Show();
    const LateBound owner(arguments.size() > 1 ? arguments[1].Object() : nullptr);
    ShowModal(static_cast<HWND>(LongToHandle(owner.GetInt(L"hWnd").value_or(0))));
  });
  AddMethod(L"Move", [this](const Arguments& twips) {
    const int left = RoundToEven(twips.at(0).AsNumber().value() / modAPI::TwipsPerPixelX());
    const int top = RoundToEven(twips.at(1).AsNumber().value() / modAPI::TwipsPerPixelY());
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  });
}

Rect Form::ClientArea() const { return modAPI::ClientRectOf(Handle()); }

float Form::UnitsPerPixel() const { return mOptions.Scale == Units::Twips ? modAPI::TwipsPerPixelX() : 1; }

void Form::Show() {
  const ComPtr<Form> held = this;
  ShowWindow(Handle(), SW_SHOW);
  if (Handle()) SetForegroundWindow(Handle());
}

void Form::ShowModal(HWND owner) {
  const ComPtr<Form> held = this;
  SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  Show();
  // EnableWindow returns nonzero for a window that was already disabled, so an owner disabled by
  // an outer modal form stays disabled when this one ends.
  const bool wasDisabled = EnableWindow(owner, FALSE);
  // Closing the form ends the loop too, for Handle() is then null and a null window is not
  // visible.
  RunUntil([&] { return !IsWindowVisible(Handle()); });
  EnableWindow(owner, !wasDisabled);
  if (IsWindow(owner)) SetForegroundWindow(owner);
}

void Form::Close() {
  const ComPtr<Form> held = this;
  // The controls go first, while their surface exists and mWindow is still set. The panel goes
  // before the frame, whose destruction would take the child window with it.
  CloseControls();
  mPanel.reset();
  mWindow.reset();
  mBuffer = {};
  mHandler = nullptr;
}

ComPtr<ActiveXControl> Form::Add(const wchar_t* progId, const ControlOptions& options) {
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(progId, &clsid))) throw RunTimeError(progId, errCannotCreate);
  return Add(clsid, options);
}

ComPtr<ActiveXControl> Form::Add(REFCLSID clsid, const ControlOptions& options) {
  ComPtr<IUnknown> control;
  CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &control);
  return Add(control.Get(), options);
}

ComPtr<ActiveXControl> Form::Add(IUnknown* object, const ControlOptions& options) {
  const ComPtr<Form> held = this;
  auto control = Make<ActiveXControl>(*this, options);
  mControls.push_back(control);
  if (!Surface() || !control->mSite->Open(object, options.Position)) {
    control->Remove();
    throw RunTimeError(options.Name, errCannotCreate);
  }
  RaiseWindows();
  return control;
}

ComPtr<NativeControl> Form::AddNative(const wchar_t* className, std::wstring_view name, const Rect& position,
                                      DWORD style) {
  auto control = Make<NativeControl>(*this, className, name, position, style);
  mControls.push_back(control);
  RaiseWindows();
  return control;
}

// The caller must hold a reference to the control, since the list's own goes first. With the
// control off the list, FollowFocus cannot choose it again.
void Form::Forget(Control& control) {
  std::erase_if(mControls, [&](const auto& listed) { return listed.Get() == &control; });
  if (const auto site = SiteOf(&control)) site->SetCapture(FALSE);
  DropFocus(control);
}

// Clearing both links first lets DropFocus return at once, so the focus does not wander through
// controls still waiting to go. Each Remove has to take its control off the list, or the loop
// would not end.
void Form::CloseControls() {
  mActive = {};
  mFocused = {};
  while (!mControls.empty()) mControls.front()->Remove();
}

// Earlier controls get the outer strips. In a client area 300 high, a top control of 30 and a
// bottom one of 20 leave 30 to 280 free for the next.
void Form::ArrangeAligned() {
  Rect free = ClientArea();
  for (const auto& control : Controls()) {
    const int height = control->Visible() ? control->Position().Height() : 0;
    if (height == 0) continue;
    if (control->Alignment() == Align::Top) {
      control->Move(free.WithHeight(height));
      free = free.TrimTop(height);
    } else if (control->Alignment() == Align::Bottom) {
      control->Move(free.Bottommost(height));
      free = free.TrimBottom(height);
    }
  }
}

void Form::RaiseWindows() {
  auto controls = Controls();
  // Each window is put on top in turn, so the last ends highest. Sorting the ActiveX controls to
  // the front therefore leaves the native ones above them, and the stable partition keeps the
  // order within both groups.
  std::ranges::stable_partition(controls, [](const auto& control) { return SiteOf(control.Get()).Get(); });
  for (const auto& control : controls) {
    if (const HWND window = control->Handle()) SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kOnlyReorder);
  }
}

ComPtr<FormSite> Form::SiteOf(Control* control) {
  const auto* activeX = dynamic_cast<ActiveXControl*>(control);
  return activeX ? activeX->mSite : nullptr;
}

std::vector<ComPtr<FormSite>> Form::VisibleSites() const {
  std::vector<ComPtr<FormSite>> sites;
  for (const auto& control : mControls) {
    if (auto site = SiteOf(control.Get()); site && control->Visible()) sites.push_back(std::move(site));
  }
  return sites;
}

}  // namespace vexo::host

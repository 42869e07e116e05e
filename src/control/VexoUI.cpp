#include "control/VexoUI.h"

#include "control/Template.h"
#include "framework/ExceptionFilter.h"
#include "framework/WindowHelpers.h"
#include "input/ModuleState.h"
#include "input/PageFeedback.h"
#include "input/Slots.h"

namespace vexo {
namespace {

// The Align of an extender that keeps its control at the bottom of the form.
constexpr int kAlignBottom = 2;

}  // namespace

VexoUI::Wiring::Wiring(VexoUI& owner)
    : Control(owner, {owner.Site(), owner.mEvents, owner.mAppearance, *owner.mItems.Get(), owner.mImages,
                      owner.mLayout, owner.mPanels, owner.mSelection, owner.mHot, owner.mMouse,
                      owner.mScrolling, owner.mFocus, owner.mMenus, owner.mDropDowns, owner.mEditor,
                      owner.mToolTips, owner.mCaptionTip, owner.mHosted}),
      mOwner(owner) {}

void VexoUI::Wiring::AttachIfPending() {
  if (std::exchange(mOwner.mAttachPending, false)) mOwner.mAttachment.AttachWindow();
}

ComPtr<Control> VexoUI::Wiring::CreateControl() const { return &Own<VexoUI>(CreateVexoUI().Get())->mControl; }

VexoUI::VexoUI()
    : Automation({__uuidof(::VexoUI),
                  __uuidof(__VexoUI),
                  L"Template",
                  {__uuidof(ppMain), __uuidof(ppItemsProperty), __uuidof(ppImageList)}}) {
  modAPI::InitModule();
}

Control& VexoUI::Parts() {
  EnsureInitialised();
  return mControl;
}

ControlProperties& VexoUI::Properties() {
  EnsureInitialised();
  return mProperties;
}

void VexoUI::ShowAboutBox() {
  mDesignMode = Site().AmbientDesignMode();
  if (mDesignMode) LateBound::Create(L"Morrowkit.About").Call(L"AboutBox");
}

void VexoUI::UserControl_InitProperties() {
  DetectContainer();
  mProperties.SetDefaults();
  UserControl_Resize();
}

void VexoUI::UserControl_ReadProperties(std::span<const uint8_t> state) {
  DetectContainer();
  SetTemplateBytes(mControl, mProperties, state);
  UserControl_Resize();
  if (!Site().GetExtenderVisible()) UserControl_Hide();
}

std::vector<uint8_t> VexoUI::UserControl_WriteProperties() {
  std::vector<uint8_t> state = GetTemplateBytes(mControl, mProperties);
  mLayout.RecalcAndRefresh();
  return state;
}

void VexoUI::DetectContainer() {
  mDesignMode = Site().AmbientDesignMode();
  mFocus.CheckContainerActive();
  mAttachPending = !mDesignMode || modAPI::Module().WysiwygEnabled;
  mPanels.UpdateClock();
}

void VexoUI::UserControl_Show() {
  DetectContainer();
  mResizePending = true;  // the size grip depends on the window
}

void VexoUI::UserControl_Hide() {
  mToolTips.Destroy();
  mCaptionTip.HideCaptionTip();
  if (IsWindowVisible(mAttachment.GetContainerHwnd())) {
    mEditor.EndEdit();
    mDropDowns.CloseDropDown();
  }
  mHosted.HidePlaced();
}

void VexoUI::LeaveWindow() {
  mAttachPending = false;
  mAttachment.LeaveWindow();
}

void VexoUI::UserControl_Close() {
  LeaveWindow();
  mPanels.UpdateClock();
}

void VexoUI::UserControl_Terminate() {
  UserControl_Close();
  mImages.ReleaseResources();
  mItems->RemoveAll();
}

bool VexoUI::WantsSizeGrip() {
  const HWND form = Site().GetTopLevelWindow();
  if (!form || IsZoomed(form) || IsZoomed(Site().ContainerWindow())) return false;
  return (modAPI::GetWindowStyle(form) & WS_THICKFRAME) && Site().Extender().GetInt(L"Align") == kAlignBottom;
}

void VexoUI::UserControl_Resize() {
  mLayout.SetSizeGripOn(WantsSizeGrip());
  mPanels.ShowSizeGripPlaceHolders(mLayout.SizeGripOn());
  mLayout.SetBounds(Site().Extent());
}

void VexoUI::UserControl_Paint(HDC dc) {
  // A handler that runs during a paint may ask for another at once, which has to wait.
  if (mPainting) {
    mPaintSkipped = true;
    return;
  }
  const ExceptionFilterBracket bracket;
  mControl.AttachIfPending();
  if (const HWND container = mAttachment.GetContainerHwnd()) {
    if (!IsWindow(container)) return LeaveWindow();
    if (!IsWindowVisible(container)) return;
  }
  if (mDesignMode) {
    mLayout.MarkFontDirty();
    Site().PropertyChanged();
  }
  if (std::exchange(mResizePending, false)) UserControl_Resize();
  if (mLayout.Redraw()) {
    const ScopedValue painting(mPainting, true);
    PageFeedback feedback(mControl);
    PaintPass{dc, Site(), mAppearance, *mItems.Get(), mImages, mLayout, mScrolling, feedback}.Paint();
  }
  if (std::exchange(mPaintSkipped, false)) mLayout.Refresh();
  mMenus.Painted();
  mEvents.Paint();
}

// At run time the mouse comes through the container window, so the container is told of no hit.
bool VexoUI::UserControl_HitTest(Point point) {
  mHot.NoteHitTest(point);
  return mDesignMode;
}

}  // namespace vexo

// The control: it owns its collaborators, wires them together and takes them through its life.
#pragma once

#include "control/Attachment.h"
#include "control/ItemServices.h"
#include "framework/OleControl.h"
#include "input/CaptionTip.h"
#include "input/ControlEvents.h"
#include "input/DropDowns.h"
#include "input/Editor.h"
#include "input/Focus.h"
#include "input/HostedControls.h"
#include "input/HotTracking.h"
#include "input/Menus.h"
#include "input/Mouse.h"
#include "input/Scrolling.h"
#include "input/Selection.h"
#include "input/ToolTips.h"
#include "render/StatusPanels.h"

namespace vexo {

ComPtr<IUnknown> CreateVexoUI();

// The automation interface is implemented by a derived class in ControlAutomation.cpp.
class VexoUI : public Automation<_VexoUI, OleControl> {
 protected:
  VexoUI();

  // Each initialises a control that a script uses without a container.
  Control& Parts();
  ControlProperties& Properties();
  ItemOwner& Owner() { return mServices; }

  void ShowAboutBox();

 private:
  class Wiring final : public Control {
   public:
    explicit Wiring(VexoUI& owner);

    bool IsDesignMode() const override { return mOwner.mDesignMode; }
    HWND GetContainerHwnd() const override { return mOwner.mAttachment.GetContainerHwnd(); }
    void AttachIfPending() override;
    ComPtr<Control> CreateControl() const override;

   private:
    VexoUI& mOwner;
  };

  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(std::span<const uint8_t> state) override;
  std::vector<uint8_t> UserControl_WriteProperties() override;
  void UserControl_AmbientChanged() override { DetectContainer(); }
  void UserControl_Show() override;
  void UserControl_Hide() override;
  void UserControl_Deactivate() override { LeaveWindow(); }
  void UserControl_Close() override;
  void UserControl_Terminate() override;

  void UserControl_Resize() override;
  void UserControl_Paint(HDC dc) override;
  UniqueFont UserControl_Font() override { return mAppearance.MakeFont(); }
  bool UserControl_HitTest(Point point) override;

  void UserControl_GotFocus() override { mFocus.UserControl_GotFocus(); }
  void UserControl_LostFocus() override { mFocus.SetFocusState(false); }
  void UserControl_KeyDown(short& keyCode, short shift) override {
    keyCode = mEvents.KeyDown(keyCode, shift);
  }
  void UserControl_KeyPress(short& keyAscii) override { keyAscii = mEvents.KeyPress(keyAscii); }
  void UserControl_KeyUp(short& keyCode, short shift) override { keyCode = mEvents.KeyUp(keyCode, shift); }

  void DetectContainer();
  bool WantsSizeGrip();
  void LeaveWindow();

  bool mDesignMode = false;
  bool mAttachPending = false;
  bool mResizePending = true;
  bool mPainting = false;
  bool mPaintSkipped = false;

  Appearance mAppearance;
  ControlEvents mEvents{Site()};
  ItemServices mServices{*this, mControl, mProperties};
  const ComPtr<VexoItems> mItems = VexoItems::Create(mServices);
  ImageBinding mImages{mServices};
  StatusPanels mPanels{mServices, *mItems.Get()};
  Wiring mControl{*this};
  Scrolling mScrolling{mControl};
  Layout mLayout{Site(), mAppearance, *mItems.Get(), mImages, mScrolling};
  Selection mSelection{mControl};
  HotTracking mHot{mControl};
  Mouse mMouse{mControl};
  Focus mFocus{mControl};
  Menus mMenus{mControl};
  DropDowns mDropDowns{mControl};
  Editor mEditor{mControl};
  ToolTips mToolTips{mControl};
  CaptionTip mCaptionTip{mControl};
  HostedControls mHosted{mControl};
  Attachment mAttachment{mControl};
  ControlProperties mProperties{mControl, mAppearance};
};

}  // namespace vexo

// The smallest control there is: it records what the framework tells it, and paints two colours.
#pragma once

#include "framework/OleControl.h"
#include "tests/suite/Fixture.h"

namespace vexo {

class ProbeControl : public OleControl {
 public:
  // It has no base beyond what OleControl gives, so the overrides below are the whole of its own
  // behaviour: most of them append a line to the shared list, and a test compares that list with
  // the order it expects.
  static constexpr IID kEvents{0x5b1f0c52, 0x2d7e, 0x4c0b, {0x8a, 0x41, 0x0e, 0x93, 0x6c, 0x57, 0xd2, 0x18}};
  // The corner's colour, and that of all the rest but a transparent strip at the top.
  static constexpr COLORREF kCorner = RGB(250, 10, 10);
  static constexpr COLORREF kBody = RGB(10, 10, 250);
  static constexpr int kStrip = 10;

  explicit ProbeControl(Lines& calls) : OleControl({CLSID_NULL, kEvents, L"State"}), mCalls(calls) {}

  template <class Interface>
  ComPtr<Interface> As() {
    return Query<Interface>(Identity());
  }

  // ReadProperties fills these bytes and WriteProperties returns them unchanged, so a test can set
  // them before a save or compare them after a load.
  std::vector<uint8_t> State;
  std::optional<Point> LastHit;
  int Paints = 0;
  bool HadFontAndHollowBrush = false;

 private:
  // Negative, so it asks for a character height and not a cell height. Paint looks for the same
  // number to tell whether this control's font was selected.
  static constexpr int kFontHeight = -37;

  void UserControl_InitProperties() override { mCalls.push_back("Init"); }
  void UserControl_ReadProperties(std::span<const uint8_t> state) override {
    mCalls.push_back("Read");
    State.assign(state.begin(), state.end());
  }
  std::vector<uint8_t> UserControl_WriteProperties() override { return State; }
  void UserControl_Show() override { mCalls.push_back("Show"); }
  void UserControl_Hide() override { mCalls.push_back("Hide"); }
  void UserControl_Deactivate() override { mCalls.push_back("Deactivate"); }
  void UserControl_Close() override { mCalls.push_back("Close"); }
  void UserControl_Terminate() override { mCalls.push_back("Terminate"); }
  void UserControl_GotFocus() override { mCalls.push_back("GotFocus"); }
  void UserControl_LostFocus() override { mCalls.push_back("LostFocus"); }
  void UserControl_KeyDown(short& key, short) override { mCalls.push_back("Down " + std::to_string(key)); }
  void UserControl_KeyPress(short& key) override { mCalls.push_back("Press " + std::to_string(key)); }

  bool UserControl_HitTest(Point point) override {
    LastHit = point;
    return false;
  }

  UniqueFont UserControl_Font() override {
    LOGFONTW font{};
    font.lfHeight = kFontHeight;
    return UniqueFont(CreateFontIndirectW(&font));
  }

  void UserControl_Paint(HDC dc) override {
    ++Paints;
    LOGFONTW font{};
    GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
    HadFontAndHollowBrush =
        font.lfHeight == kFontHeight && GetCurrentObject(dc, OBJ_BRUSH) == GetStockObject(HOLLOW_BRUSH);
    // Leaves the strip above y = 10 and right of x = 10 untouched, so whatever lies behind shows
    // through there. Both areas reach far past the control, so colour beyond its edges means that
    // clipping failed.
    Fill(dc, {-1000, kStrip, 1000, 1000}, kBody);
    Fill(dc, {-1000, -1000, kStrip, kStrip}, kCorner);
  }

  static void Fill(HDC dc, const RECT& area, COLORREF colour) {
    // With ETO_OPAQUE and no characters the call only fills the rectangle with the background
    // colour, which needs no brush and so leaves the selected one alone.
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, L"", 0, nullptr);
  }

  Lines& mCalls;
};

class ProbeTest : public testing::Test {
 protected:
  Lines TakeCalls() { return std::exchange(calls, {}); }

  // Must stay declared before the probe, which holds a reference to it. Members are destroyed in
  // reverse order, so a call recorded while the probe is released still finds the list alive.
  Lines calls;
  ComPtr<ProbeControl> probe = Make<ProbeControl>(calls);
};

}  // namespace vexo

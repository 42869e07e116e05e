// Items without a control round them: an owner with round metrics, which notes what it is asked to do.
#pragma once

#include "items/VexoItems.h"
#include "tests/suite/Printing.h"

namespace vexo {

// Stands in for the control when items are tested alone. The items reach it through the ItemOwner
// calls of Part, which writes actions into asked as text and keeps the reported indices in
// vectors, so that a test can compare them after the call.
class NotingOwner final : public ComObject {
 public:
  class Part final : public ItemOwner {
   public:
    using ItemOwner::ItemOwner;

    static constexpr int kLetterWidth = 5;

    ItemMetrics metrics{
        .LineHeight = 13, .ImageWidth = 16, .ImageHeight = 16, .IndentPixels = 10, .Orientation = orVertical};
    MeasurePasses passes;
    int measured = 0;
    int selected = 0;
    std::vector<int> reshaped;
    std::vector<int> rearranged;
    // The names of the actions asked for, each followed by a blank.
    std::string asked;

    // There is no site here, so code that strays into asking for one ends in errInternal and the
    // test fails at once.
    ControlSite& Site() override { throw Error(errInternal); }
    bool IsDesignMode() override { return true; }
    bool ReportsErrorsAsEvents() override { return false; }
    bool Sorted() override { return false; }
    ItemMetrics Metrics() override { return metrics; }
    MeasurePasses Passes() override { return passes; }
    // The width depends on length and boldness alone: "abc" gives 3 * 5 = 15, and 3 * 6 = 18 in
    // bold. The counter shows how often a caption was measured.
    int MeasureCaption(std::wstring_view text, TextFlags style) override {
      ++measured;
      return text.size() * (kLetterWidth + (style & tfBold ? 1 : 0));
    }
    TextFlags PresentStyleOf(const VexoItem& item) override { return item.FontStyle(false, item.Selected()); }
    void ItemReshaped(int index) override { reshaped.push_back(index); }
    void ItemsRearranged(int index) override { rearranged.push_back(index); }
    VexoItem* NewItem() override { return nullptr; }
    void SetNewItem(VexoItem*) override {}
    void SetPanelFlag(PanelKind, bool present) override { asked += present ? "PanelOn " : "PanelOff "; }
    int GetSelectedIndex() override { return selected; }
    void SetCaretIndex(int) override {}
    void RequestEditFocus() override { asked += "Edit "; }
    // A valid window handle without the cost of creating a window.
    HWND GetEditHwnd() override { return GetDesktopWindow(); }
    void RaiseError(int number, std::wstring_view, std::wstring_view) override { throw Error(number); }
    void RaiseItemChange(VexoItem&, std::wstring_view) override {}
    void Refresh() override {}
    void RecalcAndRefresh() override {}
    void MarkLayoutDirty(bool) override {}
    void SyncMetrics() override {}
    void ItemAdded() override {}
    void ItemsRemoved() override {}
    // Only stores the number: no item is told and no event follows, so a test reads back exactly
    // what the collection asked for.
    void SelectIndex(int index) override { selected = index; }
    void EnsureIndexVisible(int) override {}
    void ItemClick(VexoItem&) override {}
    // Noted only when changed is false; a call with true leaves no trace in asked.
    void ToggleItemExpanded(VexoItem&, bool changed) override { asked += changed ? "" : "Toggle "; }
    void TakeFocus() override { asked += "Focus "; }
    void OpenItemDropDown(VexoItem&) override { asked += "Open "; }
    void CloseDropDown() override {}
    void PopupMenuAt(VexoItem&, float, float) override {}
    // The comma makes the note first and then answers. An empty name is neither noted nor
    // accepted.
    bool AddHostedControl(std::wstring_view name) override { return Note("Host", name), !name.empty(); }
    void RemoveHostedControl(std::wstring_view name) override { Note("Drop", name); }
    void HideHostedControl(std::wstring_view name) override { Note("Hide", name); }
    void FocusHostedControl(std::wstring_view name) override { Note("Focus", name); }

   private:
    // Upper case makes names that differ only in case read alike: "Host" with "grid" adds
    // "Host:GRID ". The inner brackets are needed, since action and ":" are both plain character
    // pointers and cannot be added to each other.
    void Note(const char* action, std::wstring_view name) {
      if (!name.empty()) asked += action + (":" + host::Narrow(UpperCase(name))) + " ";
    }
  };

  Part part{*this};
};

class ItemModel : public testing::Test {
 protected:
  VexoItem& Add(int type, std::wstring caption = {}) { return *items->AddItem(0, {}, caption, type).Get(); }
  // Empties the record as it hands it over, so the next check sees only what was asked since.
  std::string TakeAsked() { return std::exchange(owner.asked, {}); }

  // The order of these three members matters. The owner must exist before the collection is
  // created on it, and as members end in reverse, the collection's reference goes before the one
  // that keeps the owner alive.
  ComPtr<NotingOwner> whole = Make<NotingOwner>();
  NotingOwner::Part& owner = whole->part;
  ComPtr<VexoItems> items = VexoItems::Create(owner);
};

}  // namespace vexo

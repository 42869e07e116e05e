// The two options in the registry. A thread reads them once, so each case runs on a new one.

#include <future>

#include "tests/suite/Fixture.h"

namespace vexo {
namespace {

constexpr wchar_t kOptionsKey[] = L"SOFTWARE\\Tarnel\\VexoUI for ActiveX";

// The events that `work` causes on a control with one item.
Lines EventsWith(const wchar_t* option, const std::wstring& value, bool designMode,
                 const std::function<void(host::Form&, const Object& item)>& work) {
  // RegSetKeyValueW takes the size in bytes and wants the terminating null counted, so the value
  // "0" goes in as 4 bytes.
  RegSetKeyValueW(HKEY_LOCAL_MACHINE, kOptionsKey, option, REG_SZ, value.c_str(),
                  (value.size() + 1) * sizeof(wchar_t));
  // The value is already in the registry when the thread starts. Capturing by reference works
  // because this function does not return before thread.get().
  auto thread = std::async(std::launch::async, [&] {
    OleInitialize(nullptr);
    EventLog events;
    Lines raised;
    {
      // The form, the site and the item live in this inner scope so that their COM references are
      // gone before OleUninitialize runs on the same thread.
      const auto form = Make<host::Form>(host::FormOptions{.DesignMode = designMode});
      form->Show();
      const auto site = form->Add(kControlProgId, {L"Vexo1", form->ClientArea()});
      events.Watch(*site.Get());
      const Object item =
          site->Automation().Set(L"CaptionStyle", csNone)[L"VexoItems"].Call(L"Add", 0, L"a", L"a", EditFlat);
      form->Update();
      work(*form.Get(), item);
      raised = events.Only({"MouseOver", "BeforeEdit", "AfterEdit"});
    }
    OleUninitialize();
    return raised;
  });
  EXPECT_TRUE(
      WaitUntil([&] { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  // Deleted only after the wait, since the thread needs the value while it runs and a leftover
  // would change the next call.
  RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kOptionsKey, option);
  return thread.get();
}

TEST(OptionsTest, OnlyAZeroKeepsTheMouseFromAControlInADesigner) {
  const auto point = [](host::Form& form, const Object&) {
    SendMessageW(form.Handle(), WM_MOUSEMOVE, 0, modAPI::Packed({8, 8}));
  };
  EXPECT_EQ(EventsWith(L"VexoWYSIWYG", L"0", true, point), Lines{});
  // "00" is zero as a number but does not keep the mouse away, so the option counts as text.
  EXPECT_EQ(EventsWith(L"VexoWYSIWYG", L"00", true, point), Lines{"MouseOver(a)"});
}

TEST(OptionsTest, WithAPenAnEditOutlastsTheActivation) {
  const auto deactivate = [](host::Form& form, const Object& item) {
    // Selecting the item begins the edit, and WM_NCACTIVATE with FALSE then tells the form that it
    // loses its activation.
    item.Set(L"Selected", true);
    form.Update();
    SendMessageW(form.Handle(), WM_NCACTIVATE, FALSE, 0);
  };
  const std::string begun = "BeforeEdit(a,0,0,0,False)";
  EXPECT_EQ(EventsWith(L"Pen", L"1", false, deactivate), Lines{begun});
  EXPECT_EQ(EventsWith(L"Pen", L"yes", false, deactivate), (Lines{begun, "AfterEdit(a,False)"}));
}

}  // namespace
}  // namespace vexo

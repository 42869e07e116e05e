// The control's own properties and those of its font.

#include "support/Classes.h"
#include "support/Page.h"

namespace vexo::support {
namespace {

class MainPage final : public Page {
 public:
  MainPage() : Page(__uuidof(::MainPage), L"MainPage") {}

 private:
  // Following the font pairs it with that of the control, so that its edits can be repeated there.
  void Follow(Draft& draft, const LateBound&) override { mFont = draft.Follow(L"Font"); }

  void Fill() override {
    std::vector<Property> properties = PropertiesOf(Edits()->Copy());
    // The image size is left to the images page, which picks it with the same test.
    std::erase_if(properties, IsImageSize);
    const std::vector<Property> font = PropertiesOfFont(mFont);
    // The binary search needs the properties sorted by name; it puts the font's rows where "Font"
    // would stand.
    properties.insert(std::ranges::lower_bound(properties, L"Font", {}, &Property::Name), font.begin(),
                      font.end());
    Editor().Show(std::move(properties));
  }

  LateBound mFont;
};

}  // namespace

ComPtr<IUnknown> CreateMainPage() { return Make<MainPage>()->Identity(); }

}  // namespace vexo::support

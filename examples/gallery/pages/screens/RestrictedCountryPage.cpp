#include "Orvane/screens/window/RVORestrictedCountryPresenter.h"
#include "examples/gallery/samples/host/SampleApplicationStatus.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/samples/screens/SampleScreen.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane::gallery {
namespace {

/// Owns a small window of the product that it covers with the notice.
class RestrictedCountryPage final : public CataloguePage, public RVORestrictedCountryPresenter {
public:
    explicit RestrictedCountryPage(bool knowsProduct)
        : CataloguePage("Restricted country",
                        "Where the product may not be used, the notice covers all of the window's content. Close "
                        "closes the window."),
          knowsProduct_(knowsProduct) {}

    void prepareForScreenshot() override { open(); }

    Ref<ApplicationStatusProviding> appStatus() const override { return knowsProduct_ ? host_->appStatus() : nullptr; }
    Reporting reporting() const override { return host_->reporting("restricted"); }
    Ref<NSView> restrictedCountryView() const override { return notice_; }
    void setRestrictedCountryView(Ref<NSView> view) override { notice_ = std::move(view); }
    NSWindow* window() const override { return productWindow_.get(); }

private:
    void viewDidLoad() override {
        const auto openButton = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Open the product's window",
            .style = BRXComponentType::Control::Style::primary,
            .action = weakly(this, [this](auto&) { open(); }),
        });
        addSection("The notice", row({openButton, note(knowsProduct_ ? "With the product's logo and name."
                                                                     : "Without the product's status.")},
                                     16));
    }

    void open() {
        const auto shown = make<NSWindow>(CGSize{640, 440});
        shown->setTitle(sampleProductNames().front());
        shown->setContentViewController(host_->makeController<SampleScreen>(SampleScreen::protection()));
        productWindow_ = shown;
        setRestrictedCountryView(nullptr);
        view()->window()->beginSheet(shown);
        updateRestrictedCountry(true);
    }

    bool knowsProduct_;
    Ref<SampleHost> host_ = make<SampleHost>();
    Weak<NSWindow> productWindow_;
    Ref<NSView> notice_;
};

const PageRegistration<RestrictedCountryPage> withProduct("screens/restricted-country", true);
const PageRegistration<RestrictedCountryPage>
    withoutProduct({.name = "screens/restricted-country-anonymous", .title = "Restricted country, unnamed"}, false);

} // namespace
} // namespace orvane::gallery

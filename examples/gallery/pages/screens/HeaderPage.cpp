/*
 * Shows screen headers in three forms and opens a whole sample screen in a sheet to demonstrate
 * the back button. That button goes through the main navigator, so openScreen installs a
 * SheetNavigator in this role for as long as the sheet is up. Going back calls the navigator's
 * callback, which ends the sheet, and the sheet's completion handler then releases the navigator.
 * The page's back_ member holds it in between.
 */
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/screens/views/ScreenView.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/navigation/Navigator.h"
#include "platform/views/NSWindow.h"

namespace orvane::gallery {
namespace {

using enum HorizontalAlignment;

const std::string subtitle = "Blocks the connections that applications make without asking, and tells you which "
                             "ones it stopped.";

// Creates a screen of its own for each header, as the header belongs to a ScreenView and is filled
// in place there.
Ref<NSView> makeHeaderScreen(const RVOScreenHeaderView::Content& content) {
    const auto screen = ScreenView::create(false);
    screen->screenHeaderView()->setupContent(content);
    return framedScreen(screen, 190);
}

/// Takes the main navigator's way back while a sample screen is up, and ends that screen's sheet.
class SheetNavigator final : public Object, public Navigator {
public:
    // The callback is declared before the registration and so is initialised first and destroyed
    // last. A way back can thus not arrive at a registered navigator whose callback is missing.
    explicit SheetNavigator(std::function<void()> goBack)
        : goBack_(std::move(goBack)), registration_(registerNavigator(NavigatorID::MainNavigatorID, this)) {}

    bool handlesRoute(const std::string&) const override { return false; }
    // No route is handled here, so a request is answered with false at once and its caller is not
    // left waiting.
    void navigate(const NavigationRequest& request) override { request.completionHandler(false); }
    void navigateBack(const std::optional<ContextData>&, const NavigationCompletion& completionHandler) override {
        invokeCallback(*this, goBack_);
        completionHandler(true);
    }

private:
    std::function<void()> goBack_;
    // Ties the registration to the life of this object, so dropping the navigator also gives up
    // its role.
    Subscription registration_;
};

class HeaderPage final : public CataloguePage {
public:
    HeaderPage()
        : CataloguePage("Screen header", "The title bar with its back button over a screen's title and subtitle. "
                                         "A double click on the title bar zooms the window.") {}

    void prepareForScreenshot() override { openScreen(); }

private:
    void viewDidLoad() override {
        addSection("Natural", makeHeaderScreen({.title = "Firewall", .subtitle = subtitle}), Sizing::fullWidth);
        addSection("Centred",
                   makeHeaderScreen({.title = "Identity protection",
                                     .subtitle = "Watches the dark web for your e-mail addresses.",
                                     .alignment = center}),
                   Sizing::fullWidth);
        addSection("With views beside the title", makeDecorated(), Sizing::fullWidth);
        const auto open = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Open as a screen", .action = weakly(this, [this](auto&) { openScreen(); })});
        addSection("Going back", row({open, outcome_}));
    }

    static Ref<NSView> makeDecorated() {
        const auto screen = ScreenView::create(false);
        // A reference into the screen, usable only while the screen is held.
        RVOScreenHeaderView& header = *screen->screenHeaderView();
        header.setupContent({.title = "Device scan", .subtitle = "Last run today at 9:41."});
        header.addViewToTitle(
            ORVViewFactory::createRibbon("3 issues", {BRXBrandFont::body2, BRXThemeColorBase::attention},
                                         brx::attention(), BRXCornerSettings::radius(4), {2, 8, 2, 8}),
            NSStackViewGravity::leading);
        return framedScreen(screen, 190);
    }

    /// A whole screen in a sheet of its own, whose back button ends the sheet.
    void openScreen() {
        // The window is null while the page is not in one, and a window with a sheet already
        // attached gets no second one. In both cases the call does nothing, which also covers a
        // repeated click.
        NSWindow* window = view()->window();
        if (!window || window->attachedSheet())
            return;
        const auto screen = ScreenView::create(false);
        RVOScreenHeaderView& header = *screen->screenHeaderView();
        header.setupContent({.title = "Scan history", .subtitle = "Every scan of the last 30 days."});
        // Only the reporting is passed; what the button does on a click is decided by the
        // navigator installed below.
        header.setupBackButton({.reporting = host_->reporting("history")});
        emplaceContentView(*screen->contentView(), samplePanel("Press the arrow to go back to the previous screen."),
                           true);
        const auto controller = make<NSViewController>();
        controller->setView(screen);
        const auto sheet = make<NSWindow>(CGSize{640, 320});
        sheet->setContentViewController(controller);
        // Installed before the sheet begins, so the back button has its navigator from the moment
        // it can be pressed.
        back_ = make<SheetNavigator>(weakly(this, [this] {
            // Looks the window and its sheet up again, because either may have gone by the time of
            // the click. The outcome text is set in any case.
            if (NSWindow* shown = view()->window(); shown && shown->attachedSheet())
                shown->endSheet(*shown->attachedSheet());
            outcome_->setStringValue("Went back");
        }));
        // Clearing back_ here rather than in the back callback releases the main navigator's role
        // however the sheet comes to end.
        window->beginSheet(sheet, weakly(this, [this](ModalResponse) { back_ = nullptr; }));
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<SheetNavigator> back_;
    Ref<NSTextField> outcome_ = note("");
};

const PageRegistration<HeaderPage> registration("screens/header");

} // namespace
} // namespace orvane::gallery

/*
 * Puts a title bar strip on top of a window background inside the page, and lets buttons drive
 * both it and the real window. Two buttons change the shared application status of host_, which
 * the strip was given as its services, so they never touch the strip directly. The third resizes
 * the window that holds the page by passing a helper view through it.
 */
#include "Orvane/screens/window/ORVWindowBackgroundView.h"
#include "Orvane/screens/window/RVOTitleBarBackgroundController.h"
#include "Orvane/screens/window/RVOWindowResizingView.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/LayerMasks.h"
#include "examples/gallery/samples/host/SampleApplicationStatus.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

class WindowChromePage final : public CataloguePage {
public:
    WindowChromePage()
        : CataloguePage("Window chrome", "The strip along the top of a window follows the product's name and icon; "
                                         "under it lies the window's background. A double click on the strip zooms "
                                         "the window.") {}

private:
    void viewDidLoad() override {
        // Done before the strip's view is first asked for below, so the services are there when it
        // is built.
        titleBar_->setSharedServices(host_);
        addChild(titleBar_);
        const auto window = ORVWindowBackgroundView::create();
        window->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Cuts the strip to the rounded corners as well, since it lies on top of the background.
        setLayerMaskToBounds(*window, true);
        window->layer()->setCornerRadius(10);
        addSizeConstraints(*window, 640, 200);
        // The bottom edge is left out, so the strip keeps a height of its own and the background
        // shows below it.
        emplaceContentView(*window, titleBar_->view(),
                           {NSLayoutAttribute::top, NSLayoutAttribute::leading, NSLayoutAttribute::trailing}, false);

        const auto rename = button("Rename the product", [this] {
            const auto names = sampleProductNames();
            // Wraps round at the end: with three names the index goes 1, 2, 0. It starts at 0, so
            // the first press already shows the second name.
            named_ = (named_ + 1) % names.size();
            host_->appStatus()->appTitle()->assign(names[named_]);
        });
        const auto newIcon = button("Publish a new icon", [this] { host_->appStatus()->appIconChanged()->assign({}); });
        addSection("Title bar and background", column({window, row({rename, newIcon}, 8)}));

        const auto fit = button("Give the window 760 points", [this] {
            // Needed only for the moment in which it enters the window. The height is therefore
            // set before it is placed, and it is removed straight afterwards.
            const auto resizing = make<RVOWindowResizingView>();
            resizing->setRequiredWindowHeight(760);
            emplaceContentView(*view(), resizing, false);
            resizing->removeFromSuperview();
        });
        addSection("Window height", row({fit, note("The window takes the height as the view enters it, and keeps "
                                                   "its top edge where it was.")},
                                        16));
    }

    // The closures passed in hold a bare this; wrapping them in weakly ties each call to the page
    // still being there.
    Ref<BRXTextButton> button(std::string title, std::function<void()> action) {
        return make<BRXTextButton>(BRXTextButton::Settings{
            .title = std::move(title),
            .style = Style::secondary,
            .action = weakly(this, [action = std::move(action)](auto&) { action(); }),
        });
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<RVOTitleBarBackgroundController> titleBar_ = make<RVOTitleBarBackgroundController>();
    std::size_t named_ = 0;
};

const PageRegistration<WindowChromePage> registration("screens/window-chrome");

} // namespace
} // namespace orvane::gallery

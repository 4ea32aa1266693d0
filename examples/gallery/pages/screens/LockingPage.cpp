#include "Orvane/screens/controllers/ORVSkeletonLoadingViewController.h"
#include "Orvane/screens/controllers/RVOViewControllerKeyboardBase.h"
#include "Orvane/screens/controllers/RVOViewLocker.h"
#include "Orvane/screens/navigation/NavigatorHooks.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "platform/core/runloop/NSTimer.h"

#include <utility>

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

Ref<BRXTextButton> makeButton(std::string title, BRXStatefulView::ActionBlock action, Style style = Style::secondary) {
    return make<BRXTextButton>(
        BRXTextButton::Settings{.title = std::move(title), .style = style, .action = std::move(action)});
}

/// Grey bars where a list of results will be.
class SkeletonRows final : public NSView {
public:
    SkeletonRows() {
        NSViews bars;
        for (const CGFloat width : {240.0, 380.0, 320.0, 180.0}) {
            const auto bar = make<BRXFillView>(BRXFillView::Settings{
                .background = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::extraLight),
                .corner = BRXCornerSettings::radius(6)});
            addSizeConstraints(*bar, width, 16);
            bars.emplace_back(bar);
        }
        const auto stack = VStack({.spacing = 12, .alignment = HorizontalAlignment::natural, .views = bars});
        setTranslatesAutoresizingMaskIntoConstraints(false);
        embedView(*this, stack);
    }
};

/// A screen that can lock its window, and names the keys pressed while it is shown.
class KeyboardScreen final : public RVOViewControllerKeyboardBase {
public:
    using RVOViewControllerKeyboardBase::RVOViewControllerKeyboardBase;

protected:
    void loadView() override {
        keyMonitor().onKeyDown = weakly(this, [this](const NSEvent& event) {
            lastKey_->setStringValue("Last key: " + (event.characters.empty() ? std::string("a key without text")
                                                                              : "“" + event.characters + "”"));
            return false;
        });
        const auto lock = makeButton(
            "Lock for 3 seconds",
            weakly(this,
                   [this](auto&) {
                       lockUI(true);
                       status_->setStringValue(isLockedUI() ? "Locked: clicks land on the overlay" : "Not in a window");
                       unlock_ = NSTimer::scheduled(3, weakly(this, [this] {
                                                        lockUI(false);
                                                        status_->setStringValue("Unlocked");
                                                    }));
                   }),
            Style::primary);
        const auto count = makeButton("Count a click", weakly(this, [this](auto&) {
                                          clicks_->setStringValue("Clicks: " + std::to_string(++clickCount_));
                                      }));
        setView(column({row({lock, count, status_}, 12), row({clicks_, lastKey_}, 24)}, 12));
    }

private:
    Ref<NSTextField> status_ = note("Unlocked");
    Ref<NSTextField> clicks_ = note("Clicks: 0");
    Ref<NSTextField> lastKey_ = note("Press a key while this page is shown");
    Ref<NSTimer> unlock_;
    int clickCount_ = 0;
};

class LockingPage final : public CataloguePage {
public:
    LockingPage()
        : CataloguePage("Locking and loading",
                        "A screen locks its window while work runs, a locker does the same for one view, and a "
                        "placeholder flashes slowly until the content has loaded.") {}

private:
    void viewDidLoad() override {
        addChildToNavigator(*this, screen_);
        addSection("The window", screen_->view());

        const auto count = makeButton("Count a click", weakly(this, [this](auto&) {
                                          areaClicks_->setStringValue("Clicks: " + std::to_string(++areaClickCount_));
                                      }));
        const auto area = make<BRXFillView>(BRXFillView::Settings::tile());
        const auto inner = row({count, areaClicks_}, 12);
        inner->setEdgeInsets({16, 16, 16, 16});
        embedView(*area, inner);
        locker_ = make<RVOViewLocker>(area);
        const auto toggle = makeButton("Lock the area", weakly(this, [this](BRXStatefulView& sender) {
                                           isAreaLocked_ = !isAreaLocked_;
                                           locker_->lock(isAreaLocked_);
                                           dynamic_cast<BRXTextButton&>(sender).setTitle(
                                               isAreaLocked_ ? "Unlock the area" : "Lock the area");
                                       }));
        addSection("One view", row({toggle, area}, 16));

        addChildToNavigator(*this, skeleton_);
        addSection("Loading", skeleton_->view(), Sizing::fullWidth);
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<KeyboardScreen> screen_ = host_->makeController<KeyboardScreen>();
    Ref<ORVSkeletonLoadingViewController<SkeletonRows>> skeleton_ =
        host_->makeController<ORVSkeletonLoadingViewController<SkeletonRows>>();
    Ref<RVOViewLocker> locker_;
    Ref<NSTextField> areaClicks_ = note("Clicks: 0");
    int areaClickCount_ = 0;
    bool isAreaLocked_ = false;
};

const PageRegistration<LockingPage> registration("screens/locking");

} // namespace
} // namespace orvane::gallery

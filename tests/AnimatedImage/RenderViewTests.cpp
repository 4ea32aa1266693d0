/*
 * Records what a render view tells its subclass as it is shown, hidden, resized, removed and
 * destroyed, and checks the calls in order. The list is emptied between steps, so an expectation
 * covers just the calls since the previous one.
 */
#include "AnimatedImage/rendering/AIRenderView.h"
#include "tests/support/UITest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

/// Notes what a subclass of the render view is told.
class ListeningRenderView final : public AIRenderView {
public:
    // Keeps a reference, so the list has to outlive the view, which reports even while being
    // destroyed.
    explicit ListeningRenderView(std::vector<std::string>& heard) : heard_(heard) {}

protected:
    void didBecomeVisible() override { heard_.emplace_back("visible"); }
    void didBecomeInvisible() override { heard_.emplace_back("invisible"); }
    void drawableSizeDidChange(CAMetalLayer&, CGSize size) override {
        heard_.push_back(std::to_string(static_cast<int>(size.width)) + 'x' +
                         std::to_string(static_cast<int>(size.height)));
    }

private:
    std::vector<std::string>& heard_;
};

using RenderView = UITest;

TEST_F(RenderView, ItHearsOfItsOwnComingsAndGoingsAndOfEachNewSizeInPixelsOnce) {
    std::vector<std::string> heard;
    auto backdrop = make<NSView>();
    auto view = make<ListeningRenderView>(heard);
    // Lets the frame set below decide the size instead of constraints.
    view->setTranslatesAutoresizingMaskIntoConstraints(true);
    view->setHidden(true);
    backdrop->addSubview(view);
    show(backdrop, {120, 120});
    view->setHidden(false);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("invisible", "invisible", "visible"));

    view->setFrameSize({50, 40});
    settle();
    view->setFrameSize({50, 40});
    backdrop->setNeedsLayout();
    settle();
    // At scale 2, 50 by 40 points become 100 by 80 pixels; settling returns to scale 1.
    window().snapshot(2);
    settle();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("50x40", "100x80", "50x40"));

    view->removeFromSuperview();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("invisible", "invisible"));
    backdrop->addSubview(view);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("visible", "50x40", "visible"));

    closeWindow();
    // The backdrop still owns the view, so releasing the backdrop destroys it. Clearing in between
    // drops what closing the window reported.
    view = nullptr;
    heard.clear();
    backdrop = nullptr;
    EXPECT_THAT(heard, ElementsAre("invisible")) << "as the view goes";
}

} // namespace
} // namespace orvane

// One frame in the middle of a slide from one full screen to the next, against Qt copying two opaque pictures of those
// screens side by side into the window's picture, at the same place.

#include "Orvane/screens/navigation/TransitionAnimator.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "bench/Benchmark.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/views/NSWindow.h"
#include "platform/views/text/NSTextField.h"

#include <QPainter>
#include <QWidget>

namespace orvane::bench {
namespace {

using Transition = TransitionAnimator::Transition;

constexpr int windowWidth = 1100, windowHeight = 720, rowCount = 10, fontSize = 13;
constexpr double frameInterval = 1.0 / 60;
/// A pixel a frame, so that each frame stands on whole pixels, and long enough for every frame that is timed to lie
/// inside it.
constexpr double slideDuration = windowWidth * frameInterval;
/// The frames timed start this far into the slide.
constexpr int firstOffset = 360;

std::string textOfRow(int screen, int row) {
    return "Screen " + std::to_string(screen) + ", item " + std::to_string(row) +
           ": files are checked as they are opened, so threats are stopped early.";
}

/// A heading over rows of an icon and a line of text, on a background of its own.
Ref<NSViewController> makeScreen(int index) {
    const auto screen = views::make();
    screen->layer()->setBackgroundColor(index == 0 ? NSColor{0.96, 0.97, 0.98} : NSColor{0.93, 0.95, 1});
    NSViews rows{NSTextField::makeLabel("Screen " + std::to_string(index), {26, NSFont::Weight::semibold})};
    for (int row = 0; row < rowCount; ++row) {
        const auto icon = views::make(24, 24);
        icon->layer()->setBackgroundColor(index == 0 ? NSColor{0.2, 0.6, 0.3} : NSColor{0.3, 0.3, 0.8});
        icon->layer()->setCornerRadius(12);
        rows.push_back(HStack({.spacing = 12,
                               .alignment = NSLayoutAttribute::centerY,
                               .views = {icon, NSTextField::makeLabel(textOfRow(index, row), {fontSize})}}));
    }
    const auto column = VStack({.spacing = 16, .alignment = HorizontalAlignment::natural, .views = rows});
    addAutolayoutSubviews(*screen, {column});
    NSLayoutConstraint::activate(
        {column->topAnchor() == screen->topAnchor() + 40, column->leadingAnchor() == screen->leadingAnchor() + 40});
    const auto controller = make<NSViewController>();
    controller->setView(screen);
    return controller;
}

class OurSlide {
public:
    OurSlide() {
        parent_->setView(container_);
        window_->setContentViewController(parent_);
        window_->makeKeyAndOrderFront();
        TransitionAnimator::run(nullptr, screens_[0], *container_, *parent_, Transition::noTransition());
        clock_.advance(0);
        finishPainting();
        pictures_[0] = shownPicture(*window_);
        TransitionAnimator::run(screens_[0], screens_[1], *container_, *parent_, Transition::noTransition());
        finishPainting();
        pictures_[1] = shownPicture(*window_);
        TransitionAnimator::run(screens_[1], screens_[0], *container_, *parent_, Transition::noTransition());
        finishPainting();

        TransitionAnimator::run(screens_[0], screens_[1], *container_, *parent_,
                                Transition::slideFrom(CATransitionSubtype::fromRight, slideDuration, {}));
        clock_.advance(firstOffset * frameInterval);
        finishPainting();
    }

    double showNextFrame() {
        const double seconds = secondsTaken([this] {
            clock_.advance(frameInterval);
            finishPainting();
        });
        ++frames_;
        if (!screens_[1]->view()->layer()->animationForKey(kCATransition))
            fail("The slide is over");
        return seconds;
    }

    /// How far the new screen has come in.
    int offset() const { return firstOffset + frames_; }
    /// Each screen on its own, as the window showed it.
    const QImage& picture(int screen) const { return pictures_[screen]; }
    QImage shown() const { return shownPicture(*window_); }

private:
    ManualClock clock_;
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
    Ref<NSViewController> parent_ = make<NSViewController>();
    Ref<NSView> container_ = views::make();
    Ref<NSViewController> screens_[2] = {makeScreen(0), makeScreen(1)};
    QImage pictures_[2];
    int frames_ = 0;
};

/// Has pictures of both screens, opaque, and only copies them to their places.
class QtSlide final : public QWidget {
public:
    explicit QtSlide(const OurSlide& slide) {
        for (int index = 0; index < 2; ++index)
            screens_[index] = slide.picture(index).convertToFormat(QImage::Format_RGB32);
        resize(windowWidth, windowHeight);
        show();
    }

    double showFrame(int offset) {
        return secondsTaken([&] {
            QPainter painter(&frame_);
            painter.drawImage(-offset, 0, screens_[0]);
            painter.drawImage(windowWidth - offset, 0, screens_[1]);
            painter.end();
            repaint();
        });
    }

    QImage shown() { return shownPicture(*this); }

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, frame_); }

    QImage screens_[2];
    QImage frame_{windowWidth, windowHeight, QImage::Format_RGB32};
};

const Registration transitionFrame("transition-frame", 1.0, [] {
    const auto ours = std::make_shared<OurSlide>();
    const auto peer = std::make_shared<QtSlide>(*ours);
    finishPainting();
    return Comparison{{"Orvane", [ours] { return ours->showNextFrame(); },
                       [ours] {
                           return Outcome{{}, ours->shown()};
                       }},
                      {"QPainter", [peer, ours] { return peer->showFrame(ours->offset()); },
                       [peer] {
                           return Outcome{{}, peer->shown()};
                       }},
                      101};
});

} // namespace
} // namespace orvane::bench

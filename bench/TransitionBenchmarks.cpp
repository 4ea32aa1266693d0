// One frame in the middle of a slide from one full screen to the next, against Qt drawing two pictures of those screens
// side by side into the window's picture.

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
/// Long enough for every frame that is timed to lie inside it.
constexpr double slideDuration = 600;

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
        TransitionAnimator::run(screens_[0], screens_[1], *container_, *parent_,
                                Transition::slideFrom(CATransitionSubtype::fromRight, slideDuration, {}));
        clock_.advance(slideDuration / 3);
        finishPainting();
    }

    double showNextFrame() {
        const double seconds = secondsTaken([this] {
            clock_.advance(frameInterval);
            finishPainting();
        });
        if (!screens_[1]->view()->layer()->animationForKey(kCATransition))
            fatalError("The slide is over");
        return seconds;
    }

private:
    ManualClock clock_;
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
    Ref<NSViewController> parent_ = make<NSViewController>();
    Ref<NSView> container_ = views::make();
    Ref<NSViewController> screens_[2] = {makeScreen(0), makeScreen(1)};
};

/// Has both screens drawn once, and then only moves the two pictures.
class QtSlide final : public QWidget {
public:
    QtSlide() {
        for (int index = 0; index < 2; ++index)
            screens_[index] = drawScreen(index);
        resize(windowWidth, windowHeight);
        show();
    }

    double showNextFrame() {
        return secondsTaken([this] {
            step_ = (step_ + 7) % windowWidth;
            QPainter painter(&frame_);
            painter.drawImage(-step_, 0, screens_[0]);
            painter.drawImage(windowWidth - step_, 0, screens_[1]);
            painter.end();
            repaint();
        });
    }

private:
    static QImage drawScreen(int index) {
        QImage image(windowWidth, windowHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(index == 0 ? QColor::fromRgbF(0.96, 0.97, 0.98) : QColor::fromRgbF(0.93, 0.95, 1));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(26);
        painter.setFont(font);
        painter.drawText(40, 70, QStringLiteral("Screen %1").arg(index));
        font.setPixelSize(fontSize);
        painter.setFont(font);
        for (int row = 0; row < rowCount; ++row) {
            const int top = 100 + row * 40;
            painter.setBrush(index == 0 ? QColor::fromRgbF(0.2, 0.6, 0.3) : QColor::fromRgbF(0.3, 0.3, 0.8));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(40, top, 24, 24);
            painter.setPen(Qt::black);
            painter.drawText(76, top + 17, QString::fromStdString(textOfRow(index, row)));
        }
        return image;
    }

    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, frame_); }

    QImage screens_[2];
    QImage frame_{windowWidth, windowHeight, QImage::Format_ARGB32_Premultiplied};
    int step_ = 0;
};

const Registration transitionFrame("transition-frame", [] {
    const auto ours = std::make_shared<OurSlide>();
    const auto peer = std::make_shared<QtSlide>();
    finishPainting();
    return Comparison{{"Orvane", [ours] { return ours->showNextFrame(); }},
                      {"QPainter", [peer] { return peer->showNextFrame(); }},
                      101};
});

} // namespace
} // namespace orvane::bench

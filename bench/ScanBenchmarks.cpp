// One frame of the second brand's scanning screen while a scan runs: the lens and its particles move, and a new path
// and progress come in. Against Qt repainting a page of a table of the same size: the pictures differ by design, so
// what is compared is that each side painted a frame of that size.

#include "Orvane/scanning/screens/ScreenViewForScanningProtocol.h"
#include "bench/Benchmark.h"
#include "platform/core/runloop/Clock.h"
#include "platform/views/NSViewClassRegistry.h"
#include "platform/views/NSWindow.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace orvane::bench {
namespace {

constexpr int windowWidth = 1100, windowHeight = 720, fontSize = 13;
/// The lens moves a step each thirtieth of a second.
constexpr double frameInterval = 1.0 / 30;

// Step 5 gives a path ending in IMG_4005.heic, so each step has a text of its own to lay out.
std::string pathOf(int step) {
    return "/Users/robin/Documents/Projects/Harbour bridge/site photos/IMG_" + std::to_string(4000 + step) + ".heic";
}

class OurScanFrame {
public:
    OurScanFrame() {
        screen_ = view_.as<ScreenViewForScanningProtocol>();
        if (!screen_)
            fail("The scanning screen is not registered");
        screen_->setupWithTitle("Deep scan");
        screen_->setProgressAnimation(ScanAnimationKind::deepScan);
        window_->setContentView(view_);
        window_->makeKeyAndOrderFront();
        screen_->setAnimating(true);
        clock_.advance(1);
        finishPainting();
        // Observed only from here on, so the window's opening paints above are not counted.
        paints_ = window_->observePaints([this] { ++painted_; });
    }

    double showNextFrame() {
        ++step_;
        // Cleared for each frame, so outcome() speaks of the latest frame alone.
        painted_ = 0;
        return secondsTaken([this] {
            screen_->setCurrentActivityWithPath(pathOf(step_));
            screen_->setCurrentActivityDetail(std::to_string(step_ * 13) + " files checked", std::nullopt);
            // The progress wraps round: step 250 shows 0.25, and step 1000 is back at 0.
            screen_->setProgress(static_cast<CGFloat>(step_ % 1000) / 1000, 0);
            // The clock moves within the timed part, so what the animation does for its step is
            // measured along with the new texts.
            clock_.advance(frameInterval);
            finishPainting();
        });
    }

private:
    // Declared first, so the clock is there before the window and the view are made and is
    // destroyed after them.
    ManualClock clock_;
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{windowWidth, windowHeight});
    Ref<NSView> view_ = NSViewClassRegistry::makeView("ScreenViewForScanningViewLayoutQuorl");
    Ref<ScreenViewForScanningProtocol> screen_;
    int step_ = 0;

public:
    // Whether anything was painted, then the picture's width and height. The number of paints is
    // left out, and QtTablePage::outcome() keeps the same order so that the two can be compared.
    Outcome outcome() const {
        const QImage shown = shownPicture(*window_);
        return {{painted_ > 0 ? 1.0 : 0.0, 1.0 * shown.width(), 1.0 * shown.height()}, {}};
    }

private:
    Subscription paints_;
    int painted_ = 0;
};

class PathModel final : public QAbstractTableModel {
public:
    // The table is flat: a valid parent is a cell, and cells have no rows or columns under them.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1000; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        // Row 3 reads IMG_4003.heic at the end of its path, then 39 in both other columns.
        return QString::fromStdString(index.column() == 0 ? pathOf(index.row()) : std::to_string(index.row() * 13));
    }
};

class QtTablePage final : public QObject {
public:
    QtTablePage() {
        // A table view's cells are painted in its viewport, so that is where the paint events
        // arrive, not at the view itself.
        view_.viewport()->installEventFilter(this);
        QFont font(QStringLiteral("Inter"));
        font.setPixelSize(fontSize);
        view_.setFont(font);
        view_.setModel(&model_);
        view_.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        view_.resize(windowWidth, windowHeight);
        view_.show();
    }

    double repaintPage() {
        painted_ = 0;
        // repaint() paints before it returns, where update() would only queue a paint that could
        // fall outside the timing.
        return secondsTaken([this] { view_.viewport()->repaint(); });
    }

    Outcome outcome() {
        const QImage shown = shownPicture(view_);
        return {{painted_ > 0 ? 1.0 : 0.0, 1.0 * shown.width(), 1.0 * shown.height()}, {}};
    }

    bool eventFilter(QObject*, QEvent* event) override {
        painted_ += event->type() == QEvent::Paint ? 1 : 0;
        // False passes the event on; true would swallow the paint and leave the page undrawn.
        return false;
    }

private:
    // Declared before the view, so the view is destroyed while its model still exists.
    PathModel model_;
    QTableView view_;
    int painted_ = 0;
};

const Registration scanFrame("scan-frame", 1.0, [] {
    const auto ours = std::make_shared<OurScanFrame>();
    const auto peer = std::make_shared<QtTablePage>();
    // Both windows settle here, so their first paints are not charged to the first frame that is
    // timed.
    finishPainting();
    return Comparison{{"Orvane", [ours] { return ours->showNextFrame(); }, [ours] { return ours->outcome(); }},
                      {"QTableView", [peer] { return peer->repaintPage(); }, [peer] { return peer->outcome(); }},
                      101};
});

} // namespace
} // namespace orvane::bench

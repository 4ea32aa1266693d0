/*
 * Shows a ring and a dial of scan progress in several forms, and a timer that makes up progress
 * for work that can't be measured. Progress is a fraction from 0 to 1. The buttons and the timer
 * all pass it to show(), which sets the ring and both dials together, so the two sections drive
 * the same views. The ring with a count stands apart and keeps the number it was given.
 */
#include "Orvane/scanning/progress/ORVFakeWorkProgressTimer.h"
#include "Orvane/scanning/progress/ORVProgressView.h"
#include "Orvane/scanning/progress/RVODariCircularProgressView.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/animation/BRXAnimate.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

// The action is called with the button as its argument. The page's actions have no use for it and
// leave it unnamed.
Ref<BRXTextButton> makeButton(std::string title, BRXStatefulView::ActionBlock action) {
    return make<BRXTextButton>(
        BRXTextButton::Settings{.title = std::move(title), .style = Style::secondary, .action = std::move(action)});
}

class ProgressViewsPage final : public CataloguePage {
public:
    ProgressViewsPage()
        : CataloguePage("Scan progress", "The ring and the dial that show how far a scan has come, and the paced "
                                         "progress that can feed them when the work can't be measured.") {}

private:
    void viewDidLoad() override {
        for (const auto& view : NSViews{ring_, dial_, plainDial_})
            addExactConstraints(*view, 200, 200);
        ring_->setProgress(0.42);
        dial_->setProgress(0.42);
        plainDial_->setPlainProgressBar();
        plainDial_->setProgress(0.42);
        // This ring shows a number of items where the others show a share, so its percentage is
        // hidden.
        counted_->updateProgress(1284);
        counted_->percentLabel()->setHidden(true);
        addExactConstraints(*counted_, 200, 200);

        // Spin and Stop act on the first ring alone. The actions hold the page weakly, because the
        // page owns the views that hold them.
        addSection("Ring and dial",
                   column({row({captioned(ring_, "Ring"), captioned(counted_, "Ring with a count of items"),
                                captioned(dial_, "Dial"), captioned(plainDial_, "Plain dial")},
                               32),
                           row({makeButton("0%", weakly(this, [this](auto&) { show(0); })),
                                makeButton("42%", weakly(this, [this](auto&) { show(0.42); })),
                                makeButton("100%", weakly(this, [this](auto&) { show(1); })),
                                makeButton("Glide to 100%", weakly(this, [this](auto&) { glide(); })),
                                makeButton("Spin", weakly(this, [this](auto&) { ring_->startAnimating(); })),
                                makeButton("Stop", weakly(this, [this](auto&) { ring_->stopAnimating(); }))},
                               12)},
                          24));
        addSection("Paced progress",
                   column({row({makeButton("Start a 4 s piece of work", weakly(this, [this](auto&) { startWork(); })),
                                makeButton("Report it done", weakly(this, [this](auto&) { work_->notifyWorkDone(); })),
                                makeButton("Clear", weakly(this, [this](auto&) { work_->clear(); }))},
                               12),
                           workState_},
                          12));
    }

    // Sets the three views at once, without an animation of its own. The last caller wins: a click
    // on "42%" during paced work lasts until the timer next reports.
    void show(CGFloat progress) {
        ring_->setProgress(progress);
        dial_->setProgress(progress);
        plainDial_->setProgress(progress);
    }

    // Starts from zero wherever the views stand, or a glide from 100% would have no way to go. The
    // reset is made outside the animation, so just the way up takes the two seconds.
    void glide() {
        show(0);
        BRXAnimate(2, CAMediaTimingFunction::easeInEaseOut(), [this] {
            // The animator changes the value by the name of its key, so "progress" has to match
            // what both kinds of view animate.
            ring_->animator().setValue(1, "progress");
            dial_->animator().setValue(1, "progress");
            plainDial_->animator().setValue(1, "progress");
        });
    }

    // The text changes before the timer starts, so "Done" can't be overwritten by "Working…" from
    // the same run. The first function moves the views as the timer reports, and the second runs
    // at the end. For that the work must also be reported done, which the button beside it does
    // through notifyWorkDone().
    void startWork() {
        workState_->setStringValue("Working…");
        work_->start(4, 3, weakly(this, [this](CGFloat progress) { show(progress); }),
                     weakly(this, [this] { workState_->setStringValue("Done"); }));
    }

    Ref<ORVProgressView> ring_ = make<ORVProgressView>();
    Ref<ORVProgressView> counted_ = make<ORVProgressView>();
    Ref<RVODariCircularProgressView> dial_ = make<RVODariCircularProgressView>();
    Ref<RVODariCircularProgressView> plainDial_ = make<RVODariCircularProgressView>();
    // One timer serves all three buttons of its section, so they act on the same piece of work.
    Ref<ORVFakeWorkProgressTimer> work_ = make<ORVFakeWorkProgressTimer>();
    Ref<NSTextField> workState_ = note("The progress runs for at least 4 s, and ends half a second after both that "
                                       "time is over and the work is reported done.");
};

const PageRegistration<ProgressViewsPage> registration({.name = "scanning/progress", .title = "Scan progress"});

} // namespace
} // namespace orvane::gallery

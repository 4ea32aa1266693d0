/*
 * Shows status marks, linear bars and circular rings at fixed amounts of progress, next to ones
 * that animate. The three builders are static and keep nothing on the page; whatever must outlive
 * them is held by the views or by a button's action. Amounts are fractions from 0 to 1, and
 * animated samples have to be started by hand after they are made. The delay before a screenshot
 * gives the running animations time to reach a telling position.
 */
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/progress/BRXCircularProgressView.h"
#include "host/BrenvaUIKit/progress/BRXElipsesAnimation.h"
#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"
#include "host/BrenvaUIKit/progress/BRXLinearUndeterministicProgressView.h"
#include "host/BrenvaUIKit/progress/BRXStatusView.h"
#include "host/BrenvaUIKit/theme/BRXStyleGuide.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

class ProgressPage final : public CataloguePage {
public:
    ProgressPage()
        : CataloguePage("Status and progress", "Marks for how something went, and bars and rings for how far it is.") {}

    /// Not the moment, a second in, at which the three ellipses of the working ring lie over each other.
    TimeInterval screenshotDelay() const override { return 2; }

private:
    void viewDidLoad() override {
        addSection("Status marks", makeMarks());
        addSection("Bars", makeBars());
        addSection("Rings", makeRings());
    }

    // Builds one column per state, with a row for each type and a mark for each layout: 5 states
    // by 3 types by 3 layouts make 45 marks.
    static Ref<NSView> makeMarks() {
        using enum BRXStatusView::State;
        using enum BRXStatusView::SecondaryType;
        using enum BRXStatusView::Layout;
        // A flat list beside the nested rows, so that the Play button can reach the marks without
        // walking the views.
        std::vector<Ref<BRXStatusView>> all;
        NSViews columns;
        for (const auto& [state, name] : {std::pair(success, "Success"),
                                          {info, "Info"},
                                          {attention, "Attention"},
                                          {warning, "Warning"},
                                          {failure, "Failure"}}) {
            NSViews rows;
            for (const auto type : {filled, stroked, symbolOnly}) {
                NSViews marks;
                for (const auto layout : {large, medium, small}) {
                    all.push_back(make<BRXStatusView>(state));
                    all.back()->apply(type, layout);
                    marks.emplace_back(all.back());
                }
                rows.emplace_back(row(marks, 8));
            }
            columns.push_back(captioned(column(rows, 8), name));
        }
        // The action captures the list by value: the local is gone by the time of a click, and the
        // copied Refs keep the marks alive as long as the action.
        const auto play = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Play", .style = BRXComponentType::Control::Style::secondary, .action = [all](BRXStatefulView&) {
                for (const auto& mark : all)
                    mark->startAnimating();
            }});
        return column({row(columns, 40), play});
    }

    static Ref<NSView> makeBars() {
        const auto bar = [](CGFloat progress, CGFloat width) {
            auto view = make<BRXLinearProgressView>();
            view->setProgress(progress);
            addExactConstraints(*view, width, std::nullopt);
            return view;
        };
        NSViews meters;
        for (int severity = 0; severity <= 3; ++severity) {
            // Dividing by 3.0 keeps the fraction, giving 0, 0.33, 0.67 and 1. Dividing by the
            // integer 3 would give 0 for the first three meters.
            const auto meter = bar(severity / 3.0, 112);
            // The pattern count of 3 matches the divisor above, so one step of severity covers one
            // of the three repeats. A dash of length 0 still draws because of the round cap, which
            // extends it by half the line width at both ends.
            BRXLineStyle line{{.color = NSColor::white(),
                               .width = 4,
                               .cap = CGLineCap::round,
                               .pattern = {0, 12},
                               .patternModification = BRXLinePatternModification::resizePatternDashes,
                               .patternCount = 3}};
            meter->setProgressLine(line);
            // Only the colour changes between the two lines, so the dashes of the track and of the
            // progress fall in the same places.
            line.color = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light);
            meter->setBackgroundLine(line);
            meter->setProgressGradient(BRXStyleGuide::Extra::progressGradient());
            meters.push_back(captioned(meter, std::to_string(severity) + " of 3"));
        }
        const auto waiting = make<BRXLinearUndeterministicProgressView>();
        addExactConstraints(*waiting, 160, std::nullopt);
        // This bar has no amount to set; its motion is what it has to show.
        waiting->startAnimating();
        return column({row({captioned(bar(0, 160), "Empty"), captioned(bar(0.42, 160), "42%"),
                            captioned(bar(1, 160), "Done"), captioned(waiting, "Unknown length")},
                           24, NSLayoutAttribute::bottom),
                       row(meters, 32)},
                      24);
    }

    static Ref<NSView> makeRings() {
        const auto spinner = make<BRXCircularProgressView>();
        // The spinner gets its size from this preset, which is why it is left out of the loop
        // below that fixes the others at 96 by 96.
        spinner->apply(BRXComponentType::BRXCircularProgressView::small, constraintDimensions::allCases);
        spinner->startAnimating();

        const auto ring = make<BRXCircularProgressView>(), dial = make<BRXCircularProgressView>();
        // The phase is half the dash length, 0.75 of 1.5, so the two should change together. Sixty
        // ticks stand 6 degrees apart on a full circle, and the progress of 0.4 set below covers
        // 24 of them.
        BRXLineStyle ticks{{.color = brx::accent(), .width = 6, .pattern = {1.5}, .phase = -0.75, .patternCount = 60}};
        dial->setProgressLine(ticks);
        // Takes the dial's own track colour, which must be read before the next line replaces that
        // track. The rest of the style is kept, so the ticks of track and progress coincide.
        ticks.color = dial->backgroundLine().color;
        dial->setBackgroundLine(ticks);
        ring->setProgress(0.66);
        dial->setProgress(0.4);

        const auto working = make<BRXElipsesAnimation>(), done = make<BRXElipsesAnimation>();
        working->startAnimating();
        // Finished without having been started, so this sample shows the end state beside the
        // running one.
        done->finish();
        for (const auto& view : NSViews{ring, dial, working, done})
            addExactConstraints(*view, 96, 96);
        return row({captioned(ring, "Ring"), captioned(dial, "Dial"), captioned(working, "Working"),
                    captioned(done, "Finished"), captioned(spinner, "Spinner")},
                   40, NSLayoutAttribute::bottom);
    }
};

const PageRegistration<ProgressPage> registration({.name = "kit/progress", .title = "Status and progress"});

} // namespace
} // namespace orvane::gallery

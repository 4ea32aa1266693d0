/*
 * Shows three action bars, each at the bottom of a framed sample screen. The first follows a
 * selection count that the check boxes change, the second is expanded and set active by buttons
 * above it, and the third starts an action and counts how often it has finished. Timers stand in
 * for the work, and the bars, labels and timers are page members so that later callbacks can reach
 * them.
 */
#include "Orvane/foundation/views/SharedControls.h"
#include "Orvane/screens/bars/RVOScreenActionView.h"
#include "Orvane/screens/bars/RVOScreenActionViewX.h"
#include "Orvane/screens/bars/RVOStaticScreenActionView.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/reactive/Observable.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane::gallery {
namespace {

using ButtonStyle = BRXComponentType::Control::Style;

// Each entry becomes one check box, so the array also sets the length of the list.
const char* const threats[] = {"Adware.Genieo in Downloads", "Trojan.Shlayer in a mail attachment",
                               "PUP.DiskTuner in Applications", "Exploit.PDF in Documents"};

/// Counts the ticked rows of a sample list.
class SampleSelection final : public Object, public HXTableSelectableItemsCounter {
public:
    // Hands out the observable itself, so a reader can follow later changes as well as read the
    // present value.
    Ref<RxObservable<int>> selectedCount() const override { return count_; }
    // Takes a difference, not a new total. Ticking two rows and clearing one gives 0 + 1 + 1 - 1 =
    // 1.
    void change(int by) { count_->assign(count_->value() + by); }

private:
    Ref<Observable<int>> count_ = make<Observable<int>>(0);
};

/// A list with a bar at its bottom, as a screen has them.
Ref<NSView> listWithBar(const NSViews& rows, const Ref<NSView>& bar, CGFloat height) {
    const auto screen = views::make();
    const auto list = VStack({.spacing = 12, .alignment = HorizontalAlignment::natural, .views = rows});
    addAutolayoutSubviews(*screen, {list, bar});
    // The list is fixed only at its top and leading edge and the bar only at the bottom and sides.
    // Nothing keeps them apart vertically, so the height passed in has to have room for both.
    NSLayoutConstraint::activate({
        list->topAnchor() == screen->topAnchor() + 24,
        list->leadingAnchor() == screen->leadingAnchor() + 56,
        bar->leadingAnchor() == screen->leadingAnchor(),
        bar->trailingAnchor() == screen->trailingAnchor(),
        bar->bottomAnchor() == screen->bottomAnchor(),
    });
    return framedScreen(screen, height);
}

class ActionBarsPage final : public CataloguePage {
public:
    ActionBarsPage()
        : CataloguePage("Action bars", "The bars at the bottom of list screens: one that follows the selection, one "
                                       "that the screen drives, and one that always stands.") {}

    // Acts through the check boxes as a user would, because the selection count changes only in
    // their action blocks. The size checks make the call do nothing before viewDidLoad has created
    // the rows.
    void prepareForScreenshot() override {
        if (!rows_.empty())
            rows_[0]->performUserAction();
        if (rows_.size() > 2)
            rows_[2]->performUserAction();
    }

private:
    void viewDidLoad() override {
        addSection("Following the selection", makeSelectionBar(), Sizing::fullWidth);
        addSection("Driven by the screen", makeDrivenBar(), Sizing::fullWidth);
        addSection("Always there", makeStaticBar(), Sizing::fullWidth);
    }

    Ref<NSView> makeSelectionBar() {
        selectionBar_->setLeftLabelFormattingString("%d threats selected");
        selectionBar_->buttonStack()->addArrangedSubview(
            sampleButton("Move to quarantine", ButtonStyle::primary, weakly(this, [this](auto&) { quarantine(); })));
        // From here on the bar gets its count from selection_. The check boxes never address the
        // bar; they change the count and the bar follows it.
        selectionBar_->setDataModel(selection_);
        NSViews rows;
        for (const char* threat : threats) {
            const auto box = make<BRXCheckBox>();
            box->addTitle(threat);
            // The state read here is the one after the click, so a box that is now on adds one and
            // a box that is now off takes one away. This keeps the count equal to the number of
            // ticked rows, provided each change of state comes through this block.
            box->actionBlock = weakly(this, [this](BRXStatefulView& sender) {
                const bool ticked = static_cast<BRXCheckBox&>(sender).selectionState() == NSControlStateValue::on;
                selection_->change(ticked ? 1 : -1);
            });
            rows_.push_back(box);
            rows.emplace_back(box);
        }
        return listWithBar(rows, selectionBar_, 280);
    }

    // The count is put into the text when the action starts, so ticking rows during the move does
    // not change the description. The rows and their ticks stay as they are afterwards.
    void quarantine() {
        selectionBar_->actionStarted("Moving " + std::to_string(selection_->selectedCount()->value()) +
                                     " threats to quarantine…");
        // The work itself is quick; the bar keeps its description up for two seconds anyway.
        finishing_ = NSTimer::scheduled(0.4, weakly(this, [this] { selectionBar_->actionFinished(); }));
    }

    Ref<NSView> makeDrivenBar() {
        driven_->setupLeftLabel("[h]Wi-Fi Home[/h] selected", brx::success());
        driven_->setupRightLabelPressESC();
        driven_->setupActivityLabel()->setStringValue("Checking the network…");
        driven_->buttonStack()->addArrangedSubview(sampleButton("Forget", ButtonStyle::secondary));
        // The bar starts expanded to agree with the first title of the button below, "Collapse".
        driven_->setExpanded(true);
        const auto expand = sampleButton("Collapse", ButtonStyle::secondary);
        // The title is taken from the bar after the switch, not from a flag of its own, so button
        // and bar cannot drift apart. It names what the next click will do.
        expand->actionBlock = weakly(this, [this](BRXStatefulView& sender) {
            driven_->setExpanded(!driven_->expanded(), 0.3);
            static_cast<BRXTextButton&>(sender).setTitle(driven_->expanded() ? "Collapse" : "Expand");
        });
        const auto activity = sampleButton("Start activity", ButtonStyle::secondary);
        // Works like the expand button: the bar holds the state, and the title is chosen from its
        // new value.
        activity->actionBlock = weakly(this, [this](BRXStatefulView& sender) {
            driven_->setActivity(!driven_->activity(), 0.25, true);
            static_cast<BRXTextButton&>(sender).setTitle(driven_->activity() ? "End activity" : "Start activity");
        });
        return listWithBar({row({expand, activity}, 12)}, driven_, 200);
    }

    Ref<NSView> makeStaticBar() {
        fixed_->buttonStack()->addArrangedSubview(
            sampleButton("Update now", ButtonStyle::primary, weakly(this, [this](auto&) {
                             fixed_->actionStarted("Downloading virus definitions…");
                             // The timer only tells the bar that the work is over. Counting and
                             // the new text are left to the bar's finished handler below.
                             updating_ = NSTimer::scheduled(0.8, weakly(this, [this] { fixed_->actionFinished(); }));
                         })));
        // Runs when the bar reports the activity finished, so the count covers completed updates
        // and not clicks. The first gives "Definitions updated 1 time on this page", the second "2
        // times".
        fixed_->setActivityFinishedHandler(weakly(this, [this] {
            ++updates_;
            updated_->setStringValue("Definitions updated " + std::to_string(updates_) +
                                     (updates_ == 1 ? " time" : " times") + " on this page");
        }));
        // Replaced by the handler above once the first update has finished.
        updated_->setStringValue("The virus definitions are from this morning.");
        return listWithBar({updated_}, fixed_, 180);
    }

    // Shared by the check boxes, which change it, the bar, which shows it, and quarantine(), which
    // reads it.
    Ref<SampleSelection> selection_ = make<SampleSelection>();
    Ref<RVOScreenActionView> selectionBar_ = make<RVOScreenActionView>();
    std::vector<Ref<BRXCheckBox>> rows_;
    Ref<RVOScreenActionViewX> driven_ = make<RVOScreenActionViewX>();
    Ref<RVOStaticScreenActionView> fixed_ = make<RVOStaticScreenActionView>();
    Ref<NSTextField> updated_ = makeWrappingLabelWithStyle(BRXBrandFont::body1, NSTextAlignment::natural);
    // Holds the timer that ends the quarantine action; each new action puts its own timer here.
    Ref<NSTimer> finishing_;
    Ref<NSTimer> updating_;
    int updates_ = 0;
};

const PageRegistration<ActionBarsPage> registration("screens/action-bars");

} // namespace
} // namespace orvane::gallery

/*
 * Lays out the shared small controls in five sections, from status marks to toggles and ribbons.
 * Most of them are only built and captioned, but the update button and the toggle play through a
 * busy state, with a delay on the main queue in place of real work. The update button is a field
 * because the screenshot hook presses it as well.
 */
#include "Orvane/foundation/views/ControlStates.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXImageButton.h"
#include "host/BrenvaUIKit/popups/BRXTextTooltipCreator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/runloop/DispatchQueue.h"

namespace orvane::gallery {
namespace {

using namespace ORVViewFactory;
using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

class FactoryPage final : public CataloguePage {
public:
    FactoryPage() : CataloguePage("Control factory", "The small controls that screens, cards and sheets share.") {}

    // Presses the button as a user would, so the picture shows its busy state if it is taken
    // within the three seconds before the activity finishes. The action is set in makeButtons(),
    // so the view has to be loaded first.
    void prepareForScreenshot() override { update_->performUserAction(); }

private:
    void viewDidLoad() override {
        addSection("Status marks", makeMarks());
        addSection("Meters", makeMeters());
        addSection("Bullet points in a card stack", makeBulletPoints());
        addSection("Buttons", makeButtons());
        addSection("Small things", makeSmallThings());
    }

    static Ref<NSView> makeMarks() {
        using enum StatusViewSeverities;
        using enum BRXStatusView::SecondaryType;
        NSViews groups;
        // Only the first entry spells out its type; the others are converted to the same pair of a
        // severity and a C string.
        for (const auto& [severity, name] : {std::pair{success, "Success"},
                                             {info, "Info"},
                                             {attention, "Attention"},
                                             {warning, "Warning"},
                                             {failure, "Failure"}}) {
            groups.push_back(
                captioned(row({createStatusView(severity, filled, 16), createStatusView(severity, filled, 24),
                               createStatusView(severity, stroked, 48)},
                              8),
                          name));
        }
        return row(groups, 32);
    }

    static Ref<NSView> makeMeters() {
        NSViews meters;
        for (const char* name : {"Harmless", "Low", "Medium", "High"}) {
            // The number of meters made so far serves as the level, since each round adds one:
            // "Harmless" gets 0, "Low" 1, "Medium" 2 and "High" 3. The names therefore have to
            // stay in rising order.
            const auto meter = createMeter(static_cast<int>(meters.size()));
            meter->setAccessibilityLabel("Severity");
            addSizeConstraints(*meter, 120, std::nullopt);
            meters.push_back(captioned(meter, name));
        }
        return row(meters, 32);
    }

    // The severities here come from NotificationSeverity, while makeMarks() takes names such as
    // success from StatusViewSeverities. Importing the enums inside the functions keeps the two
    // sets apart.
    static Ref<NSView> makeBulletPoints() {
        using enum NotificationSeverity;
        using enum BRXThemeColorOpacity;
        const auto stack = createWarningCardStack(ProductFeatureStatusInfoPlacement::preview);
        stack->addArrangedSubview(createBulletPoint(success, "Downloads are checked as they arrive", primary));
        stack->addArrangedSubview(createBulletPoint(
            attention, "Three applications haven’t been updated for a year, and may have flaws that attackers know of",
            primary));
        stack->addArrangedSubview(createBulletPoint(critical, "The firewall is off", secondary));
        return stack;
    }

    // Not static like the other builders, because it sets up update_, which belongs to the page.
    Ref<NSView> makeButtons() {
        const auto next = textButtonWithArrow(Style::primary, Size::large, {20, 20}, "continue");
        next->setTitle("Continue");
        const auto results = textButtonWithAccentArrow(Size::large, {16, 16},
                                                       BRXFontSettings(BRXBrandFont::h5, brx::accent()), "results");
        results->setTitle("Show results");

        update_->setTitle("Check for updates");
        // Both the action and the delayed step hold the page weakly, as the page may be gone
        // before the three seconds are over. The step that finishes also gives the button its next
        // title, "Check again".
        update_->actionBlock = weakly(this, [this](auto&) {
            startActivity(*update_, "Checking…");
            DispatchQueue::main().asyncAfter(
                3, weakly(this, [this] { finishActivity(*update_, "Up to date", "Check again"); }));
        });
        return row({next, results, update_});
    }

    static Ref<NSView> makeSmallThings() {
        const auto toggle = createFeatureToogle();
        toggle->setAccessibilityLabel("Web shield");
        // The toggle is put into the running state before it is shown, so it does not start out
        // without a state.
        apply(*toggle, componentStates::Running{});
        // The block is stored in the toggle itself, so it captures a plain reference; a Ref would
        // make the toggle hold itself. The delayed step runs outside that block and may come after
        // the toggle is gone, hence the weak wrapper.
        toggle->actionBlock = [&toggle = *toggle](auto&) {
            DispatchQueue::main().asyncAfter(1, weakly(&toggle, [&toggle] { toggle.finishBusy(true, true); }));
        };

        const auto help = CreateToolTipButton("help");
        help->setAccessibilityLabel("About the web shield");
        help->setToolTipCreationContext(make<BRXTextTooltipCreator>("Blocks websites that are known to do harm"));

        const auto remove = make<BRXImageButton>(
            BRXImageButton::Settings{.assets = CreateDefaultRowDeleteAssets(), .style = Style::plain});
        remove->setAccessibilityLabel("Delete");

        const auto ribbon = createRibbon("Recommended", {BRXBrandFont::h6, BRXThemeColorBase::accent}, brx::accent(),
                                         BRXCornerSettings::round(), {4, 12, 4, 12});
        // Each stands on the middle line of the tallest, the toggle, over its caption.
        const auto onMiddleLine = [](Ref<NSView> sample, std::string caption) {
            // The fixed height of 28 gives samples of different heights a common middle: one of 16
            // points has 6 above and 6 below it. Leading and trailing are pinned, so the width
            // follows the sample, while its height is left alone.
            const auto slot = views::makeWithHeight(28);
            emplaceContentView(*slot, std::move(sample),
                               {NSLayoutAttribute::leading, NSLayoutAttribute::trailing, NSLayoutAttribute::centerY},
                               true);
            return captioned(slot, std::move(caption));
        };
        // The slots are equally high, so aligning the row at the bottom also brings the captions
        // onto one line.
        return row({onMiddleLine(toggle, "Toggle"), onMiddleLine(help, "Tooltip"), onMiddleLine(remove, "Delete"),
                    onMiddleLine(createForwardArrow24(), "Arrow"), onMiddleLine(progressViewForTextButton(), "Spinner"),
                    onMiddleLine(ribbon, "Ribbon")},
                   32, NSLayoutAttribute::bottom);
    }

    // Created with the page and not in makeButtons(), which only gives it a title and an action.
    Ref<BRXTextButton> update_ = makeStackButton<BRXTextButton>(Style::secondary, Size::large);
};

const PageRegistration<FactoryPage> registration("foundation/factory");

} // namespace
} // namespace orvane::gallery

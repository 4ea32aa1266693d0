#include "Orvane/foundation/views/SharedControls.h"
#include "Orvane/screens/footers/ORVScreenFooterViewCenterAligned.h"
#include "Orvane/screens/footers/ORVScreenFooterViewSideAligned.h"
#include "Orvane/screens/views/ScreenView.h"
#include "Orvane/screens/views/ScreenViewWithCards.h"
#include "Orvane/screens/views/ScreenViewWithFooter.h"
#include "Orvane/screens/views/ScreenViewWithScroll.h"
#include "Orvane/screens/views/ScreenViewWithTabs.h"
#include "Orvane/screens/views/ScreenViewWithTabsAndFooter.h"
#include "Orvane/screens/views/ScreenViewWithTabsAndScroll.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

using enum HorizontalAlignment;
using ButtonStyle = BRXComponentType::Control::Style;
using SideFooter = ORVScreenFooterViewLeftOrRightAligned<InvertedNaturalAlignmentProvider>;

constexpr CGFloat screenHeight = 340;

const char* const tabTexts[] = {
    "Real-time protection checks every file as it is opened, and stops threats before they run.",
    "Your last 30 days: 3 threats blocked, 12 scans run, no files in quarantine.",
    "Choose when scans run and what they look at. Changes apply from the next scan.",
};

/// Tabs that swap the text of `content`.
void fillTabs(BRXSelectionView& tabs, NSView& content) {
    tabs.setItems({{"Overview", "overview"}, {"History", "history"}, {"Settings", "settings"}});
    emplaceContentView(content, samplePanel(tabTexts[0]), true);
    tabs.action = [content = Weak<NSView>(&content)](std::size_t index) {
        if (const auto held = content.lock())
            emplaceContentView(*held, samplePanel(tabTexts[index]), true);
    };
}

/// A screen with a button under it that changes it.
Ref<NSView> withControl(Ref<NSView> screen, Ref<NSView> control) {
    const auto both = column({screen, control}, 12);
    activate(screen->widthAnchor() == both->widthAnchor());
    return both;
}

class ScreenViewsPage final : public CataloguePage {
public:
    ScreenViewsPage()
        : CataloguePage("Screen views", "The seven whole-screen layouts: a header over content, with warning cards, "
                                        "tabs, scrolling and footers where a screen needs them.") {}

private:
    void viewDidLoad() override {
        addSection("Header and content", makePlain(), Sizing::fullWidth);
        addSection("With warning cards", makeCards(), Sizing::fullWidth);
        addSection("With a footer and an extended header", makeFooter(), Sizing::fullWidth);
        addSection("Scrolling", makeScroll(), Sizing::fullWidth);
        addSection("With tabs", makeTabs(), Sizing::fullWidth);
        addSection("With tabs and a footer that slides out", makeTabsAndFooter(), Sizing::fullWidth);
        addSection("With tabs and scrolling", makeTabsAndScroll(), Sizing::fullWidth);
    }

    static Ref<NSView> makePlain() {
        const auto screen = ScreenView::create(false);
        screen->screenHeaderView()->setupContent(
            {.title = "Protection", .subtitle = "Everything that keeps this Mac safe, in one place."});
        emplaceContentView(*screen->contentView(),
                           samplePanel("Real-time protection, the web shield and the firewall are on. The next "
                                       "scheduled scan runs tonight at 2:00."),
                           true);
        return framedScreen(screen, 240);
    }

    Ref<NSView> makeCards() {
        const auto screen = ScreenViewWithCards::create(false);
        screen->screenHeaderView()->setupContent({.title = "Web shield", .subtitle = "Checks the pages you open."});
        screen->cardStack()->addArrangedSubview(
            sampleWarningCard("The browser extension is turned off, so downloads are not checked."));
        emplaceContentView(*screen->contentView(), samplePanel("12 dangerous pages blocked this month."), true);
        const auto cards = screen->cardStack();
        cards->setHidden(false);
        const auto toggle = sampleButton("Hide the card", ButtonStyle::secondary, nullptr);
        toggle->actionBlock = [cards = Weak<NSStackView>(cards), toggle = Weak<BRXTextButton>(toggle)](auto&) {
            const auto stack = cards.lock();
            const auto button = toggle.lock();
            if (!stack || !button)
                return;
            stack->setHidden(!stack->isHidden());
            button->setTitle(stack->isHidden() ? "Show the card" : "Hide the card");
        };
        return withControl(framedScreen(screen, 300), toggle);
    }

    static Ref<NSView> makeFooter() {
        const auto screen = ScreenViewWithFooter<SideFooter>::create(true);
        screen->screenHeaderView()->setupContent({.title = "Quarantine"});
        const auto note = makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural);
        note->setStringValue("Files kept here can't harm your Mac. Restore one only if you trust it.");
        emplaceContentView(*screen->extendedHeader(), note, true, {8, 0, 0, 0});
        emplaceContentView(*screen->contentView(), sampleRows(3), true);
        SideFooter& footer = *screen->footer();
        footer.title()->setStringValue("3 items in quarantine");
        footer.subtitle()->setStringValue("Taking up 4.2 MB");
        footer.button()->setTitle("Delete all");
        return framedScreen(screen, 420);
    }

    static Ref<NSView> makeScroll() {
        const auto screen = ScreenViewWithScroll::create(false);
        screen->screenHeaderView()->setupContent({.title = "Scanned folders", .alignment = center});
        emplaceContentView(*screen->contentView(), sampleRows(12), true);
        return framedScreen(screen, screenHeight);
    }

    static Ref<NSView> makeTabs() {
        const auto screen = ScreenViewWithTabs::create(natural);
        screen->screenHeaderView()->setupContent({.title = "Virus scan"});
        fillTabs(*screen->tabsButton(), *screen->contentView());
        return framedScreen(screen, 260);
    }

    Ref<NSView> makeTabsAndFooter() {
        const auto screen = ScreenViewWithTabsAndFooter<ORVScreenFooterViewCenterAligned>::create(center, false);
        screen->screenHeaderView()->setupContent({.title = "Scan schedule", .alignment = center});
        fillTabs(*screen->tabsButton(), *screen->contentView());
        ORVScreenFooterViewCenterAligned& footer = *screen->footer();
        footer.cancelButton()->setTitle("Cancel");
        footer.confirmButton()->setTitle("Save");
        const auto toggle = sampleButton("Slide the footer out", ButtonStyle::secondary, nullptr);
        toggle->actionBlock = [screen = Weak<ScreenViewWithTabsAndFooter<ORVScreenFooterViewCenterAligned>>(screen),
                               toggle = Weak<BRXTextButton>(toggle)](auto&) {
            const auto view = screen.lock();
            const auto button = toggle.lock();
            if (!view || !button)
                return;
            const bool show = view->footer()->isHidden();
            view->showFooter(show);
            button->setTitle(show ? "Slide the footer out" : "Bring the footer back");
        };
        return withControl(framedScreen(screen, screenHeight), toggle);
    }

    static Ref<NSView> makeTabsAndScroll() {
        const auto screen = ScreenViewWithTabsAndScroll::create(invertedNatural);
        screen->screenHeaderView()->setupContent({.title = "Event log"});
        screen->tabsButton()->setItems({{"All", "all"}, {"Threats", "threats"}});
        emplaceContentView(*screen->contentView(), sampleRows(10), true);
        return framedScreen(screen, screenHeight);
    }
};

const PageRegistration<ScreenViewsPage> registration("screens/screen-views");

} // namespace
} // namespace orvane::gallery

/*
 * Lays out sample cards in sections by kind, each built by its own make method from a small table
 * of texts, icons and badges. Clicks on cards and buttons run callbacks from counting(), which
 * write to one shared label and raise one shared counter; the label has the last section to
 * itself. Widths are mostly fixed so that the layouts can be compared, while heights mostly follow
 * the texts.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/cards/FeatureInfoView.h"
#include "Orvane/dashboard/cards/ORVKqMessagesCardView.h"
#include "Orvane/dashboard/cards/ORVWarningCardView.h"
#include "Orvane/dashboard/cards/RVOCardView.h"
#include "Orvane/foundation/images/ImageAssets.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

using Placement = NotificationAreaFeedItemPlacement;

// Filled by position, so the order of the fields matters to each sample below. The id goes to the
// card's constructor and isn't shown by this page.
struct NotificationSample {
    std::string id, title, description, button;
    NotificationSeverity severity;
    // Empty means that addIconBadge() isn't called at all, as for the finished scan.
    std::optional<IconBadgeType> badge;
};

/// What a sample card with an icon and a badge says.
template <class Badge>
struct CardSample {
    // An empty button text tells makeWarningCards() to take the button off the card.
    std::string title, subtitle, button;
    BRXVectorImage icon;
    // The warning and messages cards each have a Badge type of their own, hence the template
    // parameter.
    Badge badge;
};

class CardsPage final : public CataloguePage {
public:
    CardsPage()
        : CataloguePage("Cards", "The notification, warning and message cards, and the feature info blocks, in "
                                 "each layout and state. The buttons count their clicks.") {}

    // Makes room for the widest card with 56 points on either side: 936 + 112 = 1048. The height
    // stays that of the base class.
    CGSize screenshotSize() override { return {illustratedWidth + 2 * 56, CataloguePage::screenshotSize().height}; }

private:
    // Shared by the illustrated card and the screenshot width, so that a change here keeps the two
    // in step.
    static constexpr CGFloat illustratedWidth = 936;

    void viewDidLoad() override {
        addSection("Notification card, small: in the feed and on a card of its own", makeSmallCards());
        addSection("Notification card, big: with a tag and \"Don't show again\"", makeBigCards());
        addSection("Notification card, big with an illustration", makeIllustratedCard());
        addSection("Warning card: no badge, attention, critical, and without a button", makeWarningCards());
        // Needs the full width because these cards set just their height and take their width from
        // the stack around them.
        addSection("Messages card: no badge, critical and warning", makeMessagesCards(), Sizing::fullWidth);
        addSection("Feature info: each layout style", makeFeatureInfos());
        addSection("Clicks", clicks_);
    }

    // Makes a click callback that reports under the given name. The name is moved into the
    // callback, which therefore outlives the sample tables local to the make methods.
    std::function<void(BRXStatefulView&)> counting(std::string what) {
        return weakly(this, [this, what = std::move(what)](BRXStatefulView&) {
            // The counter belongs to the page and not to the callback: a click on one card
            // followed by a click on another reads 2, under the second one's name.
            clicks_->setStringValue(what + " clicked (" + std::to_string(++clickCount_) + " clicks so far)");
        });
    }

    // Builds the small and big cards alike: texts first, then the severity, the optional badge,
    // the accessibility update and the click callback. Callers may still add a tag or a link to
    // the card they get back.
    Ref<RVOCardView> notification(NotificationLayout layout, Placement placement, const NotificationSample& sample,
                                  CGFloat width) {
        auto card = make<RVOCardView>(layout, placement, sample.id);
        card->titleLabel()->setStringValue(sample.title);
        card->descriptionLabel()->setStringValue(sample.description);
        card->actionButton()->setTitle(sample.button);
        card->apply(sample.severity);
        // The check must stay, because reading an empty optional through * is undefined.
        if (sample.badge)
            card->addIconBadge(*sample.badge);
        card->updateAccessibility(sample.severity);
        card->actionBlock = counting(sample.title);
        // Only the width is fixed. The open height lets the text wrap as it needs and lets
        // makeSmallCards() stretch the shorter card of a pair.
        addExactConstraints(*card, width, std::nullopt);
        return card;
    }

    Ref<NSView> makeSmallCards() {
        // The count in the badge is written separately from the one in the title, so change both
        // together.
        const NotificationSample postponed{"updates",
                                           "3 updates waiting",
                                           "Restart the applications to finish updating them.",
                                           "Update now",
                                           NotificationSeverity::attention,
                                           IconBadgeType::postponed(3)};
        const NotificationSample scan{"scan",
                                      "Scan finished",
                                      "No threats were found on this Mac.",
                                      "See results",
                                      NotificationSeverity::success,
                                      std::nullopt};
        const NotificationSample tip{
            "tip",     "Protect your passwords",   "Password Guard tells you when one of yours leaks.",
            "Turn on", NotificationSeverity::info, IconBadgeType::success()};
        const NotificationSample threat{"threat",
                                        "Threat blocked",
                                        "A harmful download was stopped before it opened.",
                                        "Details",
                                        NotificationSeverity::critical,
                                        IconBadgeType::warning()};
        // A card of its own is as high as the one beside it, whose text may run longer.
        const auto pair = [&](const Ref<RVOCardView>& first, std::string firstName, const Ref<RVOCardView>& second,
                              std::string secondName) {
            // Alignment by height works on the captioned wrappers, not on the cards inside them,
            // so the cards get a constraint of their own next.
            auto both = row({captioned(first, std::move(firstName)), captioned(second, std::move(secondName))}, 24,
                            NSLayoutAttribute::height);
            // Activated after row() has joined the two wrappers, since the cards have no common
            // ancestor before that. With equal heights the one with the longer text sets the
            // height for both.
            activate(first->heightAnchor() == second->heightAnchor());
            return both;
        };
        // Two rows of two, with one card in the feed and one on a card in each row.
        return column(
            {pair(notification(NotificationLayout::small, Placement::feed, postponed, 340), "In the feed, with a count",
                  notification(NotificationLayout::small, Placement::card, scan, 340), "On a card"),
             pair(notification(NotificationLayout::small, Placement::card, tip, 340), "With the info icon and a mark",
                  notification(NotificationLayout::small, Placement::feed, threat, 340),
                  "Critical, with a warning mark")},
            24);
    }

    Ref<NSView> makeBigCards() {
        const NotificationSample vpn{"vpnOffer",
                                     "Browse privately anywhere",
                                     "The VPN hides your address on public networks, such as in cafés and hotels.",
                                     "Try the VPN",
                                     NotificationSeverity::info,
                                     IconBadgeType::attention()};
        const NotificationSample cleanup{
            "cleanup",  "4.2 GB can be freed",         "Old caches and downloads take up room that your Mac could use.",
            "Clean up", NotificationSeverity::success, IconBadgeType::postponed(12)};
        NSViews cards;
        // The first entry fixes the element type as a pair of sample and placement, which lets the
        // second be plain braces. The samples are copied into the list, and the list lives until
        // the loop ends, so the references stay valid.
        for (const auto& [sample, placement] : {std::pair(vpn, Placement::feed), {cleanup, Placement::card}}) {
            const auto card = notification(NotificationLayout::big, placement, sample, 340);
            // The placement also picks the tag and the caption: feed gives RECOMMENDED, card gives
            // NEW. A third placement would fall into the second case.
            card->addLabel(placement == Placement::feed ? "RECOMMENDED" : "NEW");
            // Writes straight to the label and leaves the counter alone, so the next counted click
            // goes on from the old number.
            card->addDontShowAgainLink(weakly(
                this, [this](BRXStatefullTextField&) { clicks_->setStringValue("\"Don't show again\" clicked"); }));
            cards.push_back(captioned(card, placement == Placement::feed ? "In the feed" : "On a card"));
        }
        return row(cards, 24, NSLayoutAttribute::height);
    }

    // Built by hand and not through notification(), which sets an exact width and applies a
    // severity. This card takes a picture and has to be able to get narrower.
    Ref<NSView> makeIllustratedCard() {
        const NotificationSample shield{"shieldTour",
                                        "Take the tour of Web Shield",
                                        "See in two minutes how Web Shield keeps harmful websites away.",
                                        "Start the tour",
                                        NotificationSeverity::neutral,
                                        std::nullopt};
        // The width of 936 set further down has the priority defaultHigh, which is below required.
        // On a narrower page Auto Layout can therefore give it up without reporting a conflict.
        const auto card = make<RVOCardView>(NotificationLayout::bigWithIllu, Placement::card, shield.id);
        card->titleLabel()->setStringValue(shield.title);
        card->descriptionLabel()->setStringValue(shield.description);
        card->actionButton()->setTitle(shield.button);
        card->setImage(illustrationImage("message-shield"), NSEdgeInsets{});
        card->addLabel("TOUR");
        card->updateAccessibility(shield.severity);
        card->actionBlock = counting(shield.title);
        // The illustration needs three times its width for its strip; narrower, the strip is as wide as there is.
        NSLayoutConstraint::activate({with(card->widthAnchor() == illustratedWidth, NSLayoutPriority::defaultHigh)});
        return card;
    }

    Ref<NSView> makeWarningCards() {
        // Covers the three badges, then repeats critical with an empty button text for the card
        // without a button.
        const CardSample<ORVWarningCardView::Badge> samples[] = {
            {"Scheduled scan is off", "Scan every week to find threats early.", "Schedule", vectorImages::ic_24_time(),
             ORVWarningCardView::Badge::none},
            {"Virus definitions are 3 days old", "Update them to recognise the newest threats.", "Update",
             vectorImages::ic_24_reload(), ORVWarningCardView::Badge::warning},
            {"Real-time protection is off", "Files are not checked as they are opened.", "Turn on",
             vectorImages::ic_24_malware(), ORVWarningCardView::Badge::critical},
            {"Firewall needs your permission", "Allow it in the system settings to watch connections.", "",
             vectorImages::ic_24_block(), ORVWarningCardView::Badge::critical},
        };
        NSViews cards;
        for (const auto& sample : samples) {
            const auto card = make<ORVWarningCardView>();
            card->title()->setStringValue(sample.title);
            card->subtitle()->setStringValue(sample.subtitle);
            card->setIcon(sample.icon, sample.badge);
            // With a button, the click belongs to the button and is reported under its text.
            // Without one, the card itself takes the click and is reported under its title, so the
            // firewall sample reads \"Firewall needs your permission clicked\".
            if (sample.button.empty()) {
                // Taking the view out of the hierarchy also removes the constraints that tie it to
                // the rest of the card.
                card->button()->removeFromSuperview();
                card->actionBlock = counting(sample.title);
            } else {
                card->button()->setTitle(sample.button);
                card->button()->actionBlock = counting(sample.button);
            }
            // All four cards are 488 points wide, so their edges line up in the column whatever
            // their texts.
            addExactConstraints(*card, 488, std::nullopt);
            cards.emplace_back(card);
        }
        return column(cards, 16);
    }

    Ref<NSView> makeMessagesCards() {
        // The [h] marks are part of the title text and go to the card's setTitle(), whereas the
        // subtitle is set on its label directly. Keep each opening mark paired with its closing
        // one.
        const CardSample<ORVKqMessagesCardView::Badge> samples[] = {
            {"Your Mac is [h]protected[/h]", "All shields are on and the definitions are up to date.", "Details",
             vectorImages::ic_48_product_vpn(), ORVKqMessagesCardView::Badge::none},
            {"Your licence [h]has ended[/h]", "Renew it now to stay protected against the newest threats.", "Renew",
             vectorImages::ic_48_apps_overview(), ORVKqMessagesCardView::Badge::critical},
            {"Your licence ends [h]in 3 days[/h]", "Renew before Friday to keep every feature.", "Renew",
             vectorImages::ic_48_parent(), ORVKqMessagesCardView::Badge::warning},
        };
        NSViews cards;
        for (const auto& sample : samples) {
            const auto card = make<ORVKqMessagesCardView>();
            card->setTitle(sample.title);
            card->subtitleLabel()->setStringValue(sample.subtitle);
            card->button()->setTitle(sample.button);
            // Two samples share the text \"Renew\", so the readout names them alike and just the
            // count tells two clicks apart.
            card->button()->actionBlock = counting(sample.button);
            card->setIcon(images::vector(sample.icon), sample.badge);
            // The reverse of the other cards: the height is fixed at 116 and the width is left
            // open for the constraints below.
            addExactConstraints(*card, std::nullopt, 116);
            cards.emplace_back(card);
        }
        const auto stack = column(cards, 16);
        // Runs after column() has taken the cards in, because card and stack must share a
        // hierarchy. Without these constraints nothing here would set the cards' width.
        for (const auto& card : cards)
            activate(card->widthAnchor() == stack->widthAnchor());
        return stack;
    }

    Ref<NSView> makeFeatureInfos() {
        using enum FeatureInfoView::LayoutStyles;
        // The VPN is sold under the brand in force.
        const char* vpnName = BRXTheme::brand() == BRXBrand::quorl ? "Quorl VPN" : "Brenva VPN";
        // The style is kept with its texts because the loop also picks the icon size and the
        // corner radius by it. The enumerators need no qualifier thanks to the using enum above.
        const struct {
            FeatureInfoView::LayoutStyles style{};
            const char* name{};
            BRXVectorImage icon;
            const char* title{};
            const char* subtitle{};
        } samples[] = {
            {dashboardFeature, "Dashboard feature", vectorImages::ic_24_website(), "Web Shield",
             "Blocks dangerous websites and downloads before they reach you, in every browser."},
            {tableInfo, "Table info", vectorImages::ic_24_folder(), "Downloads", "12 files, 3.4 GB"},
            {statisticsInfo, "Statistics info", vectorImages::ic_24_graph(), "1,284 checks", "this week"},
            {footer, "Footer", vectorImages::ic_24_help(), "Need a hand?", "Our support team answers within a day."},
            {productInfo, "Product info", vectorImages::ic_24_product_vpn(), vpnName, "Hidden subtitle"},
        };
        NSViews views;
        for (const auto& sample : samples) {
            const auto info = make<FeatureInfoView>(sample.style);
            // Gives 24 for a table info, 32 for a product info and 40 for the other three styles.
            // The value serves to pick the corner radius below; it doesn't size the container.
            const CGFloat side = sample.style == tableInfo ? 24 : sample.style == productInfo ? 32 : 40;
            // The icon is drawn at 16 points for a table info and at 24 otherwise. Its colour is
            // the one meant for use on main, which is the fill that the container gets below, so
            // change the two together.
            info->icon()->setImage(images::vector(
                sample.icon.withColor(brx::on(BRXThemeColorBase::main)).withSize(sample.style == tableInfo ? 16 : 24)));
            // Keeps the icon at the size just chosen; with scaling on, the image view could fit it
            // to its own bounds instead.
            info->icon()->setImageScaling(NSImageScaling::scaleNone);
            // A side of 40 gets a radius of 12, while 24 and 32 get 8, so the smaller containers
            // don't look almost round.
            info->iconContainer()->style().apply(
                {.background = BRXFill::color(brx::main()), .corner = BRXCornerSettings::radius(side >= 40 ? 12 : 8)});
            info->title()->setStringValue(sample.title);
            info->subtitle()->setStringValue(sample.subtitle);
            addExactConstraints(*info, 340, std::nullopt);
            // The styles differ in height, so each has its name beside it rather than under it.
            const auto name = note(sample.name);
            // One width for all the names makes the blocks start at the same place, 140 + 24 = 164
            // points from the row's edge.
            addExactConstraints(*name, 140, std::nullopt);
            views.emplace_back(row({name, info}, 24));
        }
        return column(views, 24);
    }

    // Made with the page object, so it exists before viewDidLoad() builds the cards, although it
    // joins the page last.
    Ref<NSTextField> clicks_ = note("Click a card or one of its buttons");
    int clickCount_ = 0;
};

const PageRegistration<CardsPage> registration("dashboard/cards");

} // namespace
} // namespace orvane::gallery

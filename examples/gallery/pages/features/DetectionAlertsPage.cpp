/*
 * Draws two sample detection alerts on a gallery page and hides them when a discard notification
 * arrives. Each alert pairs a controller, which supplies the texts and reports clicks through a
 * callback, with a card built once from that controller's metadata. The page keeps controllers and
 * cards in two vectors with matching indexes, so a discard finds a controller by its identifier
 * and hides the card at the same index. The discard buttons don't touch the alerts themselves:
 * they post to the default notification center, and the page's own observer does the work.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/features/alerts/DetectionAlertController.h"
#include "Orvane/features/alerts/DetectionAlertDiscard.h"
#include "Orvane/features/alerts/DetectionAlertTexts.h"
#include "Orvane/foundation/labels/Links.h"
#include "Orvane/foundation/views/ORVViewFactory.h"
#include "Orvane/foundation/views/SharedControls.h"
#include "UIToolKit/Stacks.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/progress/BRXLinearProgressView.h"
#include "host/BrenvaUIKit/text/BRXStatefullTextField.h"
#include "host/BrenvaUIKit/views/BRXFillView.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/runloop/NSTimer.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

/// What one sample detection says, as a host would fill it in.
struct Detection {
    DetectionAlertCategories source;
    DetectionAlertBackgroundLook look;
    DetectionAlertBadgeTypes badge;
    // A function rather than a finished image, so the vector is made only when icon() asks for it.
    BRXVectorImage (*image)();
    std::string heading, explanation, primary;
    // Without a value the card gets no second button.
    std::optional<std::string> secondary;
    std::vector<DetectionAlertDetailItemTypes> rows;
};

/// The metadata of a detection.
struct SampleDetection final : DetectionAlertMetadataProtocol {
    // Inside the initializer the name means the parameter, which hides the member, so it is the
    // argument that is moved from.
    explicit SampleDetection(Detection detection) : detection(std::move(detection)) {}

    Detection detection;

    DetectionAlertCategories category() const override { return detection.source; }
    DetectionAlertBackgroundLook backgroundLook() const override { return detection.look; }
    DetectionAlertBadgeTypes badgeType() const override { return detection.badge; }
    Ref<NSImage> icon() const override { return images::vector(detection.image()); }
    std::string title() const override { return detection.heading; }
    std::optional<std::string> subtitle() const override { return detection.explanation; }
    std::vector<DetectionAlertDetailItemTypes> detailItems() const override { return detection.rows; }
    std::string primaryButtonTitle() const override { return detection.primary; }
    std::optional<std::string> secondaryButtonTitle() const override { return detection.secondary; }
    std::optional<std::string> checkboxSectionTitle() const override { return std::nullopt; }
    std::optional<std::string> radioButtonsSectionTitle() const override { return std::nullopt; }
    bool showsCloseButton() const override { return true; }
    std::string reportingName() const override { return "sampleAlert"; }
};

/// The logic behind a sample alert: it only tells the page what the person did.
class SampleAlertController final : public DetectionAlertController {
public:
    SampleAlertController(std::string identifier, Detection detection, std::optional<DetectionExpirationContext> expiry,
                          std::function<void(std::string)> tell)
        : identifier_(std::move(identifier)), detection_(std::move(detection)), expiry_(std::move(expiry)),
          tell_(std::move(tell)) {}

    std::string alertIdentifier() const override { return identifier_; }
    // Refers to a member, so the reference is valid only while the controller lives.
    const DetectionAlertMetadataProtocol& metadata() const override { return detection_; }
    DetectionAlertCategories category() const override { return detection_.detection.source; }
    // Taken afresh on each call, so two calls can give different dates.
    Date detectionDate() const override { return Date::now(); }
    bool isDismissible() const override { return true; }
    std::optional<DetectionExpirationContext> expiration() const override { return expiry_; }
    // The menu option is ignored. The button's own title is what gets reported, so the file
    // alert's primary button makes the page show "The host was told: OK".
    void performPrimaryButtonAction(const BRXMenuOption&) override { tell_(detection_.detection.primary); }
    // Only reports; hiding a card is left to the page's discard().
    void performCloseAction() override { tell_("Closed"); }
    void timerExpired() override { tell_("Expired"); }

private:
    std::string identifier_;
    SampleDetection detection_;
    std::optional<DetectionExpirationContext> expiry_;
    std::function<void(std::string)> tell_;
};

NSAttributedString plain(std::string text) {
    return NSAttributedString(std::move(text));
}

/// One detail row: its title on the leading side, its value beside it.
Ref<NSView> makeDetailRow(const DetectionAlertDetailItemTypes& item) {
    // Each row is a stack of its own, so the fixed width of 110 is what lines the values up in a
    // column across rows. The height stays free for titles that wrap.
    const auto title = [](const std::string& text) {
        auto label = makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural);
        label->setStringValue(text);
        addExactConstraints(*label, 110, std::nullopt);
        return label;
    };
    // The lambda is compiled once for each kind of row, and the constexpr branches drop the code
    // that doesn't fit that kind. A kind added to the variant lands in the last branch and
    // compiles only if it has an attributed text and a tooltip. The written return type turns the
    // stack into the plain view reference the function promises.
    return std::visit(
        [&](const auto& row) -> Ref<NSView> {
            using Row = std::decay_t<decltype(row)>;
            // Typed as the base view, because each branch makes a different class of view.
            Ref<NSView> value;
            if constexpr (std::is_same_v<Row, DetectionAlertDetailItemWithSeverity>) {
                const auto meter = ORVViewFactory::createMeter(row.severity);
                addExactConstraints(*meter, 60, 4);
                value = meter;
            } else if constexpr (std::is_same_v<Row, DetectionAlertDetailItemWithLink>) {
                const auto link = make<BRXStatefullTextField>();
                // Takes the bare characters, without the attributes of the row's text; the look
                // comes from the link style applied next.
                link->setStringValue(row.text.string());
                applyHyperLinkStyle(*link, 13);
                // A path too long for the card keeps its file name.
                link->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
                link->clickCallback = row.action;
                value = link;
            } else {
                const auto label = makeWrappingLabel(BRXBrandFont::body2, NSTextAlignment::natural);
                label->setAttributedStringValue(row.text);
                // The tooltip goes to the accessibility help. In the samples only the IP address
                // row has one.
                if (row.tooltip)
                    label->setAccessibilityHelp(*row.tooltip);
                value = label;
            }
            return HStack({.spacing = 12, .alignment = NSLayoutAttribute::centerY, .views = {title(row.title), value}});
        },
        item);
}

/// How a host might draw the alert of a controller.
Ref<NSView> makeAlertView(DetectionAlertController& controller) {
    const DetectionAlertMetadataProtocol& metadata = controller.metadata();
    // Decides the tint behind the icon and nothing else. The badge follows badgeType() on its own,
    // so the two have to be set to agree in the sample data.
    const bool alarming = metadata.backgroundLook() == DetectionAlertBackgroundLook::alert;
    const auto card = make<BRXFillView>(BRXFillView::Settings::tile());

    const auto icon = make<NSImageView>(metadata.icon());
    // Anything but error gets the success badge.
    const auto badge = ORVViewFactory::createStatusView(metadata.badgeType() == DetectionAlertBadgeTypes::error
                                                            ? ORVViewFactory::StatusViewSeverities::failure
                                                            : ORVViewFactory::StatusViewSeverities::success,
                                                        BRXStatusView::SecondaryType::filled, 16);
    // Tinted at 14 percent opacity, so that the icon and badge stand out on it.
    const auto iconBox = make<BRXFillView>(BRXFillView::Settings{
        .background = (alarming ? brx::critical() : brx::success()).withAlphaComponent(0.14),
        .corner = BRXCornerSettings::round(),
    });
    // Both views must be inside the box before the constraints below are activated, since Auto
    // Layout needs a common ancestor for the views it ties together.
    addAutolayoutSubviews(*iconBox, {icon, badge});
    // The box needs its explicit 48 by 48: a centred icon and a badge pinned to one corner don't
    // determine the size of what contains them.
    NSLayoutConstraint::activate({
        iconBox->widthAnchor() == 48,
        iconBox->heightAnchor() == 48,
        icon->centerXAnchor() == iconBox->centerXAnchor(),
        icon->centerYAnchor() == iconBox->centerYAnchor(),
        badge->trailingAnchor() == iconBox->trailingAnchor(),
        badge->bottomAnchor() == iconBox->bottomAnchor(),
    });

    const auto heading = makeWrappingLabel(BRXBrandFont::h4, NSTextAlignment::natural);
    heading->setStringValue(metadata.title());
    const auto explanation = makeWrappingLabelWithStyle(BRXBrandFont::body2, NSTextAlignment::natural);
    // A missing subtitle gives an empty label that still takes its place in the column.
    explanation->setStringValue(metadata.subtitle().value_or(""));
    NSViews rows;
    // detailItems() returns a new vector; the loop keeps that temporary alive until its last
    // round.
    for (const auto& item : metadata.detailItems())
        rows.push_back(makeDetailRow(item));
    const auto details = VStack({.spacing = 8, .alignment = HorizontalAlignment::natural, .views = rows});

    // The action holds a plain reference to the controller, so the controller must outlive every
    // click on this card. The page sees to that by keeping it in controllers_. There is no menu
    // here, hence the null option.
    const auto primary = make<BRXTextButton>(BRXTextButton::Settings{
        .title = metadata.primaryButtonTitle(),
        .accessibilityId = "primary",
        .action = [&controller](BRXStatefulView&) { controller.performPrimaryButtonAction(nullptr); }});
    NSViews buttons{primary};
    // Put in front of the primary button, and wired to the close action. The file alert therefore
    // shows "Close" and then "OK", while the website alert has "Got it" alone.
    if (const auto secondary = metadata.secondaryButtonTitle()) {
        buttons.insert(buttons.begin(),
                       make<BRXTextButton>(BRXTextButton::Settings{
                           .title = *secondary,
                           .style = Style::secondary,
                           .accessibilityId = "secondary",
                           .action = [&controller](BRXStatefulView&) { controller.performCloseAction(); }}));
    }
    NSViews column{heading, explanation, details};
    // Added before the buttons go in, so the expiry line sits between the details and the buttons.
    // An alert without an expiration has no such line at all.
    if (const auto expiry = controller.expiration()) {
        const auto expires = makeWrappingLabelWithStyle(BRXBrandFont::caption, NSTextAlignment::natural);
        expires->setStringValue(expiry->title.value_or(""));
        column.emplace_back(expires);
    }
    column.emplace_back(HStack({.spacing = 12, .alignment = NSLayoutAttribute::centerY, .views = buttons}));
    const auto texts = VStack({.spacing = 12, .alignment = HorizontalAlignment::natural, .views = column});
    const auto content = HStack({.spacing = 16, .alignment = NSLayoutAttribute::top, .views = {iconBox, texts}});
    emplaceContentView(*card, content, true, {20, 20, 20, 20});
    // The width is fixed and the height follows the content. Of the 380, insets take 20 on each
    // side, the icon box 48 and the gap beside it 16, which leaves 276 for the texts. A detail row
    // spends 110 on its title and 12 on spacing, so its value has 154 before it must wrap or
    // shorten.
    addExactConstraints(*card, 380, std::nullopt);
    return card;
}

class DetectionAlertsPage final : public CataloguePage {
public:
    DetectionAlertsPage()
        : CataloguePage("Detection alerts", "Orvane defines what a detection alert says and how it behaves; the "
                                            "host draws it. These two alerts are drawn by the gallery from sample "
                                            "controllers. Discarding goes through the shared notification.") {}

private:
    void viewDidLoad() override {
        // Passed through weakly because each controller stores this callback and the page owns the
        // controllers: a strong hold on the page would close a cycle.
        const auto tell =
            weakly(this, [this](const std::string& what) { outcome_->setStringValue("The host was told: " + what); });
        // Its three rows are one of each kind that makeDetailRow() tells apart: plain text,
        // severity and link.
        Detection file{
            .source = DetectionAlertCategories::fileshield,
            .look = DetectionAlertBackgroundLook::alert,
            .badge = DetectionAlertBadgeTypes::error,
            .image = vectorImages::ic_24_malware,
            .heading = "Threat blocked",
            .explanation = "A file you downloaded was harmful, so it was moved to the quarantine.",
            .primary = "OK",
            .secondary = "Close",
            .rows = {DetectionAlertDetailItem{DetectionAlertTexts::ThreatNameTitle(), plain("MacOS:Pirrit-AB [Adw]"),
                                              std::nullopt},
                     DetectionAlertDetailItemWithSeverity{DetectionAlertTexts::SeverityTitle(), 3},
                     DetectionAlertDetailItemWithLink{
                         DetectionAlertTexts::FilePathTitle(), plain("~/Downloads/player-setup.dmg"),
                         [tell](BRXStatefullTextField&) { tell("Show the file in its folder"); }}},
        };
        // The secondary title is left out, so it stays empty and no second button is drawn.
        // Designated initializers must keep the order in which the fields are declared.
        Detection web{
            .source = DetectionAlertCategories::webshield,
            .look = DetectionAlertBackgroundLook::success,
            .badge = DetectionAlertBadgeTypes::success,
            .image = vectorImages::ic_24_website,
            .heading = "Website blocked",
            .explanation = "This page was known to steal passwords. You were kept away from it.",
            .primary = "Got it",
            .rows = {DetectionAlertDetailItem{DetectionAlertTexts::DetectedByTitle(), plain("Web Shield"),
                                              std::nullopt},
                     DetectionAlertDetailItem{DetectionAlertTexts::IPAddressTitle(), plain("203.0.113.42"),
                                              "The address the page was served from"},
                     DetectionAlertDetailItem{DetectionAlertTexts::StatusDetailTitle(), plain("Blocked"),
                                              std::nullopt}},
        };
        // The identifiers are what discard() compares with, so "web" here and in the button below
        // must stay the same. The 30 seconds count from the moment the page loads, not from when
        // the card is first seen.
        controllers_ = {
            std::make_shared<SampleAlertController>("file", std::move(file), std::nullopt, tell),
            std::make_shared<SampleAlertController>(
                "web", std::move(web), DetectionExpirationContext{Date::now() + 30, "Closes by itself in 30 seconds"},
                tell),
        };
        NSViews alerts;
        // The views are added in the order of the controllers, one for each; discard() relies on
        // this when it uses one index for both vectors.
        for (const auto& controller : controllers_) {
            const auto view = makeAlertView(*controller);
            view->setAccessibilityIdentifier(controller->alertIdentifier());
            alertViews_.push_back(view);
            alerts.push_back(view);
        }
        addSection("Alerts", row(alerts, 16, NSLayoutAttribute::top));

        // The identifier is wrapped in std::string on purpose: discard() reads it back with
        // std::any_cast<std::string>, which throws if a bare character pointer was stored.
        const auto discardWeb = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Discard the website alert", .style = Style::secondary, .action = [](BRXStatefulView&) {
                NSNotificationCenter::defaultCenter().post(
                    {.name = DetectionAlertDiscardNotification(),
                     .userInfo = {{std::string(DetectionAlertDiscardKey), std::string("web")}}});
            }});
        // discard() looks only for the presence of the key, so the value true is never read.
        const auto discardAll = make<BRXTextButton>(
            BRXTextButton::Settings{.title = "Discard all", .style = Style::secondary, .action = [](BRXStatefulView&) {
                                        NSNotificationCenter::defaultCenter().post(
                                            {.name = DetectionAlertDiscardNotification(),
                                             .userInfo = {{std::string(DetectionAlertDiscardAllKey), true}}});
                                    }});
        // Brings back the views only; the controllers are not told, and the outcome text stays as
        // it was.
        const auto showAgain = make<BRXTextButton>(BRXTextButton::Settings{
            .title = "Show them again", .style = Style::secondary, .action = weakly(this, [this](auto&) {
                                                                       for (const auto& view : alertViews_)
                                                                           view->setHidden(false);
                                                                   })});
        addSection("Discarding", column({row({discardWeb, discardAll, showAgain}, 12), outcome_}, 12));
        // Registered last, when the controllers and views that discard() walks through are in
        // place. The null object means notifications from any sender count.
        discards_ = NSNotificationCenter::defaultCenter().addObserver(DetectionAlertDiscardNotification(), nullptr,
                                                                      weakly(this, &DetectionAlertsPage::discard));
    }

    // Handles both forms of the notification. The key for all wins over a named identifier; with
    // "web" alone, index 0 ("file") is passed over and index 1 is hidden.
    void discard(const NSNotification& notification) {
        const bool all = notification.userInfo.contains(DetectionAlertDiscardAllKey);
        const auto named = notification.userInfo.find(DetectionAlertDiscardKey);
        for (std::size_t index = 0; index < controllers_.size(); ++index) {
            // The test against end() must come before the cast, because a notification without the
            // identifier key has nothing to dereference.
            const bool concerned =
                all || (named != notification.userInfo.end() &&
                        std::any_cast<std::string>(named->second) == controllers_[index]->alertIdentifier());
            // Skipping hidden views keeps a controller from being told of its dismissal twice, for
            // instance when "Discard all" follows the discarding of the website alert.
            if (concerned && !alertViews_[index]->isHidden()) {
                controllers_[index]->alertDismissed();
                alertViews_[index]->setHidden(true);
            }
        }
        outcome_->setStringValue(all ? "All alerts were discarded" : "One alert was discarded");
    }

    // Declared before the views, so it is destroyed after them: the buttons in the views refer to
    // these controllers without owning them.
    std::vector<std::shared_ptr<SampleAlertController>> controllers_;
    // Same length and order as controllers_.
    std::vector<Ref<NSView>> alertViews_;
    Ref<NSTextField> outcome_ = note("Nothing done yet");
    // The last member, so it goes first when the page is destroyed, before the vectors that
    // discard() reads.
    Subscription discards_;
};

// Constructed during static initialization, so no other code has to name the page class, which it
// couldn't do anyway from outside this unnamed namespace.
const PageRegistration<DetectionAlertsPage> registration("features/detection-alerts");

} // namespace
} // namespace orvane::gallery

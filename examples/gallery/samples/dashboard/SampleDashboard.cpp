#include "examples/gallery/samples/dashboard/SampleDashboard.h"

#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/cards/FeatureInfoView.h"
#include "Orvane/dashboard/cards/ORVWarningCardView.h"
#include "Orvane/dashboard/cards/RVOCardView.h"
#include "Orvane/dashboard/features/DashboardPreviewViewBase.h"
#include "Orvane/foundation/images/ImageAssets.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Images.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/navigation/Navigator.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Size;
using BRXComponentType::Control::Style;

/// The most that a preview's card stack allows.
constexpr CGFloat cardWidth = 488;

/// The preview of a sample feature, found by the reporting name at the end of its route.
class SamplePreviewController final : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;

protected:
    void loadView() override {
        const std::string& route = context().routeInfo.route;
        const DashboardSample* feature = &dashboardSamples().front();
        for (const auto& candidate : dashboardSamples()) {
            if (route.ends_with("." + candidate.reportingName))
                feature = &candidate;
        }
        const auto preview = make<DashboardPreviewViewBase>();
        preview->titleField()->setStringValue(feature->name);
        preview->subtileField()->setStringValue(feature->summary);
        for (const auto& row : feature->rows)
            preview->featuresStack()->addView(sampleFeatureRow(row.icon, row.title, row.subtitle),
                                              NSStackViewGravity::top);
        preview->buttonStack()->addView(make<BRXTextButton>(BRXTextButton::Settings{.title = "Open " + feature->name,
                                                                                    .style = Style::primary,
                                                                                    .size = Size::large,
                                                                                    .action = [](auto&) {}}),
                                        NSStackViewGravity::leading);
        preview->buttonStack()->addView(
            make<BRXTextButton>(BRXTextButton::Settings{
                .title = "Settings",
                .style = Style::secondary,
                .size = Size::large,
                .accessibilityId = "preview.settings",
                .action = [route = feature->settingsRoute](auto&) { navigate({.route = route}); }}),
            NSStackViewGravity::leading);
        NSViews cards;
        if (feature->needsAttention)
            cards.push_back(sampleWarningCard(feature->icon, feature->name + " is paused",
                                              "It starts again by itself in 15 minutes.", "Resume"));
        cards.push_back(
            sampleTipCard(feature->reportingName + ".tip", "Did you know?", feature->summary, "Learn more"));
        preview->setCards(cards, 0);
        setView(preview);
    }
};

} // namespace

Ref<NSView> sampleFeatureRow(const BRXVectorImage& icon, std::string title, std::string subtitle) {
    const auto row = make<FeatureInfoView>(FeatureInfoView::LayoutStyles::dashboardFeature);
    row->icon()->setImage(images::vector(icon.withColor(brx::on(BRXThemeColorBase::main)).withSize(24)));
    row->icon()->setImageScaling(NSImageScaling::scaleNone);
    row->iconContainer()->style().apply(
        {.background = BRXFill::color(brx::main()), .corner = BRXCornerSettings::radius(12)});
    row->title()->setStringValue(std::move(title));
    row->subtitle()->setStringValue(std::move(subtitle));
    return row;
}

Ref<NSView> sampleWarningCard(const BRXVectorImage& icon, std::string title, std::string subtitle, std::string button) {
    const auto card = make<ORVWarningCardView>();
    card->title()->setStringValue(std::move(title));
    card->subtitle()->setStringValue(std::move(subtitle));
    card->button()->setTitle(std::move(button));
    card->button()->actionBlock = [](auto&) {};
    card->setIcon(icon, ORVWarningCardView::Badge::warning);
    addExactConstraints(*card, cardWidth, std::nullopt);
    return card;
}

Ref<NSView> sampleTipCard(const std::string& cardId, std::string title, std::string text, std::string button) {
    const auto card = make<RVOCardView>(NotificationLayout::small, NotificationAreaFeedItemPlacement::card, cardId);
    card->titleLabel()->setStringValue(std::move(title));
    card->descriptionLabel()->setStringValue(std::move(text));
    card->actionButton()->setTitle(std::move(button));
    card->apply(NotificationSeverity::info);
    card->updateAccessibility(NotificationSeverity::info);
    card->actionBlock = [](auto&) {};
    addExactConstraints(*card, cardWidth, std::nullopt);
    return card;
}

const std::vector<DashboardSample>& dashboardSamples() {
    using enum ProductFeatureIdentifiers;
    static const std::vector<DashboardSample> features{
        {
            .id = webShield,
            .name = "Web Shield",
            .reportingName = "WebShield",
            .route = "protection/web",
            .summary = "Blocks dangerous websites and downloads before they reach you.",
            .icon = vectorImages::ic_24_website(),
            .rows = {{vectorImages::ic_24_time(), "Always on", "Checks as you go, without slowing you down."},
                     {vectorImages::ic_24_graph(), "1,284 checks this week", "Nothing harmful got through."}},
            .introSubtitle = "It checks every website before it opens, so that harmful pages never load.",
            .introChecklist = {"Blocks phishing and scam sites", "Checks files as they download",
                               "Warns you of fake shops", "Works in every browser"},
            .introIllustration = "message-shield",
        },
        {
            .id = firewall,
            .name = "Firewall",
            .reportingName = "Firewall",
            .route = "protection/firewall",
            .summary = "Watches the connections of every application and stops the ones you have not allowed.",
            .icon = vectorImages::ic_24_block(),
            .needsAttention = true,
            .rows = {{vectorImages::ic_24_time(), "Paused 15 minutes ago",
                      "Connections are not checked until it starts again."},
                     {vectorImages::ic_24_graph(), "38 connections stopped this week",
                      "Most of them came from the internet."}},
            .introSubtitle = "It decides which applications may reach the network, and from where.",
            .introChecklist = {"Stops connections you have not allowed", "Hides this computer on public Wi-Fi",
                               "Asks before a new application goes online"},
            .introIllustration = "promo-shield",
            .settingsRoute = sampleRoutes::trustedNetworks,
        },
        {
            .id = vpn,
            .name = "VPN",
            .reportingName = "Vpn",
            .route = "privacy/vpn",
            .summary = "Hides your address and encrypts what you send on public networks.",
            .icon = vectorImages::ic_24_vpn_protection(),
            .rows = {{vectorImages::ic_24_time(), "Last connected yesterday", "For 2 hours, on the Wi-Fi of a café."},
                     {vectorImages::ic_24_graph(), "3.2 GB encrypted this month", "Through servers in 4 countries."}},
            .introSubtitle =
                "It sends your traffic through an encrypted tunnel, so that nobody on the network can read it.",
            .introChecklist = {"Encrypts everything you send", "Hides your address from websites",
                               "Connects by itself on unknown networks"},
            .introIllustration = "promo-vpn",
            .settingsRoute = sampleRoutes::trustedNetworks,
        },
        {
            .id = passwords,
            .name = "Password Guard",
            .reportingName = "PasswordGuard",
            .route = "privacy/passwords",
            .summary = "Tells you when a password of yours turns up in a leak.",
            .icon = vectorImages::ic_24_lock_filled(),
            .rows = {{vectorImages::ic_24_time(), "Last checked this morning", "Against every leak known so far."},
                     {vectorImages::ic_24_graph(), "12 accounts watched", "None of them turned up in a new leak."}},
            .introSubtitle = "It looks for your accounts in known leaks and tells you which passwords to change.",
            .introChecklist = {"Checks your accounts against new leaks", "Tells you which passwords to change",
                               "Never sends a password itself"},
            .introIllustration = "promo-privacy",
        },
    };
    return features;
}

SampleDashboardFeature::SampleDashboardFeature(Ref<SharedServicesProtocol> services,
                                               Ref<DataStorageAccessProtocol> cache, DashboardSample feature)
    : DashboardInfoBase(std::move(services), std::move(cache)), feature_(std::move(feature)) {}

ViewControllerClass SampleDashboardFeature::sectionControllerClass() const {
    return {[feature = feature_](Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache,
                                 ViewControllerSetupContext context) -> Ref<ViewControllerBase> {
        return make<SampleSectionController>(std::move(services), std::move(cache), std::move(context), feature);
    }};
}

ViewControllerClass SampleDashboardFeature::previewControllerClass() const {
    return ViewControllerClass::of<SamplePreviewController>();
}

SampleSectionController::SampleSectionController(Ref<SharedServicesProtocol> sharedServices,
                                                 Ref<DataStorageAccessProtocol> localCache,
                                                 ViewControllerSetupContext context, DashboardSample feature)
    : DashboardSectionViewControllerBase(std::move(sharedServices), std::move(localCache), std::move(context)),
      feature_(std::move(feature)) {}

void SampleSectionController::loadView() {
    const auto item = make<DashboardSectionItemView>(DashboardSectionItemView::Layouts::leftSideBar);
    item->setIcon(feature_.icon);
    item->label()->setStringValue(feature_.name);
    item->setAccessibilityIdentifier("feature." + feature_.reportingName);
    item->badgeView()->setHidden(!feature_.needsAttention);
    setView(item);
}

Ref<NSImage> SampleIntro::image() const {
    return illustrationImage(feature_.introIllustration);
}

SampleQuickAction::SampleQuickAction(const BRXVectorImage& icon, std::string title, std::string subtitle) {
    iconView()->setImage(images::vector(icon.withColor(brx::on(BRXThemeColorBase::main))));
    titleLabel()->setStringValue(std::move(title));
    subtitleLabel()->setStringValue(std::move(subtitle));
    activate(heightAnchor() >= 72);
}

} // namespace orvane::gallery

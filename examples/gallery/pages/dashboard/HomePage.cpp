#include "Orvane/Implementation/IPM/IPMBannerLoadingController.h"
#include "Orvane/Implementation/IPM/IPMSizeValidator.h"
#include "Orvane/Implementation/IPM/IPMViewLoadController.h"
#include "Orvane/artwork/Icons.h"
#include "Orvane/dashboard/features/DashboardSectionItemView.h"
#include "Orvane/dashboard/features/DashboardSectionViewControllerBase.h"
#include "Orvane/dashboard/intro/FeatureIntroDisplayer.h"
#include "Orvane/screens/views/ScreenView.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/pages/dashboard/CardStage.h"
#include "examples/gallery/pages/dashboard/DashboardMessageRules.h"
#include "examples/gallery/pages/dashboard/FoldingSidebar.h"
#include "examples/gallery/samples/dashboard/SampleDashboardFeature.h"
#include "examples/gallery/samples/dashboard/SampleIntro.h"
#include "examples/gallery/samples/dashboard/SampleQuickAction.h"
#include "examples/gallery/samples/host/SampleMessages.h"
#include "examples/gallery/samples/host/SampleMessagingHost.h"
#include "examples/gallery/samples/host/SampleRoutes.h"
#include "examples/gallery/shell/GalleryPage.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/features/ProductFeatureStatusInfo.h"
#include "host/Halvex/navigation/Navigator.h"
#include "platform/views/scrolling/NSScrollView.h"

#include <set>

namespace orvane::gallery {
namespace {

using enum IPMContent::Categories;
using Feature = ProductFeatureIdentifiers;
using Tile = QuickActionContentViewBase;
using Outcome = SampleMessageProvider::Behaviour::Outcome;

/// The window of the product, in which nothing of its dashboard needs scrolling.
constexpr CGSize productWindow{1200, 1300};
constexpr CGFloat sidebarWidth = 200;
/// The banner, its margin to the bottom and a gap above it.
constexpr CGFloat bannerRoom = 116 + 32 + 16;

/// A place of the product that the dashboard's sidebar leads to, under the route of the screen that shows it.
struct ProductPlace {
    const char* title;
    BRXVectorImage (*icon)();
    const char* route;
};

/// At the foot of the dashboard's sidebar, under its features, as a product lists them.
constexpr ProductPlace productPlaces[] = {
    {"Scheduled scans", vectorImages::ic_24_time_limit, sampleRoutes::schedules},
    {"Event log", vectorImages::ic_24_documentation, sampleRoutes::eventLog},
    {"Trusted networks", vectorImages::ic_24_wifi_home, sampleRoutes::trustedNetworks},
    {"Sign in", vectorImages::ic_24_sign_in, sampleRoutes::signIn},
    {"Preferences", vectorImages::ic_24_settings, sampleRoutes::preferences},
};

/// The small header of a message's card, by the kind of message.
std::string headerText(IPMContent::Categories category) {
    switch (category) {
    case upgradeOffer:
    case seasonalOffer: return "SPECIAL OFFER";
    case usageTip: return "GOOD TO KNOW";
    case productNews: return "WHAT'S NEW";
    default: return "SECURITY TIP";
    }
}

/// The dashboard of the sample product: its features in a sidebar, the preview of the chosen one with its cards, the
/// message card of the dashboard, quick actions and a banner at the foot.
///
/// The foot of the sidebar, the smart scan's quick action and the banner's call to scan lead to the product's other
/// screens, through whichever navigator of the host takes their routes.
///
/// Opening a feature shows its introduction the first time, and counts as a visit afterwards. The host's message
/// framework runs a pass as the dashboard opens and whenever a feature is opened; a message whose card was clicked
/// doesn't come back.
class DashboardScreen final : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;

    /// Shows the preview of the feature, and, unless only `showing`, opens it as a person's click does.
    void choose(std::size_t index, bool showing = false);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    struct Entry {
        Ref<SampleDashboardFeature> descriptor;
        Ref<NSViewController> section;
        Ref<DashboardSectionItemView> item;
        Ref<FeatureIntroDisplayer> intro;
    };

    Ref<NSView> makeSidebar();
    Ref<NSView> makeTiles();
    void setStatus(std::string status);
    void runPass();
    void showMessage();
    void messageEvent(const std::string& identifier, EventTypes event);
    void switchVPN(bool on);
    void smartScan();
    std::size_t indexOf(Feature feature) const;

    Ref<SampleMessagingHost> host_ = sharedServices().as<SampleMessagingHost>();
    Ref<ScreenView> screen_ = ScreenView::create(false);
    std::vector<Entry> entries_;
    Ref<NSView> previewArea_ = views::make();
    Ref<NSViewController> preview_;
    Ref<NSView> messageArea_ = views::make();
    Ref<NSViewController> messageCard_;
    Ref<Tile> vpnTile_ = make<SampleQuickAction>(vectorImages::ic_24_vpn_protection(), "VPN", "Off");
    Ref<Tile> passwordTile_;
    Ref<IPMViewLoadController> banner_;

    std::vector<Ref<SampleMessage>> messages_ = {
        sampleMessages::vpnReminder(), sampleMessages::firewallTip(),    sampleMessages::upgradeOffer(),
        sampleMessages::inboxNews(),   sampleMessages::withoutPicture(),
    };
    /// Those whose card was clicked.
    std::set<std::string> finished_;
    Ref<IPMDashboardContentValidator> general_ = dashboardMessageRules::general(host_);
    Ref<IPMDashboardContentValidator> vpn_ = dashboardMessageRules::vpn(host_);
    std::vector<Disposable> subscriptions_;
};

void DashboardScreen::loadView() {
    for (const auto& feature : dashboardSamples()) {
        const auto descriptor = make<SampleDashboardFeature>(host_, host_, feature);
        const auto section = descriptor->createSectionController(context());
        addChild(section);
        const Ref<DashboardSectionItemView> item = &section.as<DashboardSectionViewControllerBase>()->contentView();
        item->actionBlock = weakly(this, [this, index = entries_.size()](auto&) { choose(index); });
        entries_.push_back(
            {descriptor, section, item,
             make<FeatureIntroDisplayer>(*host_, host_->reporting(feature.reportingName), make<SampleIntro>(feature))});
    }
    const auto sidebar = makeSidebar();
    const auto separator = make<BRXSeparator>();
    separator->style().apply({.isHorizontal = false});

    // The preview, the message and the quick actions scroll together above the banner.
    const auto tiles = makeTiles();
    const auto column = VStack(
        {.spacing = 16, .alignment = HorizontalAlignment::natural, .views = {previewArea_, messageArea_, tiles}});
    column->setEdgeInsets({0, 0, 24, 0});
    // The tiles span the width of the preview above them, so that their row ends where its rule ends.
    for (const Ref<NSView>& part : {previewArea_, messageArea_, tiles})
        activate(part->widthAnchor() == column->widthAnchor());
    const auto scroll = make<NSScrollView>();
    scroll->setHasVerticalScroller(true);
    scroll->setDocumentView(column);
    const auto main = views::make();
    addAutolayoutSubviews(*main, {scroll});
    NSLayoutConstraint::activate({
        column->topAnchor() == scroll->contentView()->topAnchor(),
        column->leadingAnchor() == scroll->contentView()->leadingAnchor(),
        column->trailingAnchor() == scroll->contentView()->trailingAnchor(),
        scroll->topAnchor() == main->topAnchor(),
        scroll->leadingAnchor() == main->leadingAnchor(),
        scroll->trailingAnchor() == main->trailingAnchor(),
        scroll->bottomAnchor() == main->bottomAnchor() - bannerRoom,
    });

    banner_ = make<IPMViewLoadController>(HUBIPMElements::dashboardBanner, *host_, nullptr,
                                          IPMSizeValidator::createBannerValidator(),
                                          IPMViewLoadController::Settings{
                                              .background = IPMViewControllerBacgroundTypes::Banner{},
                                              .placeholder = make<SampleBannerPlaceholder>(),
                                              .loading = make<IPMBannerLoadingController>(),
                                              .logger = host_->logger(),
                                          });
    addChild(banner_);
    banner_->embedAsBanner(*main);

    const Ref<BRXFillView>& content = screen_->contentView();
    addAutolayoutSubviews(*content, {sidebar, separator, main});
    NSLayoutConstraint::activate({
        sidebar->topAnchor() == content->topAnchor(),
        sidebar->bottomAnchor() == content->bottomAnchor(),
        sidebar->leadingAnchor() == content->leadingAnchor(),
        separator->topAnchor() == content->topAnchor(),
        separator->bottomAnchor() == content->bottomAnchor() - 24,
        separator->leadingAnchor() == sidebar->trailingAnchor(),
        separator->widthAnchor() == 1,
        main->topAnchor() == content->topAnchor(),
        main->bottomAnchor() == content->bottomAnchor(),
        main->leadingAnchor() == separator->trailingAnchor(),
        main->trailingAnchor() == content->trailingAnchor(),
    });
    setStatus("Everything is protected. The last scan found nothing harmful.");
    setView(screen_);
}

void DashboardScreen::viewDidLoad() {
    for (const auto& displayer : {vpn_, general_}) {
        subscriptions_.push_back(displayer->storage()
                                     .impl(IPMContentPlacement::dashboard)
                                     .changes()
                                     .observe(weakly(this, [this](const std::monostate&) { showMessage(); })));
    }
    // The message's targets open the features of this dashboard.
    host_->sampleFeatures().setOnNavigation(weakly(this, [this](const std::string& route) {
        if (route.starts_with("vpn."))
            switchVPN(true);
        choose(indexOf(route.starts_with("vpn.") ? Feature::vpn : Feature::firewall));
    }));
    host_->messages().onDisplay = weakly(this, [this](const SampleMessageProvider::MessageRequest&) {
        setStatus("The offer of the full plan is open in a window of its own.");
    });
    choose(0, true);
    runPass();
    banner_->load();
}

Ref<NSView> DashboardScreen::makeSidebar() {
    std::vector<Ref<DashboardSectionItemView>> features, places;
    for (const auto& entry : entries_)
        features.push_back(entry.item);
    for (const ProductPlace& place : productPlaces) {
        const auto item = make<DashboardSectionItemView>(DashboardSectionItemView::Layouts::leftSideBar);
        item->setIcon(place.icon());
        item->label()->setStringValue(place.title);
        item->setAccessibilityIdentifier(std::string("place.") + place.route);
        item->actionBlock = [route = std::string(place.route)](auto&) { navigate({.route = route}); };
        places.push_back(item);
    }
    return foldingSidebar(features, places, sidebarWidth);
}

Ref<NSView> DashboardScreen::makeTiles() {
    const auto scan = make<SampleQuickAction>(vectorImages::ic_24_malware(), "Smart scan", "Finds hidden threats");
    scan->setup(Tile::ActionType::open, "quick.smartScan");
    scan->openButton()->setAccessibilityLabel("Smart scan");
    scan->openButton()->actionBlock = weakly(this, [this](auto&) { smartScan(); });

    vpnTile_->setup(Tile::ActionType::toggle, "quick.vpn");
    vpnTile_->toggleButton()->setAccessibilityLabel("VPN");
    vpnTile_->toggleButton()->setSelected(false);
    vpnTile_->toggleButton()->actionBlock =
        weakly(this, [this](BRXStatefulView& sender) { switchVPN(sender.isSelected()); });

    passwordTile_ =
        make<SampleQuickAction>(vectorImages::ic_24_lock_filled(), "Password Guard", "Finds leaked passwords");
    passwordTile_->setup(Tile::ActionType::open, "quick.passwordGuard");
    passwordTile_->openButton()->setAccessibilityLabel("Password Guard");
    passwordTile_->openButton()->actionBlock = weakly(this, [this](auto&) {
        passwordTile_->setUsed(true);
        choose(indexOf(Feature::passwords));
    });
    passwordTile_->setLocked(true);

    const auto tiles = HStack({.spacing = 16,
                               .alignment = NSLayoutAttribute::top,
                               .distribution = NSStackViewDistribution::fillEqually,
                               .views = {scan, vpnTile_, passwordTile_}});
    auto holder = views::make();
    emplaceContentView(*holder, tiles, true, {.left = 40, .right = 40});
    return holder;
}

void DashboardScreen::setStatus(std::string status) {
    screen_->screenHeaderView()->setupContent({.title = "Dashboard", .subtitle = std::move(status)});
}

void DashboardScreen::choose(std::size_t index, bool showing) {
    for (std::size_t each = 0; each < entries_.size(); ++each)
        entries_[each].item->setSelected(each == index);
    Entry& entry = entries_[index];
    // The controller of the preview shown before lets go of its view here, and with it of itself, unless it is the
    // one chosen again.
    const Ref<NSViewController> preview = entry.descriptor->createPreviewController(context());
    if (preview != preview_) {
        if (preview_)
            preview_->removeFromParent();
        preview_ = preview;
        addChild(preview_);
        const auto view = preview_->view().as<NSScrollView>();
        emplaceContentView(*previewArea_, view, true, {.left = 40, .right = 40});
        // The preview draws its cards' shadows past its edges, so it is given the height of all it holds, and the
        // dashboard scrolls instead.
        NSLayoutConstraint::activate({
            view->heightAnchor() == view->documentView()->heightAnchor(),
            with(view->heightAnchor() == 0, 200),
        });
    }
    if (showing)
        return;
    if (entry.intro->visited())
        host_->sampleFeatures().visits().recordVisit(entry.descriptor->feature().id);
    else
        entry.intro->showIntro(*this, false);
    runPass();
}

void DashboardScreen::runPass() {
    for (const auto& displayer : {vpn_, general_}) {
        displayer->processingWillBegin(IPMContentPlacement::dashboard);
        for (const auto& message : messages_) {
            if (finished_.contains(message->identifier()) || !displayer->validate(*message).value_or(false))
                continue;
            const auto operator_ = make<RecordingOperator>();
            operator_->onEvent = weakly(this, [this, identifier = message->identifier()](EventTypes event) {
                messageEvent(identifier, event);
            });
            displayer->process(message, operator_);
        }
        displayer->processingDidEnd(IPMContentPlacement::dashboard);
    }
}

void DashboardScreen::messageEvent(const std::string& identifier, EventTypes event) {
    if (event == EventTypes::primaryAction || event == EventTypes::secondaryAction)
        finished_.insert(identifier);
}

void DashboardScreen::showMessage() {
    // The first message that passed, the VPN's before the product's.
    for (const auto& displayer : {vpn_, general_}) {
        for (const auto& entry : displayer->storage().impl(IPMContentPlacement::dashboard).contents()) {
            auto& status = dynamic_cast<ProductFeatureStatusInfo&>(*entry.context);
            const auto card = status.createController(ProductFeatureStatusInfoPlacement::dashboard, context());
            if (!card)
                continue;
            if (messageCard_ == card)
                return;
            if (messageCard_)
                messageCard_->removeFromParent();
            messageCard_ = card;
            addChild(card);
            const auto view = card->view().as<ORVKqDashboardCardView>();
            view->headerLabel()->setStringValue(headerText(entry.content->category()));
            view->primaryButton()->setAccessibilityIdentifier("message.primary");
            view->secondaryButton()->setAccessibilityIdentifier("message.notNow");
            emplaceContentView(*messageArea_, cardStage(view), true);
            messageArea_->setHidden(false);
            return;
        }
    }
    if (messageCard_)
        messageCard_->removeFromParent();
    messageCard_ = nullptr;
    removeSubviews(*messageArea_);
    messageArea_->setHidden(true);
}

void DashboardScreen::switchVPN(bool on) {
    vpnTile_->toggleButton()->setSelected(on, true);
    vpnTile_->subtitleLabel()->setStringValue(on ? "Connected to Zurich" : "Off");
    setStatus(on ? "The VPN is connected to Zurich. Your address is hidden."
                 : "The VPN is off. Your address is visible on this network.");
}

void DashboardScreen::smartScan() {
    navigate({.route = sampleRoutes::smartScan});
    setStatus("The smart scan checked 48,210 files and found nothing harmful.");
    // The banner's call to scan is done with, so the provider has no message for it any more.
    host_->messages().behaviour = {Outcome::fail, 0.3};
    banner_->load();
}

std::size_t DashboardScreen::indexOf(Feature feature) const {
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (entries_[index].descriptor->feature().id == feature)
            return index;
    }
    fatalError("Not a feature of the dashboard");
}

/// The page: the dashboard's screen, which scrolls down where the gallery's window is shorter than the product's.
class HomePage final : public GalleryPage {
public:
    CGSize screenshotSize() override { return productWindow; }
    bool isProductScreen() const override { return true; }
    std::string summary() const override {
        return "The whole dashboard: the features in its sidebar, the one selected, a message card and quick actions.";
    }

private:
    void loadView() override {
        addChild(screen_);
        const Ref<NSView> dashboard = screen_->view();
        const auto scroll = make<NSScrollView>();
        scroll->setHasVerticalScroller(true);
        scroll->setDocumentView(dashboard);
        const Ref<NSClipView>& clip = scroll->contentView();
        // As wide as the visible part, which may not be narrower than the content needs: the message card alone
        // takes 881 points beside the sidebar, so the window keeps that room rather than scroll sideways. As high as
        // the visible part and no higher, unless the content needs more.
        NSLayoutConstraint::activate({
            dashboard->topAnchor() == clip->topAnchor(),
            dashboard->leadingAnchor() == clip->leadingAnchor(),
            dashboard->widthAnchor() == clip->widthAnchor(),
            dashboard->heightAnchor() >= clip->heightAnchor(),
            // Just weaker than the window's hold on its size, which it must not change, and stronger than the
            // labels' wish to stand on one line, which is just below that hold too.
            with(dashboard->heightAnchor() == clip->heightAnchor(), NSLayoutPriority::windowSizeStayPut - 0.5f),
        });
        setView(scroll);
    }

    Ref<SampleMessagingHost> host_ = make<SampleMessagingHost>();
    Ref<DashboardScreen> screen_ = make<DashboardScreen>(host_, host_, SampleHost::context("dashboard"));
};

const PageRegistration<HomePage> registration("dashboard/home");

} // namespace
} // namespace orvane::gallery

#include "Orvane/artwork/Icons.h"
#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/screens/preferences/PreferencesToolbarWidget.h"
#include "Orvane/screens/preferences/PrefsViewController.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/navigation/Navigator.h"

namespace orvane::gallery {
namespace {

using ButtonStyle = BRXComponentType::Control::Style;
using ButtonSize = BRXComponentType::Control::Size;

struct GeneralPanel : PreferencesPanelInfo {
    std::string title() const override { return "General"; }
    BRXVectorImage icon() const override { return vectorImages::ic_24_settings(); }
    std::string route() const override { return "preferences.general"; }
    BRXAccessibilityIdentifier accessibilityId() const override { return "generalPanel"; }
    static constexpr const char* text = "Start protection when you log in, and show its icon in the menu bar.";
};

struct NotificationsPanel : PreferencesPanelInfo {
    std::string title() const override { return "Notifications"; }
    BRXVectorImage icon() const override { return vectorImages::ic_24_notification(); }
    std::string route() const override { return "preferences.notifications"; }
    BRXAccessibilityIdentifier accessibilityId() const override { return "notificationsPanel"; }
    /// Its alerts are part of it.
    std::vector<std::string> validRoutes() const override { return {route(), "preferences.notifications.alerts"}; }
    static constexpr const char* text = "Choose which events tell you about themselves, and which stay in the log.";
};

struct PrivacyPanel : PreferencesPanelInfo {
    std::string title() const override { return "Privacy"; }
    BRXVectorImage icon() const override { return vectorImages::ic_24_privacy_sensitive(); }
    std::string route() const override { return "preferences.privacy"; }
    BRXAccessibilityIdentifier accessibilityId() const override { return "privacyPanel"; }
    static constexpr const char* text = "Decide what the app may share to improve detection. Nothing personal leaves "
                                        "this Mac.";
};

/// What a panel of the host would show.
template <class Info>
class SamplePanel final : public ViewControllerBase {
public:
    using ViewControllerBase::ViewControllerBase;

protected:
    void loadView() override {
        const auto title = BRXTextField::makeLabel(Info().title(), {BRXBrandFont::h2, BRXThemeColorBase::background});
        const auto heading = views::make();
        embedView(*heading, title, {8, 56, 0, 56});
        const auto panel = VStack(
            {.spacing = 0, .alignment = HorizontalAlignment::natural, .views = {heading, samplePanel(Info::text)}});
        panel->setAlignment(NSLayoutAttribute::width);
        setView(panel);
    }
};

/// Opens the panels of this page's small preferences window.
class PanelNavigator final : public Object, public Navigator {
public:
    explicit PanelNavigator(std::function<void(const std::string&)> open)
        : open_(std::move(open)), registration_(registerNavigator("preferences", this)) {}

    bool handlesRoute(const std::string& route) const override { return route.starts_with("preferences."); }
    void navigate(const NavigationRequest& request) override {
        invokeCallback(*this, open_, request.route);
        request.completionHandler(true);
    }
    void navigateBack(const std::optional<ContextData>&, const NavigationCompletion& completionHandler) override {
        completionHandler(false);
    }

private:
    std::function<void(const std::string&)> open_;
    Subscription registration_;
};

class PreferencesPage final : public CataloguePage {
public:
    PreferencesPage()
        : CataloguePage("Preferences", "The sidebar entries of the preferences panels and a panel's screen. An "
                                       "entry opens its panel, and shows itself selected while the panel is open.") {}

private:
    void viewDidLoad() override {
        addWidget<GeneralPanel>();
        addWidget<NotificationsPanel>();
        addWidget<PrivacyPanel>();
        open("preferences.general");

        const auto sidebar = addBackgroundFillView(*sidebar_, brx::surface(), BRXCornerSettings::zero());
        sidebar_->setEdgeInsets({16, 12, 16, 12});
        sidebarWidth_ = activate(sidebar_->widthAnchor() == 200);
        showEntries(LeftSidebarLayout::big);
        addVerticalSeparator(*sidebar, HorizontalAlignment::invertedNatural);
        // The panel takes all the room that the sidebar leaves.
        const auto window = HStack({.spacing = 0,
                                    .alignment = NSLayoutAttribute::height,
                                    .distribution = NSStackViewDistribution::fill,
                                    .views = {sidebar, content_}});
        addSection("A preferences window", framedScreen(window, 300), Sizing::fullWidth);

        NSViews layouts;
        for (const auto& [title, layout] :
             {std::pair{"Icons and titles", LeftSidebarLayout::big}, {"Icons only", LeftSidebarLayout::small}}) {
            layouts.emplace_back(make<BRXTextButton>(BRXTextButton::Settings{
                .title = title,
                .style = ButtonStyle::secondary,
                .size = ButtonSize::medium,
                .action = weakly(this,
                                 [this, layout](auto&) {
                                     for (const auto& widget : widgets_)
                                         widget->updateLayout(layout);
                                     showEntries(layout);
                                 }),
            }));
        }
        addSection("The sidebar's width", row(layouts, 12));
    }

    /// With titles every entry, and so the mark of the selected one, is as wide as the sidebar. An icon alone stands in
    /// the middle.
    void showEntries(LeftSidebarLayout layout) {
        const bool isBig = layout == LeftSidebarLayout::big;
        sidebar_->setAlignment(isBig ? NSLayoutAttribute::width : NSLayoutAttribute::centerX);
        sidebarWidth_->setConstant(isBig ? 200 : 64);
    }

    template <class Info>
    void addWidget() {
        const auto widget = make<PreferencesToolbarWidget<Info>>(host_, host_, SampleHost::context("preferences"));
        addChild(widget);
        sidebar_->addArrangedSubview(widget->view());
        widgets_.push_back(widget);
        panels_.push_back({Info().route(), [this](const std::string& route) -> Ref<NSViewController> {
                               return make<PrefsViewController<SamplePanel<Info>>>(host_, host_,
                                                                                   SampleHost::context(route));
                           }});
    }

    void open(const std::string& route) {
        for (const auto& widget : widgets_)
            widget->checkOwnershipAndActivate(route);
        for (const auto& [panelRoute, makePanel] : panels_) {
            if (panelRoute != route)
                continue;
            if (panel_)
                panel_->removeFromParent();
            panel_ = makePanel(route);
            addChild(panel_);
            emplaceContentView(*content_, panel_->view(), true);
        }
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    /// Registered for as long as the page lives.
    [[maybe_unused]] Ref<PanelNavigator> navigator_ = make<PanelNavigator>(weakly(this, &PreferencesPage::open));
    Ref<NSStackView> sidebar_ = VStack({.spacing = 4, .alignment = HorizontalAlignment::natural});
    Ref<NSView> content_ = views::make();
    std::vector<Ref<SelectableWidgetProtocol>> widgets_;
    std::vector<std::pair<std::string, std::function<Ref<NSViewController>(const std::string&)>>> panels_;
    Ref<NSViewController> panel_;
    Ref<NSLayoutConstraint> sidebarWidth_;
};

const PageRegistration<PreferencesPage> registration({.name = "screens/preferences", .title = "Preferences panels"});

} // namespace
} // namespace orvane::gallery

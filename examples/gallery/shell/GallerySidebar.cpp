#include "examples/gallery/shell/GallerySidebar.h"

#include "Orvane/artwork/Icons.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/animation/TimingFunctions.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/Halvex/navigation/Navigator.h"
#include "platform/layers/animation/NSAnimationContext.h"
#include "platform/views/scrolling/NSScrollView.h"

#include <algorithm>

namespace orvane::gallery {
namespace {

/// An entry that is not a preferences panel, in the panels' look.
struct SidebarEntry final : PreferencesPanelInfo {
    SidebarEntry(std::string title, BRXVectorImage icon, std::string route)
        : title_(std::move(title)), icon_(std::move(icon)), route_(std::move(route)) {}

    std::string title_;
    BRXVectorImage icon_;
    std::string route_;

    std::string title() const override { return title_; }
    BRXVectorImage icon() const override { return icon_; }
    std::string route() const override { return route_; }
    /// The page's name, by which tests find its entry.
    BRXAccessibilityIdentifier accessibilityId() const override { return route_; }
};

struct AreaLook {
    std::string_view area;
    BRXVectorImage (*icon)();
};

constexpr AreaLook areaLooks[] = {
    {"animation", vectorImages::ic_24_video},          {"artwork", vectorImages::ic_24_edit},
    {"controls", vectorImages::ic_24_more_horiz},      {"foundation", vectorImages::ic_24_documentation},
    {"kit", vectorImages::ic_24_device_system_device}, {"platform", vectorImages::ic_24_device_laptop},
    {"screens", vectorImages::ic_24_website},
};

BRXVectorImage areaIcon(std::string_view area) {
    for (const auto& look : areaLooks) {
        if (look.area == area)
            return look.icon();
    }
    return vectorImages::ic_24_folder();
}

Ref<PreferencesMenuItemView> makeEntry(std::string title, BRXVectorImage icon, std::string route) {
    return make<PreferencesMenuItemView>(
        std::make_shared<SidebarEntry>(std::move(title), std::move(icon), std::move(route)));
}

/// From the sidebar's sides to its entries.
constexpr CGFloat sideInset(LeftSidebarLayout layout) {
    return layout == LeftSidebarLayout::big ? 12 : 16;
}

} // namespace

CGFloat GallerySidebar::width(LeftSidebarLayout layout) {
    return layout == LeftSidebarLayout::big ? bigWidth : smallWidth;
}

GallerySidebar::GallerySidebar(NSViewController& preferences, LeftSidebarLayout layout)
    : layout_(layout), list_(column({}, 2)), footer_(column({}, 2)), preferences_(preferences),
      layoutSwitch_(makeEntry("Icons only", vectorImages::ic_24_menu(), {})) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    layer()->setBackgroundColor(brx::surface());
    const auto content = column({makePageList(), make<BRXSeparator>(), makeFooter(*preferences.view())}, 0);
    content->setAlignment(NSLayoutAttribute::width);
    content->setDistribution(NSStackViewDistribution::fill);
    embedView(*this, content);
    width_ = activate(widthAnchor() == width(layout));
    layoutSwitch_->actionBlock = weakly(this, [this](auto&) {
        const auto other = layout_ == LeftSidebarLayout::big ? LeftSidebarLayout::small : LeftSidebarLayout::big;
        updateLayout({.layout = other, .duration = 0.2, .function = timingFunctions::easeInOut()});
    });
    setLayout(layout);
}

SelectableWidgetProtocol* GallerySidebar::preferencesWidget() const {
    return dynamic_cast<SelectableWidgetProtocol*>(preferences_.get());
}

Ref<NSView> GallerySidebar::makePageList() {
    const auto& list = list_;
    list->setAlignment(NSLayoutAttribute::width);
    std::string area;
    for (const PageEntry& page : allPages()) {
        if (const std::string own = page.name.substr(0, page.name.find('/')); std::exchange(area, own) != own) {
            const auto heading = note(area);
            heading->setTextInsets({16, 4, 4, 4});
            const auto separator = make<BRXSeparator>();
            list->addArrangedSubview(heading);
            list->addArrangedSubview(separator);
            list->setCustomSpacing(8, *separator);
            areas_.push_back({heading, separator});
        }
        const auto entry = makeEntry(page.title, areaIcon(area), page.name);
        entry->actionBlock = [route = page.name](auto&) { navigate({.route = route}); };
        list->addArrangedSubview(entry);
        entries_.push_back(entry);
    }

    const auto scrollView = make<NSScrollView>();
    embedView(*setupScrollerAndDocumentView(*scrollView, true, true), list);
    return scrollView;
}

Ref<NSView> GallerySidebar::makeFooter(NSView& preferences) {
    const auto& footer = footer_;
    footer->addArrangedSubview(&preferences);
    footer->addArrangedSubview(layoutSwitch_);
    footer->setAlignment(NSLayoutAttribute::width);
    footer->setHuggingPriority(NSLayoutPriority::windowSizeStayPut - 1, NSUserInterfaceLayoutOrientation::vertical);
    return footer;
}

void GallerySidebar::setLayout(LeftSidebarLayout layout) {
    layout_ = layout;
    const bool isBig = layout == LeftSidebarLayout::big;
    for (const auto& entry : entries_)
        entry->updateLayout(layout);
    for (const auto& [heading, separator] : areas_) {
        heading->setHidden(!isBig);
        separator->setHidden(isBig);
    }
    if (const auto widget = preferencesWidget())
        widget->updateLayout(layout);
    updateLayoutSwitch();
    const CGFloat side = sideInset(layout);
    list_->setEdgeInsets({0, side, 16, side});
    footer_->setEdgeInsets({8, side, 12, side});
    width_->setConstant(width(layout));
    invokeCallback(*this, onLayoutChange, layout);
}

void GallerySidebar::updateLayoutSwitch() {
    const bool isBig = layout_ == LeftSidebarLayout::big;
    layoutSwitch_->updateLayout(layout_);
    // It says what a click does.
    layoutSwitch_->setAccessibilityLabel(isBig ? "Icons only" : "Icons and titles");
}

void GallerySidebar::updateLayout(const LeftSidebarLayoutUpdate& update) {
    NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
        context.allowsImplicitAnimation = true;
        context.duration = update.duration;
        context.timingFunction = update.function;
        setLayout(update.layout);
        if (NSView* root = superview())
            root->layoutSubtreeIfNeeded();
    });
}

void GallerySidebar::reloadItems() {
    for (const auto& entry : entries_) {
        using enum PreferencesMenuItemView::SelectionState;
        entry->setSelectionState(entry->info().route() == route_ ? on : off);
        entry->applySelectionStyle();
    }
    if (const auto widget = preferencesWidget())
        widget->checkOwnershipAndActivate(route_);
}

void GallerySidebar::select(const std::string& itemForRoute) {
    route_ = itemForRoute;
    reloadItems();
    const auto selected =
        std::ranges::find(entries_, itemForRoute, [](const auto& entry) { return entry->info().route(); });
    if (selected != entries_.end() && window()) {
        layoutSubtreeIfNeeded();
        (*selected)->scrollToVisible((*selected)->bounds());
    }
}

} // namespace orvane::gallery

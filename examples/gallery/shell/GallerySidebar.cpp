/*
 * Fills a sidebar with one entry for each registered page, grouped by area in a scrolling list,
 * above a footer that stays in place. An entry's route is its page's name: a click navigates to
 * it, and `select` marks the entry whose route equals the one it is given. What differs between
 * the big and the small layout is applied in `setLayout`, which the constructor calls directly and
 * `updateLayout` calls inside an animation.
 */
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

/// An area of pages, under the heading that the sidebar gives it.
struct Area {
    std::string_view name, heading;
};

// An area without a row here still gets a heading, its bare name. The order of the headings comes
// from the list of pages, not from this table.
constexpr Area areas[] = {
    {"animation", "Animation"}, {"artwork", "Artwork"},       {"controls", "Controls"}, {"dashboard", "Dashboard"},
    {"features", "Features"},   {"foundation", "Foundation"}, {"kit", "Widget kit"},    {"platform", "Platform"},
    {"scanning", "Scanning"},   {"screens", "Screens"},
};

std::string heading(std::string_view area) {
    const auto found = std::ranges::find(areas, area, &Area::name);
    return std::string(found == std::end(areas) ? area : found->heading);
}

/// What a page is about, for the icon of its entry. A page takes the entry whose name is the longest start of its own,
/// so that "kit/menus" also serves "kit/menus-dropdown".
struct PageLook {
    std::string_view page;
    // Called for the row that is picked, so the table itself makes no images.
    BRXVectorImage (*icon)();
};

// The order of the rows does not matter, as `pageIcon` compares lengths. A row may stand for a
// whole area: "scanning/history" would take the icon of "scanning".
constexpr PageLook pageLooks[] = {
    {"animation/image-asset", vectorImages::ic_24_video},
    {"animation/repeat-modes", vectorImages::ic_24_reload},
    {"animation/sources", vectorImages::ic_24_filetype_document},
    {"animation/switched-off", vectorImages::ic_24_visibility_off},
    {"animation/timing", vectorImages::ic_24_time},
    {"artwork", vectorImages::ic_24_edit},
    {"controls/buttons", vectorImages::ic_24_plus},
    {"controls/input-sheet", vectorImages::ic_24_edit},
    {"controls/menus", vectorImages::ic_24_more_horiz},
    {"controls/outline", vectorImages::ic_24_expand_more},
    {"controls/pickers", vectorImages::ic_24_time},
    {"controls/pickers-countries", vectorImages::ic_24_pin_location},
    {"controls/rows", vectorImages::ic_24_folder},
    {"controls/selection", vectorImages::ic_24_menu},
    {"controls/status", vectorImages::ic_24_info},
    {"controls/table", vectorImages::ic_24_sort_descend},
    {"controls/tags", vectorImages::ic_24_bank_transfer},
    {"controls/text-view", vectorImages::ic_24_filetype_document},
    {"dashboard/background-logo", vectorImages::ic_24_product_faxon},
    {"dashboard/banner", vectorImages::ic_24_notification},
    {"dashboard/cards", vectorImages::ic_24_copy},
    {"dashboard/charts", vectorImages::ic_24_graph},
    {"dashboard/feature-intro", vectorImages::ic_24_help},
    {"dashboard/features", vectorImages::ic_24_device_system_device},
    {"dashboard/home", vectorImages::ic_24_website},
    {"dashboard/kq-card", vectorImages::ic_24_store},
    {"dashboard/message-cards", vectorImages::ic_24_notification},
    {"dashboard/preview", vectorImages::ic_24_info},
    {"dashboard/quick-actions", vectorImages::ic_24_fast},
    {"dashboard/section-items", vectorImages::ic_24_menu},
    {"features/close-apps", vectorImages::ic_24_close},
    {"features/component-errors", vectorImages::ic_24_malware},
    {"features/detection-alerts", vectorImages::ic_24_notification},
    {"features/event-log", vectorImages::ic_24_documentation},
    {"features/schedule", vectorImages::ic_24_time_limit},
    {"features/shield-pause", vectorImages::ic_24_notification_off},
    {"features/signin", vectorImages::ic_24_sign_in},
    {"features/trusted-networks", vectorImages::ic_24_wifi_home},
    {"foundation/decorations", vectorImages::ic_24_edit},
    {"foundation/factory", vectorImages::ic_24_settings},
    {"foundation/highlights", vectorImages::ic_24_privacy_sensitive},
    {"foundation/pictures", vectorImages::ic_24_filetype_document},
    {"kit/buttons", vectorImages::ic_24_plus},
    {"kit/choices", vectorImages::ic_24_menu},
    {"kit/fields", vectorImages::ic_24_edit},
    {"kit/menus", vectorImages::ic_24_more_horiz},
    {"kit/menus-calendar", vectorImages::ic_24_time},
    {"kit/menus-tooltip", vectorImages::ic_24_help},
    {"kit/progress", vectorImages::ic_24_reload},
    {"kit/sheet", vectorImages::ic_24_copy},
    {"kit/theme", vectorImages::ic_24_edit},
    {"platform/animations", vectorImages::ic_24_video},
    {"platform/constraints", vectorImages::ic_24_device_laptop},
    {"platform/layers", vectorImages::ic_24_copy},
    {"platform/scrolling", vectorImages::ic_24_expand_more},
    {"platform/sheets", vectorImages::ic_24_copy},
    {"platform/stacks", vectorImages::ic_24_menu},
    {"platform/text", vectorImages::ic_24_filetype_document},
    {"scanning", vectorImages::ic_24_malware},
    {"scanning/confirmations", vectorImages::ic_24_help},
    {"scanning/progress", vectorImages::ic_24_reload},
    {"scanning/sheets", vectorImages::ic_24_copy},
    {"scanning/smart", vectorImages::ic_24_fast},
    {"screens/action-bars", vectorImages::ic_24_menu},
    {"screens/empty-state", vectorImages::ic_24_block},
    {"screens/locking", vectorImages::ic_24_lock_filled},
    {"screens/preferences", vectorImages::ic_24_settings},
    {"screens/restricted-country", vectorImages::ic_24_pin_location},
    {"screens/screen-views", vectorImages::ic_24_website},
    {"screens/selectable-menu", vectorImages::ic_24_menu},
    {"screens/sheets", vectorImages::ic_24_copy},
    {"screens/transitions", vectorImages::ic_24_arrow_forward},
    {"screens/window-chrome", vectorImages::ic_24_device_laptop},
};

BRXVectorImage pageIcon(std::string_view page) {
    const PageLook* best = nullptr;
    for (const auto& look : pageLooks) {
        // For "kit/menus-calendar", both "kit/menus" (9 characters) and the full name (18) fit,
        // and the longer wins. Characters are compared, not whole words.
        if (page.starts_with(look.page) && (!best || look.page.size() > best->page.size()))
            best = &look;
    }
    // A name that no row starts, such as "platform/windows", gets the general icon.
    return best ? best->icon() : vectorImages::ic_24_website();
}

// The route goes into the info object made here, from which `reloadItems` and `select` read it
// back.
Ref<PreferencesMenuItemView> makeEntry(std::string title, BRXVectorImage icon, std::string route) {
    return make<PreferencesMenuItemView>(
        std::make_shared<SidebarEntry>(std::move(title), std::move(icon), std::move(route)));
}

/// From the sidebar's sides to its entries.
constexpr CGFloat sideInset(LeftSidebarLayout layout) {
    // Taken from both sides, this leaves an entry 220 - 24 = 196 points in the big layout and 64 -
    // 32 = 32 in the small one.
    return layout == LeftSidebarLayout::big ? 12 : 16;
}

} // namespace

CGFloat GallerySidebar::width(LeftSidebarLayout layout) {
    return layout == LeftSidebarLayout::big ? bigWidth : smallWidth;
}

// The steps depend on each other: `makePageList` fills `entries_` and `areas_`, and `width_` has
// to exist before `setLayout` sets its constant, so that call comes last. `onLayoutChange` is
// still empty then, so the first layout reaches no listener.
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
    // Reads `layout_` at the time of the click, so that one closure switches both ways.
    layoutSwitch_->actionBlock = weakly(this, [this](auto&) {
        const auto other = layout_ == LeftSidebarLayout::big ? LeftSidebarLayout::small : LeftSidebarLayout::big;
        updateLayout({.layout = other, .duration = 0.2, .function = timingFunctions::easeInOut()});
    });
    setLayout(layout);
}

// Casts across from one base of the widget to the other, which the public constructor's constraint
// guarantees to be there. A null pointer casts to null, so callers test the result.
SelectableWidgetProtocol* GallerySidebar::preferencesWidget() const {
    return dynamic_cast<SelectableWidgetProtocol*>(preferences_.get());
}

Ref<NSView> GallerySidebar::makePageList() {
    const auto& list = list_;
    list->setAlignment(NSLayoutAttribute::width);
    std::string area;
    for (const PageEntry& page : allPages()) {
        // Relies on the pages being sorted by name, which keeps those of an area together.
        // `std::exchange` gives back the area before while storing the new one, so the block runs
        // at the first page of each area: "kit/menus" after "kit/fields" adds nothing,
        // "platform/layers" after it starts a heading. A name without a slash is an area by
        // itself.
        if (const std::string own = page.name.substr(0, page.name.find('/')); std::exchange(area, own) != own) {
            // Qualified, because the variable hides the function of the same name from here on.
            const auto heading = note(gallery::heading(area));
            heading->setTextInsets({16, 4, 4, 4});
            const auto separator = make<BRXSeparator>();
            list->addArrangedSubview(heading);
            list->addArrangedSubview(separator);
            list->setCustomSpacing(8, *separator);
            // Both are in the list at all times, and `setLayout` hides one of the two: the
            // separator when there is room for the heading's text, the heading when there is not.
            areas_.push_back({heading, separator});
        }
        const auto entry = makeEntry(page.title, pageIcon(page.name), page.name);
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
    // The footer keeps to the height of its entries and leaves spare height to the list. One below
    // the priority at which a window holds its size, this wish can't resize the window.
    footer->setHuggingPriority(NSLayoutPriority::windowSizeStayPut - 1, NSUserInterfaceLayoutOrientation::vertical);
    return footer;
}

// Applies a layout at once, without animation of its own. `layout_` is set first because
// `updateLayoutSwitch` reads it. Calling it again with the same layout repeats the work and the
// callback.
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
    // Comes last, so that a listener finds the sidebar wholly in the new layout.
    invokeCallback(*this, onLayoutChange, layout);
}

// The switch is not among `entries_`, having no page, so the loop in `setLayout` misses it.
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
        // This only changes constants and flags; the frames follow at the next layout. That layout
        // is forced here, inside the group, as one that ran later would make the sidebar jump to
        // its new width. It starts at the superview, which places the sidebar and whatever is laid
        // out beside it.
        setLayout(update.layout);
        if (NSView* root = superview())
            root->layoutSubtreeIfNeeded();
    });
}

void GallerySidebar::reloadItems() {
    for (const auto& entry : entries_) {
        using enum PreferencesMenuItemView::SelectionState;
        // Until the first `select`, `route_` is empty and no page's entry is on.
        entry->setSelectionState(entry->info().route() == route_ ? on : off);
        entry->applySelectionStyle();
    }
    // The preferences' entry is not among `entries_` either, so its widget is handed the route by
    // itself.
    if (const auto widget = preferencesWidget())
        widget->checkOwnershipAndActivate(route_);
}

// The route is stored before `reloadItems`, which compares entries with it. A route of no page,
// such as that of the preferences, turns all page entries off and scrolls nowhere.
void GallerySidebar::select(const std::string& itemForRoute) {
    route_ = itemForRoute;
    reloadItems();
    const auto selected =
        std::ranges::find(entries_, itemForRoute, [](const auto& entry) { return entry->info().route(); });
    // Scrolling needs the entry's final frame, so pending layout is done first. Outside a window
    // the selection is still marked, but the list stays where it is.
    if (selected != entries_.end() && window()) {
        layoutSubtreeIfNeeded();
        (*selected)->scrollToVisible((*selected)->bounds());
    }
}

} // namespace orvane::gallery

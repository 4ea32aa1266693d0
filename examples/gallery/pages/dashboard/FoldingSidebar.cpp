/*
 * Builds a sidebar whose last entry folds all the entries to icons and opens them again. There is
 * no flag for the state: the click handler reads it from the fold entry's own label, then switches
 * the entries, their width constraints and the label's text together.
 */
#include "examples/gallery/pages/dashboard/FoldingSidebar.h"

#include "Orvane/artwork/Icons.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Stacks.h"

namespace orvane::gallery {
namespace {

void showIconOnly(DashboardSectionItemView& item, bool iconOnly) {
    if (iconOnly)
        item.showIconOnly();
    else
        item.showFullView();
}

} // namespace

Ref<NSView> foldingSidebar(const std::vector<Ref<DashboardSectionItemView>>& features,
                           std::vector<Ref<DashboardSectionItemView>> places, CGFloat width) {
    std::vector<Ref<DashboardSectionItemView>> entries = features;
    entries.insert(entries.end(), places.begin(), places.end());
    const auto fold = make<DashboardSectionItemView>(DashboardSectionItemView::Layouts::leftSideBar);
    fold->setIcon(vectorImages::ic_24_menu());
    fold->label()->setStringValue("Icons only");
    fold->setAccessibilityIdentifier("sidebarLayout");

    NSLayoutConstraints widths;
    for (const auto& item : entries)
        widths.push_back(with(item->widthAnchor() == width, NSLayoutPriority::defaultHigh));
    widths.push_back(with(fold->widthAnchor() == width, NSLayoutPriority::defaultHigh));
    NSLayoutConstraint::activate(widths);

    // The fold entry holds the others, none of which holds it; constraints hold no view.
    fold->actionBlock = [entries, widths](BRXStatefulView& sender) {
        auto& fold = dynamic_cast<DashboardSectionItemView&>(sender);
        // Read before any entry changes, since folding this entry alters the answer. On the first
        // click the label is in a view, so all fold and the text becomes "Icons and titles"; on
        // the next it is not, and all open.
        const bool iconsOnly = fold.label()->superview() != nullptr;
        for (const auto& item : entries)
            showIconOnly(*item, iconsOnly);
        showIconOnly(fold, iconsOnly);
        // Left active, these would go on asking for the full width around a lone icon.
        for (const auto& width : widths)
            width->setActive(!iconsOnly);
        // It says what a click does.
        fold.label()->setStringValue(iconsOnly ? "Icons and titles" : "Icons only");
    };
    // Added only after `entries` was filled, so the handler, which the fold entry owns, holds no
    // reference back to it that would keep both alive.
    places.push_back(fold);
    const auto sidebar = VStack({.spacing = 4,
                                 .alignment = HorizontalAlignment::natural,
                                 .leadingViews = NSViews(features.begin(), features.end()),
                                 .trailingViews = NSViews(places.begin(), places.end())});
    // Its first entry stands as far below the screen's heading as the selected feature's own heading does.
    sidebar->setEdgeInsets({24, 12, 24, 12});
    return sidebar;
}

} // namespace orvane::gallery

#include "UIToolKit/Views.h"

#include "UIToolKit/Constraints.h"

#include <algorithm>

namespace orvane {
namespace {

Ref<NSView> makeSized(std::optional<CGFloat> width, std::optional<CGFloat> height) {
    auto view = make<NSView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSizeConstraints(*view, width, height);
    return view;
}

} // namespace

Ref<NSView> views::make() {
    return makeSized(std::nullopt, std::nullopt);
}

Ref<NSView> views::make(CGFloat width, CGFloat height) {
    return makeSized(width, height);
}

Ref<NSView> views::makeWithSquare(CGFloat square) {
    return makeSized(square, square);
}

Ref<NSView> views::makeWithWidth(CGFloat width) {
    return makeSized(width, std::nullopt);
}

Ref<NSView> views::makeWithHeight(CGFloat height) {
    return makeSized(std::nullopt, height);
}

Ref<NSView> views::spacer() {
    auto view = make();
    view->setContentHuggingPriority(NSLayoutPriority::defaultLow, NSUserInterfaceLayoutOrientation::horizontal);
    return view;
}

bool isRtL(const NSView& view) {
    return view.userInterfaceLayoutDirection() == NSUserInterfaceLayoutDirection::rightToLeft;
}

bool isSubviewOf(const NSView& view, const NSView& ancestor) {
    return view.superview() && view.superview()->isDescendantOf(ancestor);
}

bool layerMaskToBounds(const NSView& view) {
    return view.layer()->masksToBounds();
}

void setLayerMaskToBounds(NSView& view, bool masks) {
    view.layer()->setMasksToBounds(masks);
}

bool enumSubviews(const NSView& view, const std::function<bool(NSView&)>& callback) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, since the callback may change the subviews
    const NSViews subviews = view.subviews();
    return std::ranges::any_of(subviews, [&](const auto& subview) { return callback(*subview); }) ||
           std::ranges::any_of(subviews, [&](const auto& subview) { return enumSubviews(*subview, callback); });
}

} // namespace orvane

/*
 * Draws a pill behind either a count label or a custom view. Both setters and the style end in
 * `update`, which decides whether the label shows and asks for new layout and drawing.
 */
#include "host/BrenvaUIKit/views/BRXBadge.h"

#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane {
namespace {

constexpr CGFloat diameter = 20;
constexpr CGFloat padding = 5;

} // namespace

BRXBadge::BRXBadge() : label_(BRXTextField::makeLabel({}, {BRXBrandFont::h6, BRXThemeColorBase::critical})) {
    setTranslatesAutoresizingMaskIntoConstraints(false);
    emplaceContentView(*this, label_, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, false);
    update();
}

void BRXBadge::Style::apply(const Settings& settings) const {
    if (settings.fontSettings)
        badge.label_->apply(*settings.fontSettings);
    // Only the normal colour is used, as a badge has no other states.
    if (settings.backgroundSettings)
        badge.background_ = settings.backgroundSettings->normal;
    badge.update();
}

void BRXBadge::setBadgeCount(unsigned count) {
    count_ = count;
    label_->setStringValue(count > 99 ? "99+" : std::to_string(count));
    update();
}

void BRXBadge::setCustomView(Ref<NSView> view) {
    // The former view leaves before the new one is added, so setting the same view again takes it
    // out and puts it back.
    if (const auto former = std::exchange(customView_, view))
        former->removeFromSuperview();
    if (view)
        emplaceContentView(*this, view, {NSLayoutAttribute::centerX, NSLayoutAttribute::centerY}, false);
    update();
}

void BRXBadge::update() {
    label_->setHidden(count_ == 0 || customView_);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

CGSize BRXBadge::intrinsicContentSize() const {
    // A hidden label adds no width, leaving a 20 point circle. Text 30 wide gives 40.
    const CGFloat text = label_->isHidden() ? 0 : label_->intrinsicContentSize().width;
    return {std::max(diameter, text + 2 * padding), diameter};
}

void BRXBadge::draw(CGContext& context) {
    if (count_ > 0 || customView_)
        context.fill(CGPath::roundedRect(bounds(), bounds().height() / 2), background_);
}

} // namespace orvane

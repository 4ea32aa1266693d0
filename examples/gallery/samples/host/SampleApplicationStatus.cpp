/*
 * Supplies the sample product's names, its component states and a drawn icon. The constructor
 * makes one observable for each component, and later lookups hand out those same objects, so
 * everyone who asks for a component shares its state.
 */
#include "examples/gallery/samples/host/SampleApplicationStatus.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "platform/views/NSImageView.h"

namespace orvane::gallery {
namespace {

void drawShield(CGContext& context, const CGRect& rect) {
    // The points below lie on a canvas of 24 by 24. A rect of 48 by 48 gives a scale of 2, so the
    // point 12, 23 lands at 24, 46.
    constexpr CGFloat canvas = 24;
    context.scaleBy(rect.size.width / canvas, rect.size.height / canvas);

    CGPath shield;
    shield.move({12, 23});
    shield.addLine({21, 19.5});
    shield.addLine({21, 12});
    // The end point comes first, then the two control points. This curve ends in the tip at 12, 1,
    // and the next one mirrors it about x = 12, with 21 becoming 3 and 17 becoming 7.
    shield.addCurve({12, 1}, {21, 6.5}, {17, 2.8});
    shield.addCurve({3, 12}, {7, 2.8}, {3, 6.5});
    shield.addLine({3, 19.5});
    shield.closeSubpath();
    context.fill(shield, brx::accent());

    CGPath tick;
    tick.move({8, 12.2});
    tick.addLine({11, 9.2});
    tick.addLine({16.2, 15});
    context.setStrokeColor(brx::on(BRXThemeColorBase::accent));
    context.setLineWidth(2);
    context.setLineCap(CGLineCap::round);
    context.setLineJoin(CGLineJoin::round);
    context.addPath(tick);
    context.strokePath();
}

} // namespace

// The brand is read on each call, so a name kept by a caller stays that of the brand in force when
// it asked.
std::vector<std::string> sampleProductNames() {
    if (BRXTheme::brand() == BRXBrand::quorl)
        return {"Quorl Tessvane", "Quorl Tessvane Plus", "Quorl Ultimate"};
    return {"Brenva Security", "Brenva Premium Security", "Brenva Ultimate"};
}

SampleApplicationStatus::SampleApplicationStatus() {
    for (const auto component :
         {Components::fileShield, Components::webShield, Components::emailShield, Components::firewall})
        componentStates_.emplace(component, make<Observable<ComponentStates>>(componentStates::Running{Date::now()}));
}

Ref<RxObservable<ComponentStates>> SampleApplicationStatus::componentState(Components component) const {
    // Throws std::out_of_range for a component that the constructor didn't add.
    return componentStates_.at(component);
}

Ref<NSView> SampleApplicationStatus::appIcon(ApplicationIconPlacements, CGFloat size) const {
    const auto view = make<NSImageView>(make<NSImage>(CGSize{size, size}, drawShield));
    // Otherwise the view's autoresizing mask would become constraints too, which could conflict
    // with the fixed size.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({view->widthAnchor() == size, view->heightAnchor() == size});
    return view;
}

} // namespace orvane::gallery

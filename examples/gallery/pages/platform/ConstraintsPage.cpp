/*
 * Demonstrates layout by constraints in three sections: widths as fractions of a container, two
 * equal wishes that compete for too little room, and ready-made placement rules. The samples are
 * built by static functions and keep no state in the page. After that the constraints do the work,
 * whether the window is resized or a button changes a constant.
 */
#include "UIToolKit/Constraints.h"
#include "UIToolKit/EmplacementRules.h"
#include "UIToolKit/TopToCenterPlacementGenerator.h"
#include "examples/gallery/pages/platform/SampleButton.h"
#include "examples/gallery/pages/platform/Shapes.h"
#include "platform/layers/animation/NSAnimationContext.h"

namespace orvane::gallery {
namespace {

using namespace shapes;

class ConstraintsPage final : public CataloguePage {
public:
    ConstraintsPage()
        : CataloguePage("Constraints", "Views are placed by relations between their edges, centres and sizes. Resize "
                                       "the window to see them hold.") {}

private:
    void viewDidLoad() override {
        // Full width ties the area to the window; its own width is left open in makeProportions(),
        // so this is what gives the multipliers something to follow.
        addSection("Multipliers", makeProportions(), Sizing::fullWidth);
        addSection("Priorities and an animated constant", makePriorities());
        addSection("Emplacement rules", makeRules());
    }

    static Ref<NSView> makeProportions() {
        const auto half = block("A half"), third = block("A third", teal()), rest = block("The rest", amber());
        auto area = well({}, 56);
        for (const auto& part : {half, third, rest}) {
            // Each part must be in the area before constraints between the two are activated, as
            // they need a common ancestor.
            area->addSubview(part);
            NSLayoutConstraint::activate(
                verticalConstraints(*part, *area, VerticalEmplacementRule::fullContent({8, 8})));
        }
        // The constants share out the four gaps of 8. In an area 600 wide, the half is 288 wide
        // from 8 to 296, the third 192 from 304 to 496, and the rest gets 504 to 592. The rest has
        // no width of its own: it is held by both edges and takes up what remains.
        NSLayoutConstraint::activate({
            half->leadingAnchor() == area->leadingAnchor() + 8,
            half->widthAnchor() == area->widthAnchor() * 0.5 - 12,
            third->leadingAnchor() == half->trailingAnchor() + 8,
            third->widthAnchor() == area->widthAnchor() * (1.0 / 3) - 8,
            rest->leadingAnchor() == third->trailingAnchor() + 8,
            rest->trailingAnchor() == area->trailingAnchor() - 8,
        });
        return area;
    }

    static Ref<NSView> makePriorities() {
        // The wide setting is exactly what both blocks ask for: 8 + 240 + 8 + 240 + 8 = 504. At
        // 380 only 356 are left for the two.
        constexpr CGFloat wide = 504, narrow = 380;
        const auto strong = block("240 wide at 751"), weak = block("240 wide at 750", teal());
        const auto area = well({}, 56);
        const auto width = activate(area->widthAnchor() == wide);
        const auto pair = row({strong, weak}, 8);
        emplace(*area, pair, HorizontalEmplacementRule::fullContent({8, 8}),
                VerticalEmplacementRule::fullContent({8, 8}), false);
        // Neither width is required, so the layout stays solvable when the room shrinks. The
        // higher priority wins: at 380 the strong block keeps its 240 and the weak one is left
        // with 116. With equal priorities it would be undefined which one gives way.
        NSLayoutConstraint::activate({with(strong->widthAnchor() == 240, 751), with(weak->widthAnchor() == 240, 750)});

        const auto squeeze = [width] {
            NSAnimationContext::runAnimationGroup([&](NSAnimationContext& context) {
                context.duration = 0.4;
                // Changes the constant of the one active constraint instead of adding a second,
                // which would contradict it. Going through the animator makes the layout move
                // there within the group's duration.
                width->animator().setConstant(width->constant() == wide ? narrow : wide);
            });
        };
        return row({make<SampleButton>("Change the room", squeeze), area});
    }

    static Ref<NSView> makeRules() {
        using Horizontal = HorizontalEmplacementRule;
        using Vertical = VerticalEmplacementRule;
        const auto sample = [](std::string caption, const Horizontal& horizontal, const Vertical& vertical) {
            const auto area = well(136, 96);
            emplace(*area, block("View"), horizontal, vertical, false);
            return captioned(area, std::move(caption));
        };
        // A fixed width of 80 in an area of 136. Centred it covers 28 to 108; from left to right,
        // the leading sample covers 8 to 88 and the trailing one 48 to 128. Full content has no
        // such width and fills the 120 between the insets.
        const auto centred = Horizontal::aligned(HorizontalAlignment::center, {8, 8}, 80);
        return row({
            sample("Full content", Horizontal::fullContent({8, 8}), Vertical::fullContent({8, 8})),
            sample("Leading, top", Horizontal::aligned(HorizontalAlignment::natural, {8, 8}, 80),
                   Vertical::aligned(NSLayoutAttribute::top, {8, 8})),
            sample("Centred", centred, Vertical::aligned(NSLayoutAttribute::centerY)),
            sample("Trailing, bottom", Horizontal::aligned(HorizontalAlignment::invertedNatural, {8, 8}, 80),
                   Vertical::aligned(NSLayoutAttribute::bottom, {8, 8})),
            sample("Top to centre", centred,
                   Vertical::custom(make<TopToCenterPlacementGenerator>(VerticalAlignmentOffsets{}))),
        });
    }
};

const PageRegistration<ConstraintsPage> registration("platform/constraints");

} // namespace
} // namespace orvane::gallery

/*
 * Shows how stacks lay out their views and what they do when these are hidden, run out of room, or
 * come and go. The first three sections look after themselves. The last one works on a list that
 * the page owns: the page hands itself to the animation functions as their animator, and they
 * change the list through its add, remove and replace. While a change is animated, the list can
 * hold placeholders besides the devices.
 */
#include "UIToolKit/Constraints.h"
#include "UIToolKit/EmplacementRules.h"
#include "UIToolKit/Stacks.h"
#include "UIToolKit/ViewAnimations.h"
#include "examples/gallery/pages/platform/SampleButton.h"
#include "examples/gallery/pages/platform/Shapes.h"

namespace orvane::gallery {
namespace {

using namespace shapes;

// Leaves 8 free on all sides between the outline and the stack. Without a width the outline is as
// wide as its surroundings make it.
Ref<NSView> outlined(Ref<NSView> stack, std::optional<CGFloat> width = {}) {
    auto area = well(width, {});
    emplace(*area, std::move(stack), HorizontalEmplacementRule::fullContent({8, 8}),
            VerticalEmplacementRule::fullContent({8, 8}), false);
    return area;
}

class StacksPage final : public CataloguePage, public RVOViewAppearanceAnimator {
public:
    StacksPage()
        : CataloguePage("Stacks", "Rows and columns that close up, turn and make room as their views change.") {}

private:
    void viewDidLoad() override {
        addSection("Gravities",
                   outlined(HStack({.spacing = 8,
                                    .alignment = NSLayoutAttribute::centerY,
                                    .leadingViews = {block("Leading"), block("Leading too")},
                                    .centerViews = {block("Centre", teal())},
                                    .trailingViews = {block("Trailing", amber())}})),
                   Sizing::fullWidth);
        addSection("Hidden views", makeHiding());
        addSection("A stack that turns when its views don't fit", makeDynamic());
        addSection("Adding and removing", makeList());
    }

    static Ref<NSView> makeHiding() {
        const auto middle = block("Second", teal());
        const auto stack = row({block("First"), middle, block("Third", amber())}, 8);
        // The action keeps its own hold on both views and asks the view whether it is hidden, so
        // no separate flag can fall out of step with it.
        const auto toggle = [stack, middle] {
            middle->isHidden() ? showViews(*stack, {middle}, true) : hideViews(*stack, {middle}, true);
        };
        return row({make<SampleButton>("Hide or show the second", toggle), stack});
    }

    static Ref<NSView> makeDynamic() {
        const auto sample = [](CGFloat width, std::string caption) {
            const auto stack = DStack({.preferredOrientation = NSUserInterfaceLayoutOrientation::horizontal,
                                       .limit = width - 16,
                                       .views = {block("Scan now"), block("Remind me later", teal())}});
            return captioned(outlined(stack, width), std::move(caption));
        };
        return row({sample(280, "With room"), sample(160, "Without")}, 24, NSLayoutAttribute::height);
    }

    Ref<NSView> makeList() {
        // The first two devices are put in directly, without an animation. The button then goes on
        // with "Device 3".
        for (int count = 0; count < 2; ++count)
            list_->addArrangedSubview(makeDevice());
        const auto append = make<SampleButton>(
            "Add a device", weakly(this, [this] { animateAddition(*makeDevice(), *this, duration); }));
        return row({append, make<SampleButton>("Remove the first", weakly(this, &StacksPage::removeFirst)), list_}, 16,
                   NSLayoutAttribute::top);
    }

    // The count just goes up, so a number isn't used again after its device has been removed.
    Ref<NSView> makeDevice() {
        auto device = block("Device " + std::to_string(++deviceCount_));
        addSizeConstraints(*device, 200, 28);
        return device;
    }

    // Removes the first real device and stops there. With a placeholder in front, left by a
    // removal still under way, a second click goes on to the next device. In an empty list nothing
    // happens.
    void removeFirst() {
        for (const auto& device : list_->arrangedSubviews()) {
            if (!device->subviews().empty()) // A placeholder has none.
                return animateRemoval(*device, *this, duration);
        }
    }

    void add(NSView& view) override { list_->addArrangedSubview(view); }
    void remove(NSView& view) override { list_->removeView(view); }
    // The new view goes in first, while the old one still marks the place. With the old view at 1,
    // the new one is inserted at 1 and pushes it to 2, from where it is removed, and the others
    // keep their order. The views are fetched once, so that both iterators belong to the same
    // list.
    void replace(NSView& view, NSView& with) override {
        const auto arranged = list_->arrangedSubviews();
        list_->insertArrangedSubview(with, std::ranges::find(arranged, &view, &Ref<NSView>::get) - arranged.begin());
        list_->removeView(view);
    }

    static constexpr TimeInterval duration = 0.25;

    Ref<NSStackView> list_ = column({}, 4);
    int deviceCount_ = 0;
};

const PageRegistration<StacksPage> registration("platform/stacks");

} // namespace
} // namespace orvane::gallery

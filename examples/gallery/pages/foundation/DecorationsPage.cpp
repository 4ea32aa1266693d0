/*
 * Shows the decorating helpers on plain views: coloured tiles with fade masks, and clickable rows
 * with separators, arrows and a rounded ground. Each sample is built by a static function that
 * returns a finished view, so the page keeps no state of its own; whether a row is expanded is
 * read from its arrow.
 */
#include "Orvane/foundation/views/Decorations.h"
#include "Orvane/foundation/views/FadeMasks.h"
#include "UIToolKit/Constraints.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

Ref<BRXTextField> makeLabel(std::string text) {
    return BRXTextField::makeLabel(std::move(text), {BRXBrandFont::body2, BRXThemeColorBase::background});
}

class DecorationsPage final : public CataloguePage {
public:
    DecorationsPage()
        : CataloguePage("Fades and decorations", "Masks, lines, arrows and grounds that one call adds to a view.") {}

private:
    void viewDidLoad() override {
        addSection("Fade masks", makeFades());
        addSection("Separators and arrows", makeRows());
    }

    static Ref<NSView> makeFade(std::string caption, const std::function<void(NSView&)>& fade) {
        // The tile has its full size from the start, so fade() already finds real bounds to work
        // with; the constraints added afterwards keep that size in the layout.
        constexpr CGRect frame{0, 0, 168, 104};
        const auto tile = make<NSView>(frame);
        tile->layer()->setBackgroundColor(brx::main());
        fade(*tile);
        addSizeConstraints(*tile, frame.size.width, frame.size.height);
        return captioned(tile, std::move(caption));
    }

    static Ref<NSView> makeFades() {
        using Edge = ORVEdgeMaskType;
        // On a tile of 168 by 104 points, a quarter of the height is 26 points at the top and
        // bottom, and half of the width is 84.
        return row({
            makeFade("Top, 32 points", [](NSView& view) { setFadeMaskVertical(view, Edge::fixed(32), {}); }),
            makeFade("Top and bottom, a quarter",
                     [](NSView& view) { setFadeMaskVertical(view, Edge::ratio(0.25), Edge::ratio(0.25)); }),
            makeFade("Right, a half", [](NSView& view) { setFadeMaskHorizontal(view, {}, Edge::ratio(0.5)); }),
            makeFade("Both ends", [](NSView& view) { addHorizontalFadeMask(view, 0.1, 0.3); }),
        });
    }

    static Ref<NSView> makeRow(std::string title, bool isExpanded) {
        const auto line = make<BRXStatefulView>();
        // The label is set before the title is moved into the text field below; in the other order
        // it would get a moved-from string.
        line->setAccessibilityLabel(title);
        // The last inset of 40 leaves room for the arrow: 12 points for its width, 16 to the edge
        // and 12 between it and the text.
        embedView(*line, makeLabel(std::move(title)), {12, 16, 12, 40});
        addSizeConstraints(*line, 360, std::nullopt);
        const auto arrow = addAccessoryArrow(*line, 12, 12, -16);
        setExpanded(*arrow, isExpanded);
        // Passing collapsed() as the new expanded state flips the arrow: a collapsed one expands
        // and an expanded one collapses.
        line->actionBlock = [arrow](auto&) { setExpanded(*arrow, collapsed(*arrow)); };
        return line;
    }

    static Ref<NSView> makeRows() {
        const auto first = makeRow("Blocked websites", true);
        addHorizontalSeparator(*first, NSLayoutAttribute::bottom, {16, 16});
        // Without spacing the rows touch, so the separator at the bottom of the first is the line
        // between the two.
        const auto rows = column({first, makeRow("Allowed applications", false)}, 0);

        const auto aside = views::make();
        embedView(*aside, makeLabel("Click a row to turn its arrow"), {12, 16, 12, 0});
        addVerticalSeparator(*aside, HorizontalAlignment::natural);
        return row({addBackgroundFillView(*rows, brx::background(), BRXCornerSettings::radius(8)), aside}, 32);
    }
};

const PageRegistration<DecorationsPage> registration({.name = "foundation/decorations",
                                                      .title = "Fades and decorations"});

} // namespace
} // namespace orvane::gallery

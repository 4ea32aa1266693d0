/*
 * Builds a page with two scroll views that are larger inside than outside: a column of twenty
 * editable names, and a grid of coloured cells. Both documents go through the same two steps:
 * scrolling() puts a stack into a scroll view with both scrollers, and framed() puts that into an
 * outline of fixed height. The page itself keeps no state, since what the buttons need is held by
 * their actions.
 */
#include "UIToolKit/Constraints.h"
#include "UIToolKit/EdgeInsets.h"
#include "UIToolKit/EmplacementRules.h"
#include "examples/gallery/pages/platform/SampleButton.h"
#include "examples/gallery/pages/platform/SampleField.h"
#include "examples/gallery/pages/platform/Shapes.h"
#include "platform/views/scrolling/NSScrollView.h"

namespace orvane::gallery {
namespace {

using namespace shapes;

Ref<NSView> framed(const Ref<NSScrollView>& scrollView) {
    auto area = well({}, 200);
    // Without the mask the scrolled content would show past the rounded corners of the outline.
    area->layer()->setMasksToBounds(true);
    emplace(*area, scrollView, HorizontalEmplacementRule::fullContent(), VerticalEmplacementRule::fullContent(), false);
    return area;
}

Ref<NSScrollView> scrolling(const Ref<NSStackView>& document) {
    document->setEdgeInsets(edgeInsets::uniform(16));
    auto scrollView = make<NSScrollView>();
    scrollView->setHasVerticalScroller(true);
    scrollView->setHasHorizontalScroller(true);
    scrollView->setDocumentView(document);
    // Just the top and the natural side are pinned. The document keeps its own size and can
    // outgrow the content view, which is what leaves something to scroll.
    pin(*document, *scrollView->contentView(), {HorizontalAlignment::natural, NSLayoutAttribute::top});
    return scrollView;
}

class ScrollingPage final : public CataloguePage {
public:
    ScrollingPage()
        : CataloguePage("Scrolling", "By wheel, scroller and keys. At its end a list hands the wheel on to the page.") {
    }

private:
    void viewDidLoad() override {
        addSection("A column that follows the focus", makeColumn(), Sizing::fullWidth);
        addSection("Both ways", makeGrid(), Sizing::fullWidth);
    }

    static Ref<NSView> makeColumn() {
        const auto list = column({}, 8);
        for (int number = 1; number <= 20; ++number) {
            const auto name = make<SampleField>();
            name->setAccessibilityLabel("Name of device " + std::to_string(number));
            name->setStringValue("Device " + std::to_string(number));
            addSizeConstraints(*name, 200, std::nullopt);
            // The text is copied while the page is built, so a reset brings back "Device 3"
            // whatever has been typed since.
            const auto reset = [name, text = name->stringValue()] { name->setStringValue(text); };
            list->addArrangedSubview(row({name, make<SampleButton>("Reset the name", reset)}));
        }
        return framed(scrolling(list));
    }

    static Ref<NSView> makeGrid() {
        const auto grid = column({}, 8);
        for (int line = 1; line <= 8; ++line) {
            NSViews cells;
            for (char letter = 'A'; letter <= 'L'; ++letter) {
                // Neighbours differ in colour along rows and columns alike: A1 is 65 + 1, even,
                // and takes the accent, while B1 and A2 are odd and take teal.
                cells.push_back(block(letter + std::to_string(line), (letter + line) % 2 ? teal() : accent()));
                // Twelve cells of 96 with gaps of 8 make 1240, and eight lines of 44 make 408,
                // well over the 200 of the frame.
                addSizeConstraints(*cells.back(), 96, 44);
            }
            grid->addArrangedSubview(row(cells, 8));
        }
        return framed(scrolling(grid));
    }
};

const PageRegistration<ScrollingPage> registration("platform/scrolling");

} // namespace
} // namespace orvane::gallery

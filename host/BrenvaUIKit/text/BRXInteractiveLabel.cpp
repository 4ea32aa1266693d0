/*
 * Lays a link view over each text run whose tag has an action. The three-argument apply styles the
 * text and then makes links from the resulting runs, and layout moves them to the rectangles of
 * their runs. A link knows its run by index alone, so setting a new attributed text removes the
 * old links first.
 */
#include "host/BrenvaUIKit/text/BRXInteractiveLabel.h"

#include "host/BrenvaUIKit/controls/BRXStatefulView.h"

#include <algorithm>

namespace orvane {

/// Lies over one run of the text, which may span several lines, and underlines it while it is pointed at.
class BRXInteractiveLabel::Link final : public BRXStatefulView {
public:
    Link(std::size_t run, NSColor color) : run_(run), color_(color) { setAccessibilityRole(NSAccessibilityRole::link); }

    // The frame is the box around the run's lines, so it can cover text outside the link. A run
    // without rectangles hides the link.
    void follow(const NSTextField& label) {
        lines_ = label.rectsOfRun(run_);
        CGRect covered;
        for (const CGRect& line : lines_)
            covered = covered.union_(line);
        setFrame(covered.integral());
        setHidden(lines_.empty());
        setNeedsDisplay();
    }

    bool isFlipped() const override { return true; }
    std::optional<NSCursor> cursorAt(CGPoint) const override { return NSCursor::pointingHand; }

    void collectViewsAt(CGPoint point, NSViews& views) override {
        // `point` and lines_ are both in the label's coordinates. Testing the lines keeps the rest
        // of the frame from catching clicks, as when a link wraps onto the next line.
        if (std::ranges::any_of(lines_, [&](const CGRect& line) { return line.contains(point); }))
            BRXStatefulView::collectViewsAt(point, views);
    }

private:
    void updateFocusOutline() override { focus().setOutline(bounds(), 2); }

    void draw(CGContext& context) override {
        if (state() == States::normal)
            return;
        // Moves the origin from the link's to the label's, from which lines_ is measured. A line
        // from y 20 to 40 gets a bar from 37 to 38 before pixel alignment.
        context.translateBy(-frame().minX(), -frame().minY());
        context.setFillColor(color_);
        for (const CGRect& line : lines_)
            context.fill(context.alignedToPixels({line.minX(), line.maxY() - 3, line.width(), 1}));
    }

    std::size_t run_;
    NSColor color_;
    /// In the label's coordinates.
    std::vector<CGRect> lines_;
};

void BRXInteractiveLabel::apply(const BRXStylesToTags& stylesToTags, const ActionsToTags& actions,
                                const BRXFontSettings& withDefaultStyle) {
    // Goes through setAttributedStringValue, which drops the earlier links, so it must come before
    // the loop adds new ones.
    apply(stylesToTags, withDefaultStyle);
    const auto& runs = attributedStringValue().runs();
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const auto& [text, attributes] = runs[index];
        const auto tag = attributes.custom.find(BRXAttributedTextXMLFactory::tagKey);
        const auto found =
            tag == attributes.custom.end() ? actions.end() : actions.find(std::any_cast<std::string>(tag->second));
        if (found == actions.end())
            continue;
        const auto link = links_.emplace_back(make<Link>(index, attributes.foregroundColor.value_or(textColor())));
        link->setAccessibilityLabel(text);
        link->setAccessibilityIdentifier(found->second.accessibilityId.rawValue);
        link->actionBlock = [target = found->second](BRXStatefulView& sender) {
            invokeCallback(sender, target.action, target.accessibilityId);
        };
        addSubview(link);
    }
}

void BRXInteractiveLabel::setAttributedStringValue(NSAttributedString text) {
    for (const auto& link : std::exchange(links_, {}))
        link->removeFromSuperview();
    BRXLabel::setAttributedStringValue(std::move(text));
}

void BRXInteractiveLabel::layout() {
    // The runs' rectangles depend on the label's own layout, so that goes first.
    BRXLabel::layout();
    for (const auto& link : links_)
        link->follow(*this);
}

} // namespace orvane

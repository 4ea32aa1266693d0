/*
 * Lays out rows of fixed-size boxes in a wrapping stack view and compares where each ends up with
 * coordinates worked out by hand. A test hands its tags to placeCloud, which ties the cloud to a
 * given width and puts it on screen, and then reads positions back through frames. The fixture
 * keeps the width constraint so that a test can change it later and watch the lines break anew.
 */
#include "Orvane/controls/tags/RVOWrappableStackView.h"
#include "UIToolKit/Constraints.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "platform/views/scrolling/NSScrollView.h"
#include "tests/support/host/HostTest.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

Ref<NSView> box(CGFloat width, CGFloat height = 20) {
    auto view = make<NSView>();
    addSizeConstraints(*view, width, height);
    return view;
}

class TagCloud : public HostTest {
protected:
    /// In the cloud, y down.
    static std::vector<CGRect> frames(NSView& cloud, const NSViews& tags) {
        std::vector<CGRect> found;
        for (const auto& tag : tags)
            found.push_back(placeIn(*tag, cloud));
        return found;
    }

    Ref<RVOWrappableStackView> placeCloud(NSViews tags, CGSize spacing, CGFloat width) {
        auto cloud = make<RVOWrappableStackView>(std::move(tags), spacing);
        // The width has to be set before the cloud is placed, because it decides where the lines
        // break and so how high the cloud becomes.
        widthConstraint = cloud->widthAnchor() == width;
        NSLayoutConstraint::activate({widthConstraint});
        place(cloud);
        return cloud;
    }

    Ref<NSLayoutConstraint> widthConstraint;
};

TEST_F(TagCloud, LinesStartAtTheLeftEvenWithoutAGapBetweenThem) {
    for (const CGFloat lineSpacing : {0.0, 6.0}) {
        const NSViews tags{box(60), box(50), box(70, 30), box(40), box(90)};
        const auto cloud = placeCloud(tags, {5, lineSpacing}, 140);
        // 60 + 5 + 50 = 115 fits into 140, but another 5 + 70 does not, so the third box opens a
        // line. That line is 30 high, and its 20-high second box is centred in it, 5 further down.
        // The last line begins at 20 + 30 plus two line gaps.
        EXPECT_THAT(frames(*cloud, tags),
                    ElementsAre(CGRect{0, 0, 60, 20}, CGRect{65, 0, 50, 20}, CGRect{0, 20 + lineSpacing, 70, 30},
                                CGRect{75, 25 + lineSpacing, 40, 20}, CGRect{0, 50 + 2 * lineSpacing, 90, 20}))
            << lineSpacing;
        EXPECT_EQ(cloud->frame().height(), 70 + 2 * lineSpacing);
        cloud->removeFromSuperview();
    }
}

TEST_F(TagCloud, WithoutTagsItHasNoHeightAndAnUpdateTakesEffectAtOnce) {
    const auto cloud = placeCloud({}, {8, 8}, 300);
    EXPECT_EQ(cloud->frame().height(), 0);
    cloud->update({box(100), box(100), box(100)});
    settle();
    // Two boxes take 208 of the 300, and a third would need 316. That gives two lines: 20 + 8 + 20
    // = 48.
    EXPECT_EQ(cloud->frame().height(), 48);
}

TEST_F(TagCloud, ATagWiderThanTheCloudWraps) {
    const auto label = BRXTextField::makeLabel(
        "A very long tag that says more than a tag usually does, and so has to wrap onto further lines",
        {BRXBrandFont::caption, BRXThemeColorBase::background});
    label->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    const auto cloud = placeCloud({label}, {8, 8}, 200);
    const CGRect frame = placeIn(*label, *cloud);
    EXPECT_LE(frame.width(), 200);
    // One line of text is little taller than its point size, so more than twice that size shows
    // that the label wrapped.
    EXPECT_GT(frame.height(), 2 * label->font().pointSize);
    EXPECT_EQ(cloud->frame().height(), frame.height());
}

TEST_F(TagCloud, ANewWidthIsMeasuredOnceTheFrameHasBeenStillAWhile) {
    const NSViews tags{box(100), box(100), box(100)};
    const auto cloud = placeCloud(tags, {10, 10}, 340);
    // 3 * 100 + 2 * 10 = 320 fits into 340, so there is one line at first.
    EXPECT_EQ(cloud->frame().height(), 20);
    widthConstraint->setConstant(260);
    settle();
    advance(0.15);
    widthConstraint->setConstant(220);
    settle();
    advance(0.15);
    // 0.3 has passed since the first change but 0.15 since the second, which started the wait
    // again. The old height therefore still stands, although both 260 and 220 are too narrow for
    // three boxes.
    EXPECT_EQ(cloud->frame().height(), 20);
    advance(0.1);
    EXPECT_EQ(cloud->frame().height(), 50);
    EXPECT_EQ(placeIn(*tags[2], *cloud).origin, (CGPoint{0, 30}));
}

TEST_F(TagCloud, TheWheelScrollsNothing) {
    const auto outer = make<NSScrollView>();
    const auto document = make<NSView>();
    document->setTranslatesAutoresizingMaskIntoConstraints(false);
    outer->setDocumentView(document);
    const auto cloud = make<RVOWrappableStackView>(NSViews{box(100), box(100)}, CGSize{8, 8});
    addAutolayoutSubviews(*document, {cloud});
    NSLayoutConstraint::activate(
        {cloud->topAnchor() == document->topAnchor(), cloud->leadingAnchor() == document->leadingAnchor(),
         cloud->widthAnchor() == 300, document->topAnchor() == outer->contentView()->topAnchor(),
         document->leadingAnchor() == outer->contentView()->leadingAnchor(),
         document->trailingAnchor() == outer->contentView()->trailingAnchor(), document->heightAnchor() == 2000});
    addSizeConstraints(*outer, 300, 200);
    place(outer);
    scroll(*cloud, 100);
    EXPECT_EQ(outer->contentView()->bounds().origin.y, 0);
    // Scrolling over the bare document does move it, which shows that the first scroll stopped at
    // the cloud and not for want of room.
    scroll(*document, 100);
    EXPECT_GT(outer->contentView()->bounds().origin.y, 0);
}

} // namespace
} // namespace orvane

/*
 * Shows the cards page once and measures three rows of two captioned cards on it: tops and caption
 * baselines must agree within a row, while each card keeps the height it asks for.
 */
#include "examples/gallery/shell/GalleryPage.h"
#include "platform/views/NSStackView.h"
#include "tests/support/host/HostTest.h"

namespace orvane::gallery {
namespace {

using CardsPage = HostTest;

TEST_F(CardsPage, TheCaptionsOfARowShareOneLineUnderSamplesOfTheirOwnHeights) {
    NSView& root = *show(findPage("dashboard/cards")->make(), {1048, 720}).contentView();
    settle();
    const std::pair<const char*, const char*> rows[] = {
        {"In the feed, with a count", "On a card"},
        {"Dashboard feature", "Table info"},
        {"Statistics info", "Footer"},
    };
    // Both captions have to be found by name, or the test ends at that row and leaves the later
    // ones unmeasured.
    for (const auto& [first, second] : rows) {
        SCOPED_TRACE(first);
        const auto one = findNamed(root, first), other = findNamed(root, second);
        ASSERT_TRUE(one && other);
        const auto sampleOf = [](NSView& caption) {
            return dynamic_cast<NSStackView&>(*caption.superview()).arrangedSubviews().front();
        };
        const auto oneSample = sampleOf(*one), otherSample = sampleOf(*other);
        // The row must hold cards of different heights, as equal ones would put their captions on
        // one line without any alignment.
        ASSERT_NE(oneSample->frame().height(), otherSample->frame().height());

        EXPECT_EQ(placeIn(*one, root).minY() + *one->firstBaselineOffsetFromTop(),
                  placeIn(*other, root).minY() + *other->firstBaselineOffsetFromTop());
        EXPECT_EQ(placeIn(*oneSample, root).minY(), placeIn(*otherSample, root).minY());
        // The first pair fixes the element type, which the second braced one then takes.
        for (const auto& [caption, sample] : {std::pair(one, oneSample), {other, otherSample}}) {
            EXPECT_EQ(sample->frame().height(), sample->fittingSize().height) << "stretched";
            EXPECT_GE(placeIn(*caption, root).minY() - placeIn(*sample, root).maxY(), 8);
        }
    }
}

} // namespace
} // namespace orvane::gallery

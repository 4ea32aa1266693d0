/*
 * Shows two gallery pages in turn and measures one row of two captioned samples on each: the
 * samples must start at the same height and the captions share a baseline, though the samples
 * differ in height.
 */
#include "examples/gallery/shell/GalleryPage.h"
#include "platform/views/NSStackView.h"
#include "tests/support/host/HostTest.h"

namespace orvane::gallery {
namespace {

using CaptionedSamples = HostTest;

TEST_F(CaptionedSamples, TheCaptionsOfARowShareOneLineUnderSamplesOfTheirOwnHeights) {
    const struct {
        const char* page;
        const char* first;
        const char* second;
    } rows[] = {
        {"controls/tags", "Lines without a gap", "A tag wider than the cloud"},
        {"platform/stacks", "With room", "Without"},
    };
    for (const auto& [page, first, second] : rows) {
        SCOPED_TRACE(first);
        NSView& root = *show(findPage(page)->make(), {1048, 720}).contentView();
        settle();
        const auto one = findNamed(root, first), other = findNamed(root, second);
        ASSERT_TRUE(one && other);
        // A caption and its sample sit in one stack view with the sample first; the reference cast
        // throws if the caption's parent is anything else.
        const auto sampleOf = [](NSView& caption) {
            return dynamic_cast<NSStackView&>(*caption.superview()).arrangedSubviews().front();
        };
        const auto oneSample = sampleOf(*one), otherSample = sampleOf(*other);
        // Samples of equal height would line up their captions anyway, and the checks below would
        // prove nothing.
        ASSERT_NE(oneSample->frame().height(), otherSample->frame().height());

        // Baselines are compared, since y grows downwards here.
        EXPECT_EQ(placeIn(*one, root).minY() + *one->firstBaselineOffsetFromTop(),
                  placeIn(*other, root).minY() + *other->firstBaselineOffsetFromTop());
        EXPECT_EQ(placeIn(*oneSample, root).minY(), placeIn(*otherSample, root).minY());
        for (const auto& [caption, sample] : {std::pair(one, oneSample), {other, otherSample}}) {
            EXPECT_EQ(sample->frame().height(), sample->fittingSize().height) << "stretched";
            EXPECT_GE(placeIn(*caption, root).minY() - placeIn(*sample, root).maxY(), 8);
        }
    }
}

} // namespace
} // namespace orvane::gallery

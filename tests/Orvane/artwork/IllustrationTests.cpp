/*
 * Checks illustrations in two ways: by the geometry of their layers and by the pixels they paint.
 * The geometric tests take a layer's path on the drawing's own grid and compare its subpaths,
 * bounds and elements with a table or with another drawing. The pixel tests render a picture and
 * probe chosen points, or compare whole pictures when nothing should be painted. Recoloured images
 * are also compared as values, by name, size and colours.
 */
#include "Orvane/artwork/DecorativeImages.h"
#include "Orvane/artwork/Illustrations.h"
#include "Orvane/artwork/ScanDrawings.h"
#include "Orvane/artwork/ScanImages.h"
#include "Probing.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

namespace orvane {
namespace {

using namespace vectorImages;
using Kind = CGPath::Element::Kind;

const NSColor red = colors::rgb(0xFF0000), blue = colors::rgb(0x0000FF);

// The rectangle is the drawing's own grid at the origin, so the path isn't scaled and its bounds
// can be read in grid units. A layer index out of range throws from at().
CGPath layerPath(const VectorDrawing& drawing, std::size_t layer) {
    return drawing.path(drawing.layers.at(layer), {{}, drawing.grid});
}

using IllustrationTest = UITest;

TEST_F(IllustrationTest, LayersKeepTheirSubpathsAndTheirPlaceOnTheCanvas) {
    const struct {
        VectorDrawing drawing;
        std::size_t layer{};
        int subpaths{}, closed{};
        CGFloat minX{}, maxX{}, minY{}, maxY{};
    } cases[] = {
        {drawings::emptyResultsImage(), 0, 6, 2, 6, 241.7, 64.5, 115.7},
        {drawings::emptyResultsImage(), 1, 8, 0, 60.6, 199.2, 11.9, 133},
        {drawings::laptopOverlay(), 0, 3, 1, 53.1, 210.4, 46.1, 156.6},
        {drawings::laptopOverlay(), 1, 5, 1, 38, 225.3, 35, 165},
        {drawings::targetedOverlay(), 0, 2, 1, 50, 214, 38.9, 161},
        {drawings::driveOverlay(), 0, 13, 6, 32, 232, 40, 160},
        {drawings::definitionsOverlay(), 0, 3, 0, 69.5, 197, 36.4, 162.5},
        {drawings::advancedBase(), 0, 4, 0, 38, 225.3, 35, 165},
        {drawings::advancedBase(), 1, 30, 11, 80, 187, 83, 146},
        {drawings::deepBase(), 1, 17, 7, 74, 185, 84, 148},
        {drawings::performanceBase(), 1, 13, 6, 80, 184, 83.7, 145},
        {drawings::driveBase(), 0, 4, 3, 32, 232, 40, 160},
        {drawings::driveBase(), 1, 17, 7, 59, 155, 57, 140},
        {drawings::targetedBase(), 0, 1, 1, 50, 214, 39, 161},
        {drawings::targetedBase(), 1, 17, 7, 77, 191, 55, 131},
        {drawings::ic48FaxonColored(), 0, 1, 1, 0, 48, 0, 48},
        {drawings::ic48FaxonColored(), 1, 6, 6, 11.5, 36.5, 8, 41},
    };
    for (const auto& expected : cases) {
        // The trace shows the row's index in the table, as a failure would otherwise not tell
        // which drawing it is about.
        SCOPED_TRACE(&expected - cases);
        const CGPath path = layerPath(expected.drawing, expected.layer);
        // Each subpath begins with a move, so the moves count the subpaths and the closes tell how
        // many of them are closed. A lost piece shows here even if the bounds stay the same.
        EXPECT_EQ(std::ranges::count(path.elements(), Kind::move, &CGPath::Element::kind), expected.subpaths);
        EXPECT_EQ(std::ranges::count(path.elements(), Kind::close, &CGPath::Element::kind), expected.closed);
        const CGRect box = path.boundingBox();
        EXPECT_NEAR(box.minX(), expected.minX, 0.1);
        EXPECT_NEAR(box.maxX(), expected.maxX, 0.1);
        EXPECT_NEAR(box.minY(), expected.minY, 0.1);
        EXPECT_NEAR(box.maxY(), expected.maxY, 0.1);
    }
}

TEST_F(IllustrationTest, AnOverlayDrawsTheOutlineOfItsBase) {
    const std::pair<VectorDrawing, VectorDrawing> pairs[] = {
        {drawings::advancedBase(), drawings::laptopOverlay()},
        {drawings::deepBase(), drawings::laptopOverlay()},
        {drawings::performanceBase(), drawings::laptopOverlay()},
        {drawings::driveBase(), drawings::driveOverlay()},
        {drawings::definitionsBase(), drawings::definitionsOverlay()},
    };
    for (const auto& [base, overlay] : pairs) {
        // The outline must occur in the overlay's last layer as one unbroken run of elements. A
        // search that finds nothing returns an empty range, and so does one for an empty outline,
        // so both fail.
        const CGPath outline = layerPath(base, 0), solid = layerPath(overlay, overlay.layers.size() - 1);
        EXPECT_FALSE(std::ranges::search(solid.elements(), outline.elements()).empty());
    }
}

TEST_F(IllustrationTest, ABaseHasADashedOutlineInOneColourAndSolidContentsInTheOther) {
    const CGImage picture = enlarged(targetedBase().withColors({red, blue}));
    // These three points go up the left edge of the outline, at x 50: a dash at 101, a gap at 105
    // and the next dash at 109. The line at y 121 is then probed at 20 places, a point apart, to
    // show that it has no gaps.
    EXPECT_EQ(rgba(probe(picture, {50, 101})), 0xFF0000FF);
    EXPECT_EQ(probe(picture, {50, 105}).alpha, 0);
    EXPECT_EQ(rgba(probe(picture, {50, 109})), 0xFF0000FF);
    for (CGFloat x = 80; x < 100; ++x)
        EXPECT_EQ(rgba(probe(picture, {x, 121})), 0x0000FFFF) << x;
}

TEST_F(IllustrationTest, TooFewColoursDrawNothingAtAll) {
    const CGImage untouched = CGContext::render({264, 200}, 1, [](CGContext&) {});
    // One colour would be enough for part of the drawing. Comparing with an untouched picture
    // shows that the refusal comes before anything is painted.
    for (const BRXVectorImage::Colors& colors : {BRXVectorImage::Colors{}, {red}}) {
        const CGImage picture = CGContext::render({264, 200}, 1, [&](CGContext&) {
            EXPECT_FALSE(drawings::deepBase()({0, 0, 264, 200}, colors, 1));
        });
        EXPECT_EQ(picture, untouched);
    }
}

TEST_F(IllustrationTest, FilledPicturesShowTheirColoursInTheRightPlaces) {
    const std::uint32_t ink = rgba(brx::on(BRXThemeColorBase::background));
    // Colours are packed as red, green, blue and alpha, so 0 is a point left transparent and a
    // final FF is an opaque one.
    const struct {
        BRXVectorImage image;
        CGPoint point;
        std::uint32_t color{};
    } cases[] = {
        {ic48FaxonColored(), {1, 1}, 0},
        {ic48FaxonColored(), {1, 24}, 0xFF7800FF},
        {ic48FaxonColored(), {12.5, 20.5}, 0xFFFFFFFF},
        {ic48FaxonColored(), {16, 20.5}, 0xFF7800FF},
        {ic48FaxonColored(), {24, 25}, 0xFFFFFFFF},
        {ic24StarRatingFull(), {12, 12}, rgba(brx::brand())},
        {ic24StarRatingFull(), {12, 7.9}, ink},
        {icon24Star(), {12, 12}, 0},
        {icon24Star(), {12, 20.7}, ink},
        {icon24Star(), {12, 21.3}, 0},
    };
    for (const auto& [image, point, color] : cases)
        EXPECT_EQ(rgba(probe(enlarged(image), point)), color) << image.name() << " at " << point.x << ", " << point.y;
    // The empty star's fill is translucent, so its alpha is compared, within a small tolerance,
    // instead of a packed colour.
    EXPECT_NEAR(probe(enlarged(ic24StarRatingEmpty()), {12, 12}).alpha,
                brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light).resolved().alpha, 0.01);
}

TEST_F(IllustrationTest, ARecolouredBlankKeepsTheNameAndSizeOfItsSourceAndStaysBlank) {
    const NSColor faint = brx::on(BRXThemeColorBase::surface, BRXThemeColorOpacity::light);
    const BRXVectorImage doodle = alertDoodleCritical(), waves = notificationLightGrayWavesBackground();
    EXPECT_EQ(doodle, BRXVectorImage("alertDoodle", 98, 84, {faint, brx::critical()}, {}));
    // The name is that of the source image, not of the function that recolours it, and both of its
    // colours become the faint one.
    EXPECT_EQ(waves, BRXVectorImage("notificationWarningBackground", 360, 120, {faint, faint}, {}));
    // Drawing has to succeed, which enlarged checks, and still leave the same pixels as a render
    // that does nothing.
    for (const BRXVectorImage& image : {doodle, waves})
        EXPECT_EQ(enlarged(image), CGContext::render(image.size(), probingScale, [](CGContext&) {}));
}

} // namespace
} // namespace orvane

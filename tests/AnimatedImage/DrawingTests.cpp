/*
 * Draws small pictures through the image view or straight through a render pass, takes a snapshot
 * of the window, and compares its pixels with colours worked out by hand. Many expected values are
 * the picture composited over a white backdrop, so a translucent or clear area is checked by how
 * much white shows through. The view tests build an image, wrap it as a one-frame asset, show it
 * and read pixels back. Later tests bypass the view and drive pipeline, encoder, drawable and
 * command buffer themselves. The last one runs in a child process because it changes how the
 * graphics driver is found.
 */
#include "AnimatedImage/AIAnimatedImage.h"
#include "AnimatedImage/rendering/AIRenderer.h"
#include "AnimatedImageTest.h"
#include "platform/gpu/MTLCommandBuffer.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

class AnimationDrawing : public AnimatedImageTest {
protected:
    // The size is in points and separate from the image's pixels, so a 100 by 100 image given as
    // 50 by 50 is a picture at twice the density.
    static Ref<AIAsset> stillOf(const CGImage& image, CGSize size) {
        return make<AIAsset>(std::vector{make<NSImage>(image, size)}, framerate);
    }

    // Compares red, green and blue, held in the top three bytes, and leaves out the low alpha
    // byte. A channel may differ by 2 of 255, which absorbs rounding in blending and colour
    // conversion.
    static void expectColor(std::uint32_t actual, std::uint32_t expected) {
        for (const int shift : {24, 16, 8})
            EXPECT_NEAR(actual >> shift & 0xFF, expected >> shift & 0xFF, 2)
                << std::hex << actual << " for " << expected;
    }
};

TEST_F(AnimationDrawing, AnImageAndAFileAreDrawnUprightInTheirOwnColours) {
    const struct {
        CGPoint corner;
        NSColor color;
        // The colour expected over a white backdrop. For (0.2, 0.4, 0.8) at 0.5 that is 0.5 * c +
        // 0.5, giving 0.6, 0.7 and 0.9, or 99, B2 and E5 in hex.
        std::uint32_t overWhite{};
    } quarters[] = {
        {{0, 50}, {1, 0, 0}, 0xFF0000FF},
        {{50, 50}, {0.2, 0.4, 0.6}, 0x336699FF},
        {{0, 0}, {0.2, 0.4, 0.8, 0.5}, 0x99B2E5FF},
        {{50, 0}, NSColor::clear(), white},
    };
    const CGImage image = CGContext::render({100, 100}, 1, [&](CGContext& context) {
        for (const auto& quarter : quarters)
            context.fill(CGPath::rect({quarter.corner, {50, 50}}), quarter.color);
    });
    const URL url = writeAsset("quarters", "png$", {});
    // The same picture also goes through a PNG on disk, so decoding from a file and wrapping in
    // memory have to agree.
    ASSERT_TRUE(image.writePNG(url.path() + "/only.png"));

    for (const auto& asset : {stillOf(image, {50, 50}), AIAsset::fromURL(url)}) {
        const auto view = showAsset(asset);
        EXPECT_EQ(view->pixelSize(), (CGSize{100, 100}));
        // Samples the middle of a quarter, 25 points in from its corner and well away from edges
        // where neighbours could blend. Corners count from the bottom left, so {0, 50} is the top
        // left quarter; a picture drawn upside down would swap red with the translucent blue.
        for (const auto& quarter : quarters)
            expectColor(pixel(*view, quarter.corner + CGPoint{25, 25}), quarter.overWhite);
    }
}

TEST_F(AnimationDrawing, EachColumnKeepsItsColourWhateverItsNeighboursAreAndHowManyThereAre) {
    // Opaque, translucent and clear pixels side by side and repeated, in a row of odd length.
    const struct {
        NSColor color;
        std::uint32_t overWhite = 0;
    } columns[] = {
        {{1, 0, 0}, 0xFF0000FF},
        {{0.2, 0.4, 0.8, 0.5}, 0x99B2E5FF},
        {{0.2, 0.4, 0.8, 0.5}, 0x99B2E5FF},
        {{0.2, 0.4, 0.8, 0.5}, 0x99B2E5FF},
        {NSColor::clear(), white},
        {{0.2, 0.4, 0.6}, 0x336699FF},
        {{0.2, 0.4, 0.6}, 0x336699FF},
        {{0.2, 0.4, 0.6}, 0x336699FF},
        {{0.2, 0.4, 0.8, 0.5}, 0x99B2E5FF},
    };
    // Taken from the table itself, so that image, view and checks stay in step when the columns
    // change. Nine of them keep the width odd.
    const CGFloat width = std::size(columns);
    const CGImage image = CGContext::render({width, 4}, 1, [&](CGContext& context) {
        for (std::size_t x = 0; x < std::size(columns); ++x)
            context.fill(CGPath::rect({static_cast<CGFloat>(x), 0, 1, 4}), columns[x].color);
    });
    const auto view = showAsset(stillOf(image, {width, 4}));
    // The view shrinks to one point per image pixel, so a column is checked without scaling, at
    // its centre, x + 0.5.
    view->setFrameSize({width, 4});
    settle();
    for (std::size_t x = 0; x < std::size(columns); ++x)
        expectColor(pixel(*view, {static_cast<CGFloat>(x) + 0.5, 2}), columns[x].overWhite);
}

TEST_F(AnimationDrawing, EveryAlphaComesBackAsItWasDrawn) {
    // The frame is read back from the device already premultiplied, in the window's byte order and upright: each alpha
    // in turn, from the top.
    constexpr int side = 16;
    // Pixel number row * 16 + x over 255 gives 256 distinct alphas, from 0 at the top left to 1 at
    // the bottom right.
    const auto alphaAt = [](int x, int row) { return (row * side + x) / 255.0; };
    const CGImage image = CGContext::render({side, side}, 1, [&](CGContext& context) {
        for (int index = 0; index < side * side; ++index) {
            const int x = index % side, row = index / side;
            // Rows count from the top while drawing counts from the bottom, hence side - 1 - row:
            // row 0 fills y = 15. The check below uses side - row - 0.5, the centre of the same
            // pixel.
            context.fill(CGPath::rect({1.0 * x, side - 1.0 - row, 1, 1}), {0.9, 0.5, 0.1, alphaAt(x, row)});
        }
    });
    const auto view = showAsset(stillOf(image, {side, side}));
    view->setFrameSize({side, side});
    settle();
    for (int index = 0; index < side * side; ++index) {
        const int x = index % side, row = index / side;
        // Blends a straight component over white. Row 3, x 3 has alpha 51 / 255 = 0.2, so red 0.9
        // gives 255 * (0.8 + 0.18) = 249.9, rounded to 250.
        const auto over = [&](double component) {
            const double alpha = alphaAt(x, row);
            return static_cast<std::uint32_t>(std::lround(255 * (1 - alpha + component * alpha)));
        };
        expectColor(pixel(*view, {x + 0.5, side - row - 0.5}),
                    over(0.9) << 24 | over(0.5) << 16 | over(0.1) << 8 | 0xFF);
    }
}

TEST_F(AnimationDrawing, AFrameReplacesTheLastAndAScaledEdgeHasNoDarkFringe) {
    // A numbered frame is shown first, so a view that kept its old picture would fail the white
    // checks below.
    const auto view = showAsset(numberedAsset(1));
    // The right column is clear, which is black with no alpha. Stretched to the size of the view,
    // the middle blends it with white: interpolating unpremultiplied colour would turn that edge
    // grey, while premultiplied values still come out white over white.
    const CGImage whiteHalf = CGContext::render({2, 2}, 1, [](CGContext& context) {
        context.fill(CGPath::rect({0, 0, 1, 2}), NSColor::white());
    });
    view->setAsset(stillOf(whiteHalf, {2, 2}));
    for (const CGFloat x : {10, 40, 50, 60, 90})
        expectColor(pixel(*view, {x, 50}), white);
}

TEST_F(AnimationDrawing, ThePictureKeepsItsShapeAsTheAssetAndTheViewChange) {
    const auto view = showAsset(nullptr);
    // Measures the picture by counting the non-white pixels along the row and the column through
    // the view's centre. It settles first so that layout and drawing have caught up, and finds the
    // centre anew since the frame may have changed. The scan covers 120 pixels, so a picture
    // spilling out of a view 100 wide would be counted too.
    const auto coveredSize = [&] {
        settle();
        const CGImage shown = window().snapshot();
        const CGPoint middle = placeIn(*view, *view->superview()).center();
        CGSize size;
        for (int offset = 0; offset < 120; ++offset) {
            size.width += rgba(shown.pixel(offset, static_cast<int>(middle.y))) != white;
            size.height += rgba(shown.pixel(static_cast<int>(middle.x), offset)) != white;
        }
        return size;
    };

    view->setAsset(stillOf(numbered(0), {200, 100}));
    EXPECT_EQ(coveredSize(), (CGSize{100, 50}));
    // A 200 by 100 picture fits a 100 by 100 view at half size, leaving bands of 25 above and
    // below; 24 and 75 are the pixels just outside it.
    EXPECT_EQ(pixel(*view, {50, 24}), white);
    EXPECT_EQ(pixel(*view, {50, 75}), white);
    view->setAsset(stillOf(numbered(0), {10, 20}));
    EXPECT_EQ(coveredSize(), (CGSize{50, 100}));
    view->setFrameSize({20, 100});
    // Width is now the limit: 10 by 20 scaled by 2 fills 20 across and 40 of the 100 up. The
    // intrinsic size stays that of the asset, whatever the frame.
    EXPECT_EQ(coveredSize(), (CGSize{20, 40}));
    EXPECT_EQ(view->intrinsicContentSize(), (CGSize{10, 20}));
}

TEST_F(AnimationDrawing, ItIsDrawnPixelForPixelAtTheScaleOfTheWindowAndWhileFading) {
    // 200 pixels for 100 points, so at scale 2 one image pixel meets one screen pixel. The line
    // has to stay in column 51 without tinting column 50, as resampling or a half-pixel offset
    // would do.
    const CGImage hairline = CGContext::render({200, 200}, 1, [](CGContext& context) {
        context.fill(CGPath::rect({51, 0, 1, 200}), NSColor::red());
    });
    const auto view = showAsset(stillOf(hairline, {100, 100}));
    const CGImage shown = window().snapshot(2);
    EXPECT_EQ(rgba(shown.pixel(51, 140)), 0xFF0000FF);
    EXPECT_EQ(rgba(shown.pixel(50, 140)), white);

    view->setAsset(numberedAsset(1));
    // A tenth of a second into the fade the picture has to be still partly there, rather than gone
    // at once.
    view->animator().setAlphaValue(0);
    advance(0.1);
    EXPECT_NE(pixel(*view, {50, 50}), white);
}

TEST_F(AnimationDrawing, APipelineNeedsFunctionsThatExistAndCompile) {
    // The VERTEX_STAGE guard keeps the two halves apart, since gl_Position belongs to a vertex
    // shader and the colour output to a fragment shader.
    const MTLLibrary library("#ifdef VERTEX_STAGE\nvoid place() { gl_Position = vec4(0); }\n"
                             "#else\nout vec4 color;\nvoid paint() { color = vec4(1); }\n#endif\n");
    const auto device = MTLDevice::systemDefault();
    ASSERT_TRUE(device);
    const MTLFunction place = library.makeFunction("place");
    EXPECT_TRUE(MTLRenderPipelineState::create(device, {place, library.makeFunction("paint")}));
    // Failure is a pipeline that tests false, both for a name the library lacks and, next, for
    // source that does not compile.
    EXPECT_FALSE(MTLRenderPipelineState::create(device, {place, library.makeFunction("missing")}));
    EXPECT_FALSE(MTLRenderPipelineState::create(device, {place, {"void paint() { nonsense }", "paint"}}));
    EXPECT_TRUE(AIAnimatedImage::isSupported());
}

TEST_F(AnimationDrawing, APassDrawsTheSamePictureWhetherOrNotItsBlendingReadsTheTarget) {
    // The right half is drawn in a translucent linear colour; the left keeps the clear colour. A blend that adds
    // what the target holds is drawn and then converted, one that doesn't writes the picture itself.
    const MTLLibrary library("#ifdef VERTEX_STAGE\nlayout(location = 0) in vec2 corner;\n"
                             "void place() { gl_Position = vec4(corner, 0, 1); }\n"
                             "#else\nout vec4 shade;\nvoid paint() { shade = vec4(0.2, 0.5, 1.0, 0.6); }\n#endif\n");
    // Clip space runs from -1 to 1, so x from 0 to 1 covers the right half at full height. The
    // corners zigzag, as a triangle strip needs.
    const MTLRenderCommandEncoder::Float2 rightHalf[] = {{0, -1}, {1, -1}, {0, 1}, {1, 1}};
    using Blending = MTLRenderPipelineDescriptor::ColorAttachment;
    // The source colour is multiplied by its alpha and the target by zero, so the clear colour is
    // gone wherever the shape is drawn.
    constexpr Blending replaces{true, MTLBlendFactor::sourceAlpha, MTLBlendFactor::one, MTLBlendFactor::zero,
                                MTLBlendFactor::zero};
    // With factors of one for the target, its contents are added. Over a clear target this gives
    // the same sum as replacing, so both blendings can share one expected colour.
    constexpr Blending adds{true, MTLBlendFactor::sourceAlpha, MTLBlendFactor::one, MTLBlendFactor::one,
                            MTLBlendFactor::one};
    const struct {
        Blending blending;
        // Premultiplied: 0.5 red at alpha 0.5 is full red at half strength, which over white gives
        // 1, 0.5 and 0.5, or FF8080.
        std::array<float, 4> clearColor{};
        std::uint32_t leftOverWhite = 0;
    } cases[] = {
        {replaces, {0, 0, 0, 0}, white},
        {adds, {0, 0, 0, 0}, white},
        {replaces, {0.5, 0, 0, 0.5}, 0xFF8080FF},
    };
    const auto device = MTLDevice::systemDefault();
    ASSERT_TRUE(device);
    for (const auto& [blending, clearColor, leftOverWhite] : cases) {
        const auto pipeline = MTLRenderPipelineState::create(
            device, {library.makeFunction("place"), library.makeFunction("paint"), blending});
        ASSERT_TRUE(pipeline);
        const auto layer = make<CAMetalLayer>();
        layer->setDevice(device);
        // Four pixels across are stretched over 100 points. The samples at 25 and 75 fall between
        // two pixels of the same half, so scaling cannot mix the halves into them.
        layer->setDrawableSize({4, 2});
        layer->setFrame({0, 0, 100, 100});
        const auto view = make<NSView>();
        view->layer()->setBackgroundColor(NSColor::white());
        view->layer()->addSublayer(layer);
        show(view, {100, 100});

        const auto drawable = layer->nextDrawable();
        ASSERT_TRUE(drawable);
        const auto commandBuffer = make<MTLCommandBuffer>(device);
        const auto encoder = commandBuffer->makeRenderCommandEncoder({drawable->texture, clearColor});
        encoder->setRenderPipelineState(pipeline);
        encoder->setVertexBytes(rightHalf, 0);
        encoder->drawPrimitives(MTLPrimitiveType::triangleStrip, 0, 4);
        // Encoding has to end before the buffer is committed, and the drawable is scheduled for
        // presentation before the commit that sends the work off.
        encoder->endEncoding();
        commandBuffer->present(*drawable);
        commandBuffer->commit();
        settle();
        // The left half shows the clear colour, the right half the shape. There, linear green 0.5
        // encodes to about 0.735, and 0.735 * 0.6 + 0.4 = 0.841, or D6.
        expectColor(pixel(*view, {25, 50}), leftOverWhite);
        // Encoded, (0.48, 0.74, 1) at 0.6.
        expectColor(pixel(*view, {75, 50}), 0xB0D6FFFF);
    }
}

TEST_F(AnimationDrawing, AFrameCopiedTexelForTexelIsTheSamePictureAsOneSampledInLinearLight) {
    // Every alpha along a row, and every sixteenth level of each component down the rows, over black, where the
    // picture shows its premultiplied colours as they are.
    constexpr int width = 256, height = 16;
    const CGImage image = CGContext::render({width, height}, 1, [&](CGContext& context) {
        for (int row = 0; row < height; ++row) {
            // Sixteen rows run from 0 to 1 in steps of 17 / 255; row 3 is 0.2, painted as (0.2,
            // 0.8, 0.1).
            const double level = row / (height - 1.0);
            for (int x = 0; x < width; ++x)
                context.fill(CGPath::rect({1.0 * x, 1.0 * row, 1, 1}), {level, 1 - level, level / 2, x / 255.0});
        }
    });
    const auto renderer = AIRenderer::shared();
    ASSERT_TRUE(renderer->pipelineState());
    // Both passes read this one texture, so a difference between the snapshots comes from the
    // drawing and not from decoding the image.
    const auto texture = MTKTextureLoader(renderer->device()).newTexture(image).texture;
    ASSERT_TRUE(texture);
    const auto layer = make<CAMetalLayer>();
    layer->setDevice(renderer->device());
    layer->setDrawableSize({width, height});
    layer->setFrame({0, 0, width, height});
    const auto view = make<NSView>();
    view->layer()->setBackgroundColor(NSColor::black());
    view->layer()->addSublayer(layer);
    show(view, {width, height});

    // Runs one complete pass over the same layer, with the way of reading texels as the sole
    // difference, and returns what the window then shows. Settling before the snapshot lets the
    // presented drawable reach the window.
    const auto draw = [&](bool copiesTexels) {
        const auto drawable = layer->nextDrawable();
        const auto commandBuffer = make<MTLCommandBuffer>(renderer->device());
        const auto encoder = commandBuffer->makeRenderCommandEncoder({drawable->texture});
        const MTLRenderCommandEncoder::Float2 whole[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        encoder->setRenderPipelineState(renderer->pipelineState());
        encoder->setFragmentTexture(texture, AIRenderer::textureIndex);
        encoder->setVertexBytes(whole, AIRenderer::vertexBufferIndex);
        encoder->setCopiesTexels(copiesTexels);
        encoder->drawPrimitives(MTLPrimitiveType::triangleStrip, 0, 4);
        encoder->endEncoding();
        commandBuffer->present(*drawable);
        commandBuffer->commit();
        settle();
        return window().snapshot();
    };
    // Encoding the decoded texels again rounds a little differently at times; no channel moves further than that.
    const CGImage linear = draw(false), copied = draw(true);
    double farthest = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto [red, green, blue, alpha] = linear.pixel(x, y);
            const auto [copiedRed, copiedGreen, copiedBlue, copiedAlpha] = copied.pixel(x, y);
            // Keeps the largest channel difference over the whole picture; scaled by 255 and
            // rounded, it may be one level at most.
            farthest = std::max({farthest, std::abs(red - copiedRed), std::abs(green - copiedGreen),
                                 std::abs(blue - copiedBlue), std::abs(alpha - copiedAlpha)});
        }
    }
    EXPECT_LE(std::lround(farthest * 255), 1);
    // Two blank snapshots would agree perfectly, so an opaque corner is compared with a clear one
    // to show that a picture arrived.
    EXPECT_NE(rgba(copied.pixel(width - 1, 0)), rgba(copied.pixel(0, 0))) << "Nothing was drawn";
}

TEST_F(AnimationDrawing, WithoutADriverNothingIsDrawnAndAllElseGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // A fresh process, in which no driver has been loaded.
    const auto runWithoutDriver = [this] {
        // The EGL loader reads this variable when it looks for drivers, so it is set before the
        // first call that could load one. The change stays in the child process.
        setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent", 1);
        EXPECT_FALSE(AIAnimatedImage::isSupported());
        const auto view = showAsset(numberedAsset(3));
        view->animate(AIConstantAnimation(), AIRepeatMode::once, noteEnd());
        // Here -1 stands for nothing on show. The run itself still exists, which is why stopping
        // it reports an unfinished end.
        EXPECT_EQ(play(*view, 2), (Frames{-1, -1}));
        view->stop();
        EXPECT_EQ(ends, "-");
        // _Exit skips destructors, so the temporary directory is removed by hand. The exit code
        // carries the child's failed expectations: 0 if there were none, which is what the parent
        // asks for.
        std::filesystem::remove(directory.path());
        std::_Exit(HasFailure());
    };
    EXPECT_EXIT(runWithoutDriver(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace orvane

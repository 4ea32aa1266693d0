/*
 * Checks drawing by the pixels it leaves: small pictures are rendered at one pixel to a point and
 * read back as rows of characters or as colours, and a flattened path is measured against its
 * curves. Further tests cover what broken pictures report, how images follow the appearance and
 * are reused, and whether blurs agree. Some tests change the appearance of the shared application
 * halfway, and a dynamic colour gives another value from then on, so colours to compare are taken
 * before or after that step on purpose.
 */
#include "platform/graphics/NSGraphicsContext.h"
#include "platform/graphics/NSImage.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/UITest.h"

#include <link.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orvane {
namespace {

using Drawing = UITest;

/// A row of text for each row of pixels: '#' for opaque, '.' for clear, '+' for anything between.
std::vector<std::string> coverage(CGSize size, const std::function<void(CGContext&)>& draw) {
    const CGImage image = CGContext::render(size, 1, draw);
    std::vector<std::string> rows(image.height());
    // Row 0 is the top of the image, while y grows upwards in the context: a fill at y 0 shows in
    // the last row.
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const CGFloat alpha = image.pixel(column, row).alpha;
            rows[row] += alpha > 0.95 ? '#' : alpha < 0.05 ? '.' : '+';
        }
    }
    return rows;
}

// Nothing moves to the first point, so the first addLine has to begin the subpath there. A line
// drawn from the origin would mark the lower left pixel that the mitre case expects clear.
CGPath polyline(std::initializer_list<CGPoint> points) {
    CGPath path;
    for (const CGPoint point : points)
        path.addLine(point);
    return path;
}

TEST_F(Drawing, PaintsWhatEachPieceOfTheStateSays) {
    // Both rectangles run the same way round, so the inner one is wound twice: that still counts
    // as inside by winding, but two is even and leaves a hole.
    CGPath nested = CGPath::rect({0, 0, 4, 3});
    nested.addPath(CGPath::rect({1, 1, 2, 1}));
    // Two wide, the lines cover y from 1 to 3 and x from 2 to 4, and only the join can fill the
    // pixel at the top right. At a right angle a mitre is about 1.41 times the width, within a
    // limit of 10 but over a limit of 0, whose bevel halves that pixel.
    const auto strokeCorner = [](CGFloat miterLimit) {
        return [miterLimit](CGContext& context) {
            context.stroke(polyline({{0, 2}, {3, 2}, {3, -1}}), CGColor::black(),
                           {.width = 2, .miterLimit = miterLimit});
        };
    };
    const struct {
        const char* name;
        std::function<void(CGContext&)> draw;
        std::vector<std::string> expected;
    } cases[] = {
        {"y is up",
         [](CGContext& context) {
             context.fill({0, 0, 2, 1});
         },
         {"....", "....", "##.."}},
        {"winding", [&](CGContext& context) { context.fill(nested, CGColor::black()); }, {"####", "####", "####"}},
        {"even-odd",
         [&](CGContext& context) { context.fill(nested, CGColor::black(), CGPathFillRule::evenOdd); },
         {"####", "#..#", "####"}},
        {"mitre", strokeCorner(10), {"####", "####", "..##"}},
        {"a mitre limit of 0 bevels", strokeCorner(0), {"###+", "####", "..##"}},
        {"an open subpath that returns to its start has ends, not a corner",
         [](CGContext& context) {
             // The ends meet at 3, 2 without a close, so no join fills the top right pixel.
             context.stroke(polyline({{3, 2}, {3, -5}, {-5, -5}, {-5, 2}, {3, 2}}), CGColor::black(), {.width = 2});
         },
         {"###.", "####", "..##"}},
        {"dashes",
         [](CGContext& context) {
             // The phase starts one into the first dash of two, leaving one on, one off and two
             // on.
             context.stroke(polyline({{0, 2}, {4, 2}}), CGColor::black(),
                            {.width = 2, .dashes = {2, 1}, .dashPhase = 1});
         },
         {"#.##", "#.##", "...."}},
        {"xor",
         [](CGContext& context) {
             context.fill({0, 0, 3, 3});
             context.setBlendMode(CGBlendMode::xor_);
             // Only x 2 of the middle row is covered twice, and it turns clear; x 3 is covered
             // once and comes out opaque.
             context.fill({2, 1, 2, 1});
         },
         {"###.", "##.#", "###."}},
        {"alpha lasts until it is restored",
         [](CGContext& context) {
             context.saveGState();
             context.setAlpha(0.5);
             // The clip cuts the top row from the two half-clear bars; the last fill, after the
             // restore, is whole and opaque again.
             context.clip({0, 0, 4, 2});
             context.fill({0, 0, 1, 3});
             context.fill({1, 0, 1, 3});
             context.restoreGState();
             context.fill({3, 0, 1, 3});
         },
         {"...#", "++.#", "++.#"}},
        {"painting uses the path up",
         [](CGContext& context) {
             context.addPath(CGPath::rect({0, 2, 1, 1}));
             context.fillPath();
             context.translateBy(2, 0);
             context.fillPath();
         },
         {"#...", "....", "...."}},
    };
    for (const auto& [name, draw, expected] : cases)
        EXPECT_EQ(coverage({4, 3}, draw), expected) << name;
    EXPECT_EQ(NSGraphicsContext::currentContext(), nullptr);
}

TEST_F(Drawing, AFlattenedPathKeepsCloseToItsCurvesAndKeepsItsSubpaths) {
    using Kind = CGPath::Element::Kind;
    CGPath path = CGPath::ellipse({0, 0, 40, 20});
    path.move({50, 0});
    path.addLine({60, 10});
    path.addCurve({80, 0}, {60, 30}, {80, 30});
    constexpr CGFloat tolerance = 0.25;
    const CGPath flat = path.flattened(tolerance);

    const auto count = [](const CGPath& some, Kind kind) {
        return std::ranges::count(some.elements(), kind, &CGPath::Element::kind);
    };
    EXPECT_EQ(count(flat, Kind::curve), 0);
    // The ellipse brings its own move and the only close; the second subpath stays open.
    EXPECT_EQ(count(flat, Kind::move), 2);
    EXPECT_EQ(count(flat, Kind::close), 1);
    EXPECT_EQ(flat.elements().back().point, (CGPoint{80, 0}));
    EXPECT_LT(flat.elements().size(), 80u) << "no finer than it needs to be";

    // Gives the distance from a point to the nearest straight piece. The share is where the point
    // falls along the piece, held to 0 to 1 so that its ends count and not the endless line
    // through them; the floor of 1e-12 keeps a piece of no length from dividing by zero. The edge
    // that a close draws isn't measured.
    const auto distanceToLines = [&](CGPoint point) {
        CGFloat nearest = INFINITY;
        CGPoint from;
        for (const auto& element : flat.elements()) {
            if (element.kind == Kind::line) {
                const CGPoint along = element.point - from, off = point - from;
                const CGFloat share = std::clamp((off.x * along.x + off.y * along.y) /
                                                     std::max(along.x * along.x + along.y * along.y, 1e-12),
                                                 0.0, 1.0);
                nearest = std::min(nearest, std::hypot(off.x - share * along.x, off.y - share * along.y));
            }
            from = element.kind == Kind::close ? from : element.point;
        }
        return nearest;
    };
    CGPoint current;
    for (const auto& element : path.elements()) {
        // Walks each curve in about a hundred steps; for other elements the loop ends at once. The
        // four weights add up to 1: halfway they are 0.125, 0.375, 0.375 and 0.125.
        for (CGFloat t = 0; element.kind == Kind::curve && t <= 1; t += 0.01) {
            const CGFloat u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            const CGPoint onCurve{a * current.x + b * element.control1.x + c * element.control2.x + d * element.point.x,
                                  a * current.y + b * element.control1.y + c * element.control2.y +
                                      d * element.point.y};
            ASSERT_LE(distanceToLines(onCurve), tolerance + 1e-9) << onCurve.x << ", " << onCurve.y;
        }
        // A curve starts where the element before it ended, so this comes after the sampling.
        current = element.kind == Kind::close ? current : element.point;
    }
}

TEST_F(Drawing, WhatTheDecodersSayOfABrokenPictureIsOurWarningQuoted) {
    const TemporaryDirectory directory;
    // A PNG of 2 by 2 pixels whose compressed data is a terminal's escape.
    constexpr char brokenPng[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x02\0\0\0\xfd\xd4\x9a\x73"
                                 "\0\0\0\x10IDAT\x1b[2J not deflate\x3a\x50\x77\xd6\0\0\0\0IEND\xae\x42\x60\x82";
    const struct {
        const char* name;
        // The PNG has zero bytes inside, so its string is built with a length, less the literal's
        // own ending zero.
        std::string bytes;
    } cases[] = {
        // Not a JPEG, though it starts as one, with a terminal's escape where its header should be.
        {"broken.jpg", "\xff\xd8\xff\xe0\x1b[2J and no more"},
        {"broken.png", std::string(brokenPng, sizeof brokenPng - 1)},
    };
    for (const auto& [name, bytes] : cases) {
        // Capturing starts before the file is read, to show that the decoders' words reach the
        // warnings and not stderr directly.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(CGImage::fromFile(directory.write(name, bytes))) << name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        const auto warnings = takeWarnings();
        // Without a warning the loop below would check nothing and pass.
        ASSERT_FALSE(warnings.empty()) << name;
        for (const auto& line : warnings) {
            EXPECT_TRUE(line.starts_with("Qt: \"") || line.starts_with("libpng: \"")) << line;
            EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
        }
    }
}

TEST_F(Drawing, AnImageStaysUprightInAFlippedContextAndFollowsTheAppearance) {
    // The mark fills the upper left quarter, as y is up. Drawn into 4 by 2 it becomes two pixels
    // wide and stays one high, in the top row whether flipped or not.
    const auto image = make<NSImage>(CGSize{2, 2}, [](CGContext& context, const CGRect&) {
        context.fill(CGPath::rect({0, 1, 1, 1}), NSColor::label());
    });
    for (const bool flipped : {false, true}) {
        const auto draw = [&](CGContext& context) {
            context.orient(flipped, {0, 0, 4, 2});
            image->draw(context, {0, 0, 4, 2});
        };
        EXPECT_EQ(coverage({4, 2}, draw), (std::vector<std::string>{"##..", "...."}));
    }

    const auto light = rgba(image->cgImage().pixel(0, 0));
    NSApplication::shared().setAppearance(NSAppearance::dark);
    // The image was made before the appearance changed, so its drawing has to run again to give
    // the new label colour. The next check shows that the two looks differ at all.
    EXPECT_EQ(rgba(image->cgImage().pixel(0, 0)), rgba(NSColor::label()));
    EXPECT_NE(rgba(NSColor::label()), light);
}

/// Whether a library whose file name holds `name` is loaded in this process.
bool isLoaded(std::string_view name) {
    struct Search {
        std::string_view name;
        bool found = false;
    } search{name};
    // The callback is a plain C function pointer and can't capture, so the search travels through
    // the data pointer. Returning 0 carries the walk on to the next library.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& search = *static_cast<Search*>(data);
            search.found =
                search.found || std::string_view(info->dlpi_name).find(search.name) != std::string_view::npos;
            return 0;
        },
        &search);
    return search.found;
}

TEST_F(Drawing, AnSVGFileIsDrawnInThePaletteThatItsColoursStandForAsTheyLookNow) {
    // What draws SVG is loaded with the first picture, not as the program starts. Each test has a process of its own.
    EXPECT_FALSE(isLoaded("libQt6Svg"));
    const TemporaryDirectory directory;
    // The palette names the paper; the mark, which it doesn't name, keeps the colour that the file gives it. The dark
    // paper put in is never taken for the colour that the palette also names.
    const auto file = directory.write("card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">
        <rect x="0" y="0" width="2" height="2" fill="#FFFFFF"/><rect x="2" y="0" width="2" height="2" fill="#00FF00"/>
    </svg>)");
    const auto image = NSImage::fromFile(file, {{"#FFFFFF", NSColor::windowBackground()}, {"#13161E", NSColor::red()}});
    ASSERT_TRUE(image);
    const auto paperAndMark = [&] {
        const CGImage pixels = image->cgImage();
        return std::pair(rgba(pixels.pixel(0, 0)), rgba(pixels.pixel(3, 1)));
    };
    for (const auto appearance : {NSAppearance::light, NSAppearance::dark}) {
        NSApplication::shared().setAppearance(appearance);
        EXPECT_EQ(paperAndMark(), std::pair(rgba(NSColor::windowBackground()), 0x00FF00FFu));
    }
    EXPECT_FALSE(NSImage::fromFile(directory.write("broken.svg", "<svg"), {{"#FFFFFF", NSColor::red()}}));
    // The same name is found now, so the check at the start looked for the right one.
    EXPECT_TRUE(isLoaded("libQt6Svg"));
}

TEST_F(Drawing, AnSVGPictureReadAgainIsDrawnOnceForEachSizeAndLook) {
    const TemporaryDirectory directory;
    const auto file = directory.write("shield.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4">
        <rect x="0" y="0" width="3" height="4" fill="#FFFFFF"/><circle cx="4.5" cy="2" r="1.5" fill="#123456"/>
    </svg>)");
    const std::vector<NSImage::SVGColor> palette = {{"#FFFFFF", NSColor::windowBackground()}};
    const auto first = NSImage::fromFile(file, palette);
    ASSERT_TRUE(first);
    // Taken after the file is read, so that only what cgImage draws is counted.
    const std::size_t drawnBefore = NSImage::drawingCount();
    const CGImage light = first->cgImage();
    // As each sheet does with its picture: the image ends, and the same file is read into a new one.
    const auto again = NSImage::fromFile(file, palette);
    EXPECT_EQ(again->cgImage(), light);
    EXPECT_EQ(NSImage::drawingCount(), drawnBefore + 1);

    EXPECT_EQ(again->cgImage(2).width(), 12);
    NSApplication::shared().setAppearance(NSAppearance::dark);
    EXPECT_EQ(rgba(again->cgImage().pixel(0, 0)), rgba(NSColor::windowBackground()));
    EXPECT_EQ(first->cgImage(), again->cgImage());
    // Light at scale 1, light at scale 2 and dark at scale 1 make three; the two images share the
    // dark one.
    EXPECT_EQ(NSImage::drawingCount(), drawnBefore + 3);
}

TEST_F(Drawing, ADynamicColourComparesByWhatItStandsFor) {
    EXPECT_EQ(NSColor::label().withAlphaComponent(0.5), NSColor::label().withAlphaComponent(0.5));
    EXPECT_NE(NSColor::label(), NSColor::label().withAlphaComponent(0.5));
    // A fixed colour of the same look isn't equal, as it won't follow a change of appearance.
    EXPECT_NE(NSColor::label(), NSColor(NSColor::label().resolved()));
}

TEST_F(Drawing, ABlurGivesTheSamePixelsWhereverAShapeRunsStraight) {
    // Specks of the faintest alpha along the top and leading edges make every column and row differ, so the blur
    // cannot take a shortcut over alike ones, yet they vanish in its first pass.
    const auto picture = [](CGSize size, const CGPath& shape, const NSColor& colour, bool speckled) {
        return CGContext::render(size, 1, [&](CGContext& context) {
            context.fill(shape, colour);
            if (!speckled)
                return;
            // Without smoothing each speck fills one whole pixel at 1/255, the least alpha above
            // zero that eight bits hold.
            context.setShouldAntialias(false);
            context.setFillColor(NSColor(0, 0, 0, 1.0 / 255));
            for (CGFloat along = 0; along < std::max(size.width, size.height); along += 2) {
                context.fill(CGRect{along, size.height - 1, 1, 1});
                context.fill(CGRect{0, along, 1, 1});
            }
        });
    };
    const struct {
        const char* name = nullptr;
        CGSize size;
        CGPath shape;
        NSColor colour;
        CGFloat deviation = 0;
    } cases[] = {
        {"a long rounded box",
         {300, 140},
         CGPath::roundedRect({20, 20, 260, 100}, 6.5),
         NSColor(0.2, 0.5, 0.9, 0.8),
         4},
        {"a box that runs off the trailing edge", {200, 90}, CGPath::rect({20.5, 20, 200, 50}), NSColor(1, 0, 0), 2},
        {"a box too short to shorten", {120, 120}, CGPath::roundedRect({20, 20, 80, 80}, 12), NSColor(0, 0, 0), 9},
        {"an ellipse", {160, 100}, CGPath::ellipse({20, 20, 120, 60}), NSColor(0, 0.6, 0.3, 0.5), 3},
    };
    for (const auto& [name, size, shape, colour, deviation] : cases) {
        SCOPED_TRACE(name);
        const CGImage speckled = picture(size, shape, colour, true);
        // The specks must have landed, or both pictures would be the same and their equal blurs
        // would show nothing. Row 0 is the top, so this first pixel is at the bottom of the
        // leading edge.
        ASSERT_GT(speckled.pixel(0, static_cast<int>(size.height) - 1).alpha, 0);
        ASSERT_GT(speckled.pixel(2, 0).alpha, 0);
        const CGImage blurred = picture(size, shape, colour, false).blurred(deviation);
        EXPECT_EQ(blurred, speckled.blurred(deviation));
        EXPECT_EQ(blurred.width(), static_cast<int>(size.width));
        EXPECT_EQ(blurred.height(), static_cast<int>(size.height));
    }
}

} // namespace
} // namespace orvane

/*
 * Builds line drawings for the kinds of scan, mostly as a base and an overlay meant for the same
 * 264 by 200 canvas. A base has a dashed outline in colour 0 and, except for definitions, a layer
 * of small icons in colour 1; an overlay has the outline and details of its own. Outlines used by
 * both sides are constants, so that the two line up; the targeted pair instead repeats its
 * coordinates in two texts. One laptop overlay matches three bases, which differ in their icons.
 * The image lens stands apart and is given in fractions instead of canvas units.
 */
#include "Orvane/artwork/ScanDrawings.h"

namespace orvane::drawings {
namespace {

using Figure = VectorDrawing::Figure;
using Layer = VectorDrawing::Layer;
using Stroke = VectorDrawing::Stroke;
using Join = std::optional<CGLineJoin>;

constexpr CGSize canvas{264, 200};

// The outlines that a base and its overlay share.

constexpr Figure laptop{"M58 66 V165 F8 H205.3 F8 V66 M58 66 H205.3 M58 66 L38 41 H225.3 L205.3 66 "
                        "M38 41 V35 F5 H225.3 F5 V41"};
// The connector begins and ends at x 182, the right edge of the body (32 + 150), so it needs no
// closing side.
constexpr Figure stick{"R32 40 150 120 16 M182 138 H232 F4 V62 F4 H182 R201 108 14 14 1 R201 78 14 14 1"};
// The pulse line ends in a small circle. Its arc starts at 192.5 - 4.5 = 188, so the parser adds
// the line from 155 100 to 188 100 by itself, and the F1 before the arc rounds the corner where
// that line begins.
constexpr Figure shield{"M81 109 V144 C100 145 118 151 132 162.5 C146 151 164 145 183 144 V109 "
                        "M82 91 C86 65 105 46 132 36.4 C159 46 178 65 182 91 "
                        "M69.5 100 H107 L115 114 F1 L127 75 F1 L139 127 F1 L150 92 F1 L155 100 A192.5 100 4.5 180 540"};

// The icons of the contents, each drawn from the lower left corner of its own box.

constexpr auto folder = "M0 11 V22 F2 H9 F1 L12 19 F1 H26 F2 V0 F2 H0 F2 V11 Z M0 14 H26";
constexpr auto document = "M13 26 H0 F2 V0 F2 H20 F2 V19 Z M13 26 V19 F1 H20 M5 13 H15 M5 7.5 H12";
constexpr auto videoPlayer = "R0 0 28 22 2 M11 17.5 L18 13.5 11 9.5 Z M0 5 H28";
constexpr auto picture = "R0 0 26 22 2 S19.5 16 2 0 360 M0 6 L8 14 21 0 M14.5 7 L18.5 11 26 4";
constexpr auto musicNote = "M8 4 V21 L22 25 V7 M8 15.5 L22 19.5 O4 4 4 O18 7 4";

// The outer arc ends at 47 degrees, but the inner two stop at 72 and 78 to leave room for the
// padlock at the lower right.
constexpr auto lockedWiFi = "S13 3 19 133 47 S13 3 13 133 72 S13 3 7 133 78 O11.5 3 1.2 "
                            "R18 0 11 8 1.5 M20.5 8 A23.5 10 3 180 0 V8";
constexpr auto hoodedFigure = "M7.5 11.5 C4 15 6 23 14 27 C22 23 24 15 20.5 11.5 "
                              "M10 18 C12 20.5 16 20.5 18 18 C18 12.7 10 12.7 10 18 Z "
                              "M6.3 14.5 C3 13 1.5 9 1 4 M21.7 14.5 C25 13 26.5 9 27 4 "
                              "M7 0 L6 11 H22 L21 0 Z O14 5.5 1.2 M0 0 H28";
constexpr auto fingerprint = "S12 14 12 140 65 S12 14 12 47 -8 S12 14 12 160 195 "
                             "M3 6.5 C3.7 9 4 11 4 14 A12 14 8 180 75 S12 14 8 48 0 C20 10 19.8 7 19 4 "
                             "M5.7 2.8 C7.4 6.5 8 10 8 14 A12 14 4 180 0 C16 12 16 10.5 15.8 9 M15.3 5.5 L14 .5 "
                             "M12 14 C12 9 11.5 4.5 9.7 .5 C11.5 4.5 12 9 12 14 Z";
constexpr auto paymentCard = "R0 0 30 21 2.5 M0 15 H30 R4 5 6 5 1 M14 7.5 H19 O24.5 7.5 1.8";
// The two level lines end on the circle: at 4 from the centre, half the chord is the root of 144 -
// 16, about 11.3, which gives 0.7 and 23.3.
constexpr auto globe = "O12 12 12 M12 24 C5 18 5 6 12 0 C19 6 19 18 12 24 Z M.7 16 H23.3 M.7 8 H23.3";

constexpr auto battery = "R0 0 27 17 3 M30 6 V11 M15 13.5 L10 8.5 H17 L12 3.5";
// Only the visible part of the rear window is drawn, from the top edge of the front one (y 18) to
// its right edge (x 22), because strokes do not cover what lies behind them.
constexpr auto windows = "R0 0 22 18 2 M0 13 H22 M5 18 V23 F2 H27 F2 V5 F2 H22";
// The dial runs clockwise from 215 to -35 degrees, a sweep of 250 over the top.
constexpr auto speedometer = "S14 8 14 215 -35 S14 8 9 180 80 O14 7 2.5 M15.8 8.8 L21 14.5";
constexpr auto gear = "M15.2 20.2 L14.5 24 9.5 24 8.8 20.2 6.5 18.8 2.9 20.2 0.3 15.8 3.3 13.4 "
                      "3.3 10.6 0.3 8.2 2.9 3.8 6.5 5.2 8.8 3.8 9.5 0 14.5 0 15.2 3.8 "
                      "17.5 5.2 21.1 3.8 23.7 8.2 20.7 10.6 20.7 13.4 23.7 15.8 21.1 20.2 17.5 18.8 Z O12 12 3.8";
// The head's second arc ends at 380 rather than 20 degrees, because a smaller end angle would send
// it clockwise, the long way round. The gap between 20 and 70 degrees is the jaw, drawn by the
// last three lines.
constexpr auto wrench = "S16.5 16.5 7.5 70 200 L.9 5.1 A3 3 3 135 315 L13.9 9.45 A16.5 16.5 7.5 250 380 "
                        "L19.5 15 16 16 15 19.5 Z";

// The points go by position, one for each icon in this order, and set where the lower left corner
// of its box lands on the canvas.
std::vector<Figure> fileIcons(CGPoint folderAt, CGPoint documentAt, CGPoint videoAt, CGPoint pictureAt,
                              CGPoint musicAt) {
    return {
        {folder, folderAt}, {document, documentAt}, {videoPlayer, videoAt}, {picture, pictureAt}, {musicNote, musicAt}};
}

constexpr Stroke line(Join join, std::size_t color = 0) {
    return {.color = color, .cap = CGLineCap::round, .join = join, .miterLimit = 4};
}

// Sets colour 0 through the default of line(), which keeps the outline apart from the icons'
// colour 1.
Layer dashedOutline(Figure outline, Join join = {}) {
    Stroke stroke = line(join);
    stroke.pattern = Stroke::Pattern::dashed;
    return {{outline}, stroke};
}

Layer contents(std::vector<Figure> icons, Join join = CGLineJoin::round) {
    Stroke stroke = line(join, 1);
    stroke.pattern = Stroke::Pattern::solid;
    return {std::move(icons), stroke};
}

} // namespace

VectorDrawing laptopOverlay() {
    // The screen is centred in the lid: 66 + 131.3 / 2 = 131.65 is halfway between 58 and 205.3,
    // and the camera has the same x. Its y of 160.8 is midway between the screen's top at 156.6
    // and the lid's at 165.
    constexpr Figure screen{"R66 73 131.3 83.6 2"};
    constexpr Figure keyboard{"M65 61 L53.1 46.1 H210.4 L198.5 61 H65 M59.1 53.6 H204.4"};
    constexpr Figure camera{"O131.65 160.8 .6"};
    constexpr Stroke thinLine{.width = 1, .cap = CGLineCap::round, .join = CGLineJoin::round, .miterLimit = 10};
    return {canvas, {{{screen, keyboard}, thinLine}, {{laptop, camera}, line({}, 1)}}};
}

VectorDrawing advancedBase() {
    const std::vector<Figure> icons{{lockedWiFi, {80, 122}},
                                    {hoodedFigure, {120, 119}},
                                    {fingerprint, {163, 119}},
                                    {paymentCard, {97, 84}},
                                    {globe, {144, 83}}};
    return {canvas, {dashedOutline(laptop), contents(icons, {})}};
}

// The icons must fit the screen that laptopOverlay draws, x 66 to 197.3 and y 73 to 156.6. The
// video player, for one, is 28 by 22 at 157 124 and so reaches 185 146.
VectorDrawing deepBase() {
    return {canvas,
            {dashedOutline(laptop), contents(fileIcons({74, 124}, {119, 122}, {157, 124}, {95, 85}, {140, 84}))}};
}

VectorDrawing performanceBase() {
    const std::vector<Figure> icons{{battery, {80, 125}},
                                    {windows, {120, 122}},
                                    {speedometer, {156, 123}},
                                    {gear, {99, 83.7}},
                                    {wrench, {142, 84}}};
    return {canvas, {dashedOutline(laptop), contents(icons)}};
}

VectorDrawing driveOverlay() {
    // Parts meet at computed points: the line starts at 76, the edge of the circle (68 + 8), and
    // the upper branch stops at 113, where the next circle begins (118 - 5). A radius of 0 gives
    // the last box square corners.
    constexpr Figure trident{"O68 100 8 M76 100 H96 M96 100 H142 M142 106 L153 100 142 94 M142 94 V106 "
                             "M84 100 L97 119 F6 H113 O118 119 5 M96 100 L109 81 F6 H124 R124 76 10 10 0"};
    return {canvas, {{{stick, trident}, line(CGLineJoin::miter)}}};
}

VectorDrawing driveBase() {
    return {canvas,
            {dashedOutline(stick, CGLineJoin::miter),
             contents(fileIcons({59, 116}, {133, 114}, {93, 88}, {59, 57}, {133, 57}))}};
}

VectorDrawing targetedOverlay() {
    // The rear sheet starts and ends at y 128, about where the front panel's upper corners begin
    // to curve (38.9 + 99 - 10 = 127.9).
    constexpr Figure panels{"R50 38.9 164 99 10 M50 128 V161 F10 H104 F8 L117 148 F8 H214 F10 V128"};
    return {canvas, {{{panels}, Stroke{.miterLimit = 4}}}};
}

VectorDrawing targetedBase() {
    // Starts halfway up the left side because F needs a line on either side of a corner and Z does
    // not round. Starting in a corner would leave that one sharp.
    constexpr Figure outline{"M50 100 V161 F10 H104 F8 L117 148 F8 H214 F10 V39 F10 H50 F10 V100 Z"};
    return {canvas,
            {dashedOutline(outline, CGLineJoin::round),
             contents(fileIcons({77, 107}, {123, 105}, {163, 107}, {98, 56}, {143, 55}))}};
}

VectorDrawing definitionsOverlay() {
    return {canvas, {{{shield}, line(CGLineJoin::round)}}};
}

VectorDrawing definitionsBase() {
    return {canvas, {dashedOutline(shield, CGLineJoin::round)}};
}

VectorDrawing imageLens() {
    // Coordinates and radius are shares of the picture's size, between 0 and 1; the angles stay in
    // degrees, and -90 to 270 is a full circle.
    constexpr Figure lens{"S.4375 .5625 .291667 -90 270 Z M.65197 .3478 C.65197 .3478 .72569 .27309 .87312 .12369"};
    return {VectorDrawing::fractions, {{{lens}, line(CGLineJoin::round)}}};
}

} // namespace orvane::drawings

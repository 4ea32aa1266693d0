/*
 * Defines two multicoloured pictures, each as a drawing and as the image that wraps it. A drawing
 * is a canvas size and a list of layers, and a layer joins path texts with one stroke or fill. A
 * layer names its colour by index, and the image supplies the list that the index points into, so
 * the order of colours in an image must match the numbers in its drawing. The drawing and the
 * image also state the size separately, and the two must agree.
 */
#include "Orvane/artwork/Illustrations.h"

#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane {

VectorDrawing drawings::emptyResultsImage() {
    // Each loop starts at a point that one of the arrows passes through: 224 94.5 on the right
    // arrow and 43.4 68.7 on the left one. Move such a point in both texts, or the loop comes away
    // from its arrow.
    constexpr auto loops = "M224 94.5 C221 93.2 216.3 92.6 216.3 97.6 C216.3 101 218.6 103.1 221.2 103.1 "
                           "C223.8 103.1 225.2 101 225.2 98.6 C225.2 97.2 224.7 95.8 224 94.5 Z "
                           "M43.4 68.7 C46.5 70.4 49 73 49 76 C49 79.2 46.4 81.3 43.4 81.3 "
                           "C40.3 81.3 37.7 79.2 37.7 76 C37.7 73 40.3 70.4 43.4 68.7 Z";
    constexpr auto rightArrow = "M241.7 115.7 C240 106 233 98.4 224 94.5 C219 85.2 209 79 197.4 77.9 "
                                "M199.5 82.6 C196 80.4 192 78.6 187.7 77.4 C192.3 76.6 197 75.2 201.1 73.3";
    constexpr auto leftArrow = "M6 64.9 C18 64 35 64.3 43.4 68.7 C51 64.3 64 63.5 71.3 68.6 "
                               "M68.1 73 C71.7 72.9 75.3 73.3 78.8 74.2 C77.5 72 76.4 69.6 75.7 67.2";
    constexpr auto burst = "M195.5 127.4 C190 123.5 183.5 118 178 112 M140.9 132.5 C140.6 126 139.6 119 138 113 "
                           "M90 133 C93 127 97.5 120.5 102 115.5 M60.6 111.5 C66 107.5 73 103.5 80 101 "
                           "M67.6 28 C73 32.5 79.5 37 86 40.5 M116.6 12.4 C117.6 19 119.3 25.5 121.6 31.5 "
                           "M155.4 11.9 C153.6 18 151 24.5 148 30 M199.2 39.6 C193.5 43.3 186.5 46.6 180 48.8";
    const auto line = [](std::size_t color) {
        return VectorDrawing::Stroke{
            .color = color, .cap = CGLineCap::round, .join = CGLineJoin::round, .miterLimit = 4};
    };
    return {{264, 144}, {{{{loops}, {rightArrow}, {leftArrow}}, line(0)}, {{{burst}}, line(1)}}};
}

VectorDrawing drawings::ic48FaxonColored() {
    constexpr auto square = "M0 30.4 C0 36.5606 0 39.6408 1.199 41.9938 C2.2536 44.0635 3.9365 45.7464 6.0062 46.801 "
                            "C8.3592 48 11.4394 48 17.6 48 H30.4 "
                            "C36.5606 48 39.6408 48 41.9938 46.801 C44.0635 45.7464 45.7464 44.0635 46.801 41.9938 "
                            "C48 39.6408 48 36.5606 48 30.4 V17.6 "
                            "C48 11.4394 48 8.3592 46.801 6.0062 C45.7464 3.9365 44.0635 2.2536 41.9938 1.199 "
                            "C39.6408 0 36.5606 0 30.4 0 H17.6 "
                            "C11.4394 0 8.3592 0 6.0062 1.199 C3.9365 2.2536 2.2536 3.9365 1.199 6.0062 "
                            "C0 8.3592 0 11.4394 0 17.6 V30.4 Z";
    // The texts use y upwards. The outer arc runs clockwise over the top and ends at 31.5 33.5;
    // the next arc starts at 24 + 12.5 cos 53.13° = 31.5 and 20.5 + 12.5 sin 53.13° = 30.5, so a
    // short straight side joins them. The feet thus follow the outer circle of `ring`.
    constexpr auto shackle =
        "S24 33.5 7.5 180 0 A24 20.5 12.5 53.13 66.42 A24 33.5 5 0 180 A24 20.5 12.5 113.58 126.87 Z";
    constexpr auto ring = "O24 20.5 12.5 O24 20.5 10";
    constexpr auto person = "O24 25.2 2.9 M18.5 17.2 C18.5 19.8 21 21.2 24 21.2 C27 21.2 29.5 19.8 29.5 17.2 Z";
    constexpr auto bar = "S24 23 9.8 248 292 A27.3 14.84 1 292 472 A24 23 7.8 292 248 A20.7 14.84 1 68 248 Z";
    // Even-odd filling leaves the inside of `ring` empty between its circles of radius 12.5 and
    // 10, giving a band 2.5 wide. Both circles run the same way, so the winding rule would fill a
    // whole disc and hide the person.
    const auto fill = [](std::size_t color) { return VectorDrawing::Fill{color, CGPathFillRule::evenOdd}; };
    return {{48, 48}, {{{{square}}, fill(0)}, {{{shackle}, {ring}, {person}, {bar}}, fill(1)}}};
}

BRXVectorImage vectorImages::emptyResultsImage() {
    using enum BRXThemeColorBase;
    using enum BRXThemeColorOpacity;
    // Index 0 colours the loops and arrows, index 1 the fainter burst of lines around them.
    const BRXVectorImage::Colors colors{brx::on(background, disabled), brx::on(background, light)};
    return {"emptyResultsImage", 264, 144, colors, drawings::emptyResultsImage()};
}

BRXVectorImage vectorImages::ic48FaxonColored() {
    return BRXVectorImage::makeWithRGB("ic48FaxonColored", 48, 48, {0xFF7800, 0xFFFFFF}, drawings::ic48FaxonColored());
}

} // namespace orvane

/*
 * Makes the rating stars and the coloured blanks behind alerts and notifications. An image is a
 * name, a size, a list of colours and a drawing, and variants are made by taking a base image and
 * replacing its colours. Nothing is cached: each call builds the image and asks the theme for its
 * colours again.
 */
#include "Orvane/artwork/DecorativeImages.h"

#include "Orvane/artwork/VectorDrawing.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane::vectorImages {
namespace {

using enum BRXThemeColorBase;
using enum BRXThemeColorOpacity;

/// Not closed, so that the top tip is two round ends.
constexpr VectorDrawing::Figure star{"M.5 .83333 L.61111 .58571 .83333 .56667 .66667 .41429 .72222 .16667 .5 .3 "
                                     ".27778 .16667 .33333 .41429 .16667 .56667 .38889 .58571 .5 .83333"};
// The mitred joins keep the other tips and the inner corners sharp.
constexpr VectorDrawing::Stroke starOutline{.width = 2, .cap = CGLineCap::round, .join = CGLineJoin::miter};
// Takes the second entry of the image's colours, so an image with this fill needs at least two;
// icon24Star has one and uses only the outline.
constexpr VectorDrawing::Fill starInterior{.color = 1, .rule = CGPathFillRule::evenOdd};

// The backgrounds share this size, 360 by 120, and differ only in name and colours.
BRXVectorImage makeNotificationBackground(std::string name, BRXVectorImage::Colors colors) {
    return {std::move(name), 360, 120, std::move(colors), VectorDrawing::blank()};
}

} // namespace

BRXVectorImage ic24StarRatingFull() {
    // The star is in fractions of the square: its top tip at .5 .83333 lands on 12, 20 of 24
    // points, with y growing upwards. The interior is listed ahead of the outline, so that it
    // doesn't cover the inner half of the line.
    const VectorDrawing drawing{VectorDrawing::fractions, {{{star}, starInterior}, {{star}, starOutline}}};
    return {"ic24StarRatingFull", 24, 24, {brx::on(background), brx::brand()}, drawing};
}

BRXVectorImage ic24StarRatingEmpty() {
    // Same drawing and outline; only the colour of the interior changes, from the brand's to a
    // light one.
    return ic24StarRatingFull().withColors({brx::on(background), brx::on(background, light)});
}

BRXVectorImage icon24Star() {
    const VectorDrawing drawing{VectorDrawing::fractions, {{{star}, starOutline}}};
    return {"icon24Star", 24, 24, {brx::on(background)}, drawing};
}

BRXVectorImage alertDoodleRegular() {
    return makeAlertDoodleRegular();
}

BRXVectorImage alertDoodleCritical() {
    return makeAlertDoodleCritical();
}

// Both colours are the same ink here. The regular and critical doodles don't show it, as
// recolorAlertDoodle replaces both.
BRXVectorImage makeAlertDoodle() {
    const NSColor ink = brx::on(background, primary);
    return {"alertDoodle", 98, 84, {ink, ink}, VectorDrawing::blank()};
}

BRXVectorImage makeAlertDoodleRegular() {
    // The lambda is needed because recolorAlertDoodle takes a function without arguments;
    // brx::critical can be passed as it is.
    return recolorAlertDoodle([] { return brx::on(surface, disabled); });
}

BRXVectorImage makeAlertDoodleCritical() {
    return recolorAlertDoodle(brx::critical);
}

// themeColor is called once for each image made. It must not be empty, or the call throws
// std::bad_function_call.
BRXVectorImage recolorAlertDoodle(const std::function<NSColor()>& themeColor) {
    return makeAlertDoodle().withColors({brx::on(surface, light), themeColor()});
}

BRXVectorImage notificationGreenArrowsBackground() {
    return makeNotificationGreenArrowsBackground();
}

BRXVectorImage notificationGrayArrowsBackground() {
    // Replaces both colours, so no green is left from the base image.
    return makeNotificationGreenArrowsBackground().withColors({brx::on(surface, secondary), brx::on(surface, light)});
}

BRXVectorImage notificationLightGrayArrowsBackground() {
    return makeLightGrayNotificationBackground(makeNotificationGreenArrowsBackground);
}

BRXVectorImage notificationWarningBackground() {
    return makeNotificationWarningBackground();
}

BRXVectorImage notificationLightGrayWavesBackground() {
    return makeLightGrayNotificationBackground(makeNotificationWarningBackground);
}

BRXVectorImage makeNotificationGreenArrowsBackground() {
    return makeNotificationBackground("notificationGreenArrowsBackground", {brx::success(), brx::on(surface, light)});
}

BRXVectorImage makeNotificationWarningBackground() {
    return makeNotificationBackground("notificationWarningBackground", {brx::critical(), brx::on(background, light)});
}

// Both colours become the same light one whatever `from` chose, so the two light gray backgrounds
// differ only in the image they start from.
BRXVectorImage makeLightGrayNotificationBackground(const std::function<BRXVectorImage()>& from) {
    return from().withColors({brx::on(surface, light), brx::on(surface, light)});
}

} // namespace orvane::vectorImages

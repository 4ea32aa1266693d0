/*
 * Pairs each scan drawing with a name, a canvas size and the list of colours that its layers pick
 * from by position. The bases but one go through a shared helper, while the definitions base, the
 * overlay and the lens spell out their own lists.
 */
#include "Orvane/artwork/ScanImages.h"

#include "Orvane/artwork/ScanDrawings.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"

namespace orvane::vectorImages {
namespace {

using enum BRXThemeColorBase;
using enum BRXThemeColorOpacity;

constexpr int width = 264, height = 200;

} // namespace

BRXVectorImage makeScanBaseImage(std::string name, BRXVectorImage::DrawingHandler drawingHandler) {
    // Two entries let a drawing use position 0 or 1, though both look alike here.
    const NSColor ink = brx::on(background, primary);
    return {std::move(name), width, height, {ink, ink}, std::move(drawingHandler)};
}

BRXVectorImage advancedBase() {
    return makeScanBaseImage("advancedBase", drawings::advancedBase());
}

BRXVectorImage deepBase() {
    return makeScanBaseImage("deepBase", drawings::deepBase());
}

BRXVectorImage performanceBase() {
    return makeScanBaseImage("performanceBase", drawings::performanceBase());
}

BRXVectorImage driveBase() {
    return makeScanBaseImage("driveBase", drawings::driveBase());
}

BRXVectorImage targetedBase() {
    return makeScanBaseImage("targetedBase", drawings::targetedBase());
}

BRXVectorImage definitionsBase() {
    // With one colour, every layer of this drawing must use position 0, or the handler paints
    // nothing and returns false.
    return {"definitionsBase", width, height, {brx::on(background, primary)}, drawings::definitionsBase()};
}

BRXVectorImage laptopOverlay() {
    return {"laptopOverlay", width, height, {brx::on(background, secondary), brx::accent()}, drawings::laptopOverlay()};
}

BRXVectorImage imageLens() {
    return {"imageLens", 48, 48, {brx::on(background, secondary)}, drawings::imageLens()};
}

} // namespace orvane::vectorImages

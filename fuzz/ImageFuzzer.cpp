// Picture files: PNG and JPEG, which the animated images' frames and the host's pictures are, and SVG, read as
// pictures that follow the theme. The first byte says which the rest is.

#include "fuzz/Expect.h"
#include "fuzz/ScratchDirectory.h"
#include "platform/graphics/CGImage.h"
#include "platform/graphics/NSImage.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    using fuzzing::expect;
    if (size == 0)
        return 0;
    const bool isDrawing = data[0] & 1;
    const auto file = fuzzing::writeScratchFile(isDrawing ? "picture.svg" : "picture.png",
                                                {reinterpret_cast<const char*>(data) + 1, size - 1});
    if (isDrawing) {
        // Its colours are looked up as it is drawn, as the artwork's are.
        if (const auto image =
                NSImage::fromFile(file, {{"#FFFFFF", NSColor::windowBackground()}, {"#6470E6", NSColor::red()}}))
            expect(image->cgImage(16 / std::max({image->size().width, image->size().height, 16.0})).width() <= 16,
                   "a drawing is rendered at the size asked for");
        return 0;
    }
    const CGImage image = CGImage::fromFile(file);
    if (!image)
        return 0;
    expect(image.width() > 0 && image.height() > 0, "a picture has pixels");
    expect(image.width() <= CGImage::longestSide && image.height() <= CGImage::longestSide, "a picture is not huge");
    image.pixel(image.width() - 1, image.height() - 1);
    image.pixel(-1, image.height());
    expect(CGImage::fromFile(fuzzing::writeScratchFile("again.png", *image.pngData())) == image,
           "the pixels written out read back the same");
    return 0;
}

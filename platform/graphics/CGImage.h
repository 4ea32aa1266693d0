#pragma once

#include "platform/graphics/NSColor.h"

#include <filesystem>
#include <memory>

namespace orvane {

/// Pixels that never change, or none. A value that is cheap to copy and may pass between threads.
class CGImage {
public:
    struct Storage;

    /// In pixels. No file beyond it is decoded.
    static constexpr int longestSide = 8192;

    CGImage() = default;
    explicit CGImage(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {}
    /// Reads a PNG or JPEG file, which may come from outside. None when it is not a regular file, is malformed, or is
    /// too large in bytes or in pixels.
    static CGImage fromFile(const std::filesystem::path& file);

    explicit operator bool() const { return storage_ != nullptr; }
    int width() const;
    int height() const;
    /// Rows count from the top. Clear outside the image.
    NSColor::Components pixel(int column, int row) const;

    /// With a Gaussian blur of the given standard deviation in pixels.
    CGImage blurred(CGFloat deviation) const;
    /// How often a picture has been blurred, in all so far: for tests of what is done again.
    static std::size_t blurCount();
    /// In shades of grey.
    CGImage desaturated() const;
    /// The bytes of a PNG file. None without pixels.
    std::optional<std::string> pngData() const;
    [[nodiscard]] bool writePNG(const std::filesystem::path& file) const;

    /// Compares the pixels.
    bool operator==(const CGImage& other) const;
    const Storage* storage() const { return storage_.get(); }

private:
    std::shared_ptr<const Storage> storage_;
};

} // namespace orvane

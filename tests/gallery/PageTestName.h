#pragma once

#include "examples/gallery/shell/GalleryPage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane::gallery {

/// A page's name as a test's: "kit/theme" runs as kit_theme.
inline std::string testNameOf(const PageEntry& entry) {
    std::string name = entry.name;
    std::ranges::replace_if(
        name, [](unsigned char character) { return !std::isalnum(character); }, '_');
    return name;
}

inline std::string pageTestName(const testing::TestParamInfo<PageEntry>& info) {
    return testNameOf(info.param);
}

void PrintTo(const PageEntry& entry, std::ostream* out);

} // namespace orvane::gallery

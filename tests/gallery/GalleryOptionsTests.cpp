/*
 * Checks how GalleryOptions::parse turns a command line into options, and that it throws a
 * UsageError naming the problem when it can't.
 */
#include "examples/gallery/shell/GalleryOptions.h"

#include <gmock/gmock.h>

namespace orvane::gallery {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(GalleryOptions, ReadsEveryOption) {
    // Only an option that needs a value uses up the argument after it: --rtl stands between two
    // such pairs, and --list is followed directly by --describe. --window is accepted because
    // --screenshot is there too.
    const auto options = GalleryOptions::parse(
        Arguments{"--page", "platform/text", "--appearance", "dark", "--rtl", "--scale", "1.5", "--screenshot", "out",
                  "--list", "--describe", "--window", "--icons-only", "--samples", "hostile"});
    EXPECT_EQ(options.page, "platform/text");
    EXPECT_EQ(options.appearance, NSAppearance::dark);
    EXPECT_EQ(options.scale, 1.5);
    EXPECT_EQ(options.screenshotDirectory, "out");
    EXPECT_TRUE(options.isRightToLeft && options.listsPages && options.describesPages && !options.showsHelp);
    EXPECT_TRUE(options.showsWindow);
    EXPECT_EQ(options.sidebarLayout, LeftSidebarLayout::small);
    EXPECT_EQ(options.samples, SampleData::hostile);
}

TEST(GalleryOptions, SaysWhatIsWrong) {
    // --rtl isn't taken as the value of the --screenshot before it. A scale has to be a number to
    // its last character, which rules out 2x; nan and 0 are refused although they read as numbers.
    const std::pair<Arguments, std::string> cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"--page"}, "--page needs a value"},
        {{"--screenshot", "--rtl"}, "--screenshot needs a value"},
        {{"--page", "platform/none"}, "no page 'platform/none'"},
        {{"--appearance", "dim"}, "light or dark"},
        {{"--scale", "2x"}, "not '2x'"},
        {{"--scale", "nan"}, "not 'nan'"},
        {{"--scale", "0"}, "not '0'"},
        {{"--window"}, "--window goes with --screenshot"},
        {{"--samples", "nasty"}, "friendly or hostile"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_THAT([&given = arguments] { GalleryOptions::parse(given); },
                    testing::ThrowsMessage<GalleryOptions::UsageError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace orvane::gallery

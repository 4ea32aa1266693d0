#include "platform/core/PinnedEnvironment.h"
#include "platform/core/files/NSWorkspace.h"
#include "platform/core/files/URLComponents.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(URL, RejectsWhatIsNoAddress) {
    for (const std::string_view text :
         {"", "a b", "http://a/%", "http://a/%4", "http://a/%zz", "http://a/\n", "-x:y", ":"})
        EXPECT_EQ(URL::fromString(text), std::nullopt) << text;
}

TEST(URL, KeepsItsBytesWhenAQueryItemIsAdded) {
    URLComponents components(*URL::fromString("HTTPS://Example.com:443/a/../%7e?s=a%2Bb+c%2f&flag&&e=#x?y"));
    auto items = components.queryItems();
    EXPECT_EQ(items[0].value(), "a+b+c/");
    EXPECT_EQ(items[1].name(), "flag");
    EXPECT_EQ(items[1].value(), std::nullopt);

    items.insert(items.begin(), {"next", "a&b=c #"});
    components.setQueryItems(items);
    EXPECT_EQ(components.url()->absoluteString(),
              "HTTPS://Example.com:443/a/../%7e?next=a%26b%3Dc%20%23&s=a%2Bb+c%2f&flag&&e=#x?y");
}

TEST(URL, CarriesAnyFileName) {
    const URL url = URL::fileURLWithPath("/My Files/").appendingPathComponent("50%41 #?\xff.tar.gz");
    EXPECT_EQ(URL::fromString(url.absoluteString()), url);
    EXPECT_EQ(url.path(), "/My Files/50%41 #?\xff.tar.gz");
    EXPECT_THAT(url.pathComponents(), ElementsAre("/", "My Files", "50%41 #?\xff.tar.gz"));
    EXPECT_EQ(url.pathExtension(), "gz");
    EXPECT_EQ(URL::fileURLWithPath("/a/b/").path(), "/a/b");
    EXPECT_EQ(URL::fileURLWithPath("/").lastPathComponent(), "/");
}

TEST(URL, IsOpenedOnlyWithAScheme) {
    const PinnedEnvironment environment;
    const URL page = *URL::fromString("https://example.com/");
    EXPECT_FALSE(NSWorkspace::open(*URL::fromString("--manual")));
    EXPECT_TRUE(NSWorkspace::open(page));
    EXPECT_THAT(environment.openedURLs(), ElementsAre(page));
}

} // namespace
} // namespace orvane

#include "platform/core/PinnedEnvironment.h"
#include "platform/core/files/NSWorkspace.h"
#include "platform/core/files/URLComponents.h"
#include "platform/views/NSApplication.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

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

/// The desktop's opener, stood in for by a script on the path that notes what it is given and ends as it is told.
class DesktopOpener : public testing::Test {
protected:
    DesktopOpener() : formerPath_(std::getenv("PATH")) {
        NSApplication::shared(); // As in a program that shows windows, whose loop hears the opener end.
        setenv("PATH", directory_.path().c_str(), 1);
    }
    ~DesktopOpener() override { setenv("PATH", formerPath_.c_str(), 1); }

    void install(int exitCode) const {
        const auto script = directory_.write("xdg-open", "#!/bin/sh\nprintf '%s' \"$*\" > \"$0.given\"\nexit " +
                                                             std::to_string(exitCode) + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    /// Whether the opening failed after it had started, and what the opener was given.
    std::pair<bool, std::string> open(const URL& url) const {
        const auto given = directory_.path() / "xdg-open.given";
        std::filesystem::remove(given);
        bool failed = false;
        EXPECT_TRUE(NSWorkspace::open(url, [&] { failed = true; }));
        // The opener ends on its own time, and its end is heard as the desktop's events are taken: a failure soon
        // after it has noted what it was given.
        std::optional<std::chrono::steady_clock::time_point> noted;
        for (const auto start = std::chrono::steady_clock::now(); !failed;) {
            const auto now = std::chrono::steady_clock::now();
            if (!noted && std::filesystem::exists(given))
                noted = now;
            if (now - noted.value_or(now) > std::chrono::seconds(1) || now - start > std::chrono::seconds(10))
                break;
            NSApplication::shared().processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream file(given);
        return {failed, std::string(std::istreambuf_iterator<char>(file), {})};
    }

    const TemporaryDirectory directory_;
    const std::string formerPath_;
};

TEST_F(DesktopOpener, AnOpenerThatEndsInFailureIsHeardLater) {
    const URL page = *URL::fromString("https://example.com/a?b=1&c=%24HOME");
    install(3); // What it gives when no application is set for the URL.
    EXPECT_EQ(open(page), std::pair(true, page.absoluteString()));
    install(0);
    EXPECT_EQ(open(page), std::pair(false, page.absoluteString()));
}

TEST_F(DesktopOpener, WithoutAnOpenerNothingIsHandedOver) {
    bool failed = false;
    EXPECT_FALSE(NSWorkspace::open(*URL::fromString("https://example.com/"), [&] { failed = true; }));
    NSApplication::shared().processEvents();
    EXPECT_FALSE(failed);
}

} // namespace
} // namespace orvane

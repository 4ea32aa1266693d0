/*
 * Checks how assets find their frames, load them, share them and recover from failures. Most tests
 * write a real directory of numbered images, open it as an asset and look at its frames, its URLs
 * or the pixel a view shows; others use a procedure, so that the test itself answers each request.
 * Loads from files finish in `settle()` or as the clock advances, so checks made before that see a
 * load still under way.
 */
#include "AnimatedImageTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace orvane {
namespace {

using AnimatedAsset = AnimatedImageTest;

TEST_F(AnimatedAsset, ThePatternSearchesWholePathsAndShorterNamesComeFirst) {
    // The last name has the most bytes and code points, but no more characters than "f2.png".
    const std::vector<std::string> files = {"f10.png", "f2.png", "f1.png", ".f3.png", "e\u0301\u03021.png"};
    // The slash in the first pattern can only match within a whole path, and it shuts out
    // ".f3.png", where a dot follows the slash. "^f" finds nothing, as a path starts with a slash.
    // "Café" matches the directory's name and so takes in every file, even the metadata: three
    // names of 6 characters, two of 7, then "_anim.json" with 10.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"(/f\d+\.png)", {"f1.png", "f2.png", "f10.png"}},
        {"^f", {}},
        {"Café", {"f1.png", "f2.png", files.back(), ".f3.png", "f10.png", "_anim.json"}},
    };
    for (const auto& [pattern, expected] : cases) {
        const auto asset = AIAsset::fromURL(writeAsset("Café 100%", pattern, files));
        ASSERT_TRUE(asset) << pattern;
        std::vector<std::string> names;
        for (std::int64_t index = 0; const auto url = asset->url(index); ++index)
            names.push_back(url->lastPathComponent());
        EXPECT_EQ(names, expected);
        EXPECT_FALSE(asset->url(-1));
    }
    EXPECT_FALSE(numberedAsset(1)->url(0));
}

TEST_F(AnimatedAsset, ADirectoryThatCannotBeReadGivesNoAssetAndAtMostOneQuotedLine) {
    const auto withMetadata = [&](const std::string& name, const std::string& text) {
        return directory.write(name + "/_anim.json", text).parent_path();
    };
    const std::string numbers = R"({"width":1,"height":1,"framerate":1,)";
    const auto piped = directory.write("piped/f1.png", "").parent_path();
    // Opening a pipe for reading normally waits for a writer, and none ever comes, so the asset
    // has to turn it down without waiting.
    ASSERT_EQ(mkfifo((piped / "_anim.json").c_str(), 0600), 0);

    // `MatchesRegex` must match the whole output, so an empty pattern means silence. The "huge"
    // metadata is valid JSON followed by 2 MiB of spaces, which leaves its size as the only fault.
    // The "bracket" pattern holds a line break and an escape character, which must come out
    // escaped to keep the message on one line. The last pattern can split the 80 letters of its
    // directory's name in exponentially many ways before failing, so the search has to be cut
    // short.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {directory.path() / "missing", ""},
        {directory.write("file", "{}"), ""},
        {directory.path(), "\"Cannot read [^\n]*\"\n"},
        {piped, "\"[^\n]*not a regular file\"\n"},
        {withMetadata("huge", numbers + R"("pattern":"x"})" + std::string(2 << 20, ' ')), "\"[^\n]*larger[^\n]*\"\n"},
        {withMetadata("cut", numbers), "\"Not valid JSON[^\n]*\"\n"},
        {withMetadata("lacking", numbers + R"("Pattern":"x"})"), R"("[^"]*\\"pattern\\"")"
                                                                 "\n"},
        {withMetadata("text", R"({"width":"1","height":1,"framerate":1,"pattern":"x"})"), ".*width.*"},
        {withMetadata("bracket", numbers + R"("pattern":"\\d\n\u001b["})"), R"("Invalid regex \\\\d\\n\\u\{1B\}\[")"
                                                                            "\n"},
        {withMetadata(std::string(80, 'a'), numbers + R"("pattern":"(a+)+!"})"), "\"Invalid regex [^\n]*\"\n"},
    };
    for (const auto& [path, output] : cases) {
        testing::internal::CaptureStdout();
        const auto asset = AIAsset::fromURL(URL::fileURLWithPath(path.native()));
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::MatchesRegex(output)) << path;
        EXPECT_FALSE(asset) << path;
    }
    const JSON tooWide = AIFileAssetInfo{1e300, 1, 1, "x"}.encode();
    EXPECT_TRUE(AIFileAssetInfo::decode(tooWide));
    EXPECT_FALSE(AIAnimationInfo::decode(tooWide));
}

TEST_F(AnimatedAsset, AFrameThatIsNoSafeImageFailsAloneAndIsTriedAgain) {
    const auto renderer = AIRenderer::shared();
    const URL url = writeAsset("mixed", "png$", {"0.png"});
    const std::filesystem::path path = url.path();
    directory.write("mixed/1.png", "\x89PNG\r\n\x1a\n and no more");
    // Writing a file inside it makes "2.png" a directory, which still counts among the 5 frames
    // because its name matches.
    directory.write("mixed/2.png/inside", "");
    ASSERT_EQ(mkfifo((path / "3.png").c_str(), 0600), 0);
    ASSERT_TRUE(
        CGImage(CGContext::render({CGImage::longestSide + 1, 1}, 1, [](CGContext&) {})).writePNG(path / "4.png"));

    const auto asset = AIAsset::fromURL(url);
    ASSERT_EQ(asset->frameCount(), 5);
    for (const auto& frame : asset->frames()) {
        frame->load();
        settle();
        const bool isGood = frame == asset->frames().front();
        EXPECT_EQ(static_cast<bool>(frame->texture()), isGood);
        EXPECT_EQ(frame->frame()->error().has_value(), !isGood);
    }

    const auto view = showAsset(asset);
    view->animate(AIConstantAnimation(), AIRepeatMode::once);
    // Frames 1 to 3 can't be loaded, so the last good picture stays up instead of a blank view.
    EXPECT_EQ(play(*view, 3), (Frames{0, 0, 0}));
    ASSERT_TRUE(numbered(1).writePNG(path / "1.png"));
    advance(2 * tick);
    EXPECT_EQ(shownFrame(*view), 1);
    EXPECT_FALSE(asset->frames()[1]->frame()->error());
}

TEST_F(AnimatedAsset, AFrameThatIsALinkOutOfTheDirectoryIsNoFrame) {
    const URL url = writeAsset("linked", "png$", {"1.png"});
    const std::filesystem::path path = url.path();
    ASSERT_TRUE(numbered(2).writePNG(directory.path() / "secret.png"));
    std::filesystem::create_symlink(directory.path() / "secret.png", path / "2.png");
    std::filesystem::create_symlink("../secret.png", path / "3.png");
    std::filesystem::create_symlink("1.png", path / "4.png");
    std::filesystem::create_symlink(path / "missing.png", path / "5.png");
    // This name starts with the asset directory's own, so comparing paths as plain text, without
    // regard for where a component ends, would take the target for one inside.
    std::filesystem::create_directory(directory.path() / "linked-more");
    std::filesystem::create_symlink(directory.path() / "linked-more", path / "6.png");
    const auto asset = AIAsset::fromURL(url);
    ASSERT_TRUE(asset);
    std::vector<std::string> names;
    for (std::int64_t index = 0; const auto frame = asset->url(index); ++index)
        names.push_back(frame->lastPathComponent());
    EXPECT_EQ(names, (std::vector<std::string>{"1.png", "4.png"}));
}

TEST_F(AnimatedAsset, AFrameThatFailedIsDecodedAgainOnlyOnceItsFileHasChanged) {
    const auto renderer = AIRenderer::shared();
    const URL url = writeAsset("failing", "png$", {"0.png"});
    const std::filesystem::path path = url.path();
    directory.write("failing/1.png", "\x89PNG\r\n\x1a\n and no more");
    const auto asset = AIAsset::fromURL(url);
    ASSERT_EQ(asset->frameCount(), 2);
    const auto& failing = asset->frames()[1];
    failing->load();
    settle();
    ASSERT_TRUE(failing->frame()->error());

    // Pass after pass, the failure is remembered: the load ends within the call, with no decoding on the way.
    const auto view = showAsset(asset);
    view->animate(AIConstantAnimation(), AIRepeatMode::indefinetly);
    for (int pass = 0; pass < 3; ++pass) {
        failing->load();
        EXPECT_FALSE(failing->frame()->isLoading());
        EXPECT_TRUE(failing->frame()->error());
        // Two ticks play both frames, which is one full pass.
        play(*view, 2);
    }
    // Stopped before the file changes, so that the view's playing doesn't load the frame ahead of
    // the call below.
    view->stop();

    ASSERT_TRUE(numbered(1).writePNG(path / "1.png"));
    failing->load();
    EXPECT_TRUE(failing->frame()->isLoading());
    settle();
    EXPECT_TRUE(failing->texture());
}

TEST_F(AnimatedAsset, AssetsOfOneDirectoryShareTexturesForAsLongAsOneHoldsThem) {
    const URL url = writeAsset("shared", "png$", {"1.png", "2.png", "3.png"});
    auto other = AIAsset::fromURL(url);
    auto asset = AIAsset::fromURL(url);
    const auto view = showAsset(asset);
    view->prepare(AIConstantAnimation());
    other->frames()[1]->load();
    settle();
    // Weak, so that the test itself keeps no texture alive.
    std::vector<Weak<MTLTexture>> textures;
    for (const auto& frame : asset->frames())
        textures.emplace_back(frame->texture());
    EXPECT_EQ(other->frames()[1]->texture(), textures[1].get());

    ASSERT_TRUE(textures[2]);
    view->releaseFrames();
    // The view still shows the first frame and `other` holds the second, but nothing holds the
    // third any longer.
    EXPECT_TRUE(textures[0] && textures[1] && !textures[2]);

    std::filesystem::remove(url.path() + "/3.png");
    // While an asset of the directory lives, a new one shares its list of frames, so the deleted
    // file still counts. Once all are gone the directory is read afresh and gives 2.
    EXPECT_EQ(AIAsset::fromURL(url)->frameCount(), 3);
    asset = other = nullptr;
    view->setAsset(nullptr);
    EXPECT_FALSE(textures[0] || textures[1]);
    EXPECT_EQ(AIAsset::fromURL(url)->frameCount(), 2);
}

TEST_F(AnimatedAsset, AViewThatJoinsALoadIsRedrawnAndToldWhenItArrives) {
    std::vector<double> times;
    std::vector<std::function<void(CGImage)>> pending;
    const auto asset = make<AIAsset>(
        [&](std::int64_t, double time, auto completion) {
            times.push_back(time);
            pending.push_back(completion);
        },
        AIProcedureAssetSource::Format{4, 4, 4, 30});
    asset->frames()[3]->load();
    const auto view = showAsset(nullptr);
    int completions = 0;
    view->setAsset(asset, AIFrameIndex::last, [&] { ++completions; });
    EXPECT_EQ(shownFrame(*view), -1);
    EXPECT_EQ(completions, 0);
    // A single entry shows that the view joined the running load and sent no request of its own.
    // The expected time is worked out in float, since the comparison is exact.
    EXPECT_EQ(times, std::vector<double>{3 * (1 / 30.0f)});

    pending.at(0)(numbered(3));
    EXPECT_EQ(shownFrame(*view), 3);
    EXPECT_EQ(completions, 1);

    view->setAsset(numberedAsset(0), AIFrameIndex::last, [&] { ++completions; });
    // With no frames there is nothing to wait for, yet the callback comes later and not from
    // within `setAsset`.
    EXPECT_EQ(completions, 1);
    settle();
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimatedAsset, AViewThatJoinsALoadWhichComesToNothingLoadsTheFrameItself) {
    int requests = 0;
    // The first request yields an empty image and later ones number 7, which can't be mistaken for
    // the frame's index, 0.
    const auto asset = make<AIAsset>(
        [&](std::int64_t, double, auto completion) { completion(++requests > 1 ? numbered(7) : CGImage()); },
        AIProcedureAssetSource::Format{4, 4, 1, 30});
    asset->frames()[0]->load();
    EXPECT_EQ(shownFrame(*showAsset(asset)), 7);
}

} // namespace
} // namespace orvane

#include "AnimatedImage/AIAnimationView.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/UITest.h"

#include <thread>

namespace orvane {
namespace {

using AnimationThreads = UITest;

TEST_F(AnimationThreads, ReleasingEverythingWithLoadsInFlightLeavesNothingBehind) {
    const auto threadCount = [] {
        const std::filesystem::directory_iterator tasks("/proc/self/task");
        return std::distance(begin(tasks), end(tasks));
    };
    const CGImage large = CGContext::render({256, 256}, 1, [](CGContext& context) { context.fill({0, 0, 99, 99}); });
    const TemporaryDirectory directory;
    directory.write("_anim.json", R"({"width": 4, "height": 4, "framerate": 60, "pattern": "png$"})");
    for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"})
        ASSERT_TRUE(large.writePNG(directory.path() / name));
    const URL url = URL::fileURLWithPath(directory.path().native());
    int endCount = 0;
    const auto drawing = DispatchQueue::makeSerial("drawing");
    const auto drawElsewhere = [&](std::int64_t, double, auto completion) {
        drawing->async([completion, large] { completion(large); });
    };
    show(make<NSView>(), {120, 120});
    drawing->async([] {}); // A sanitizer starts a thread of its own along with the first of ours.
    settle();
    const auto threadsBefore = threadCount();

    for (int round = 0; round < 12; ++round) {
        for (const auto& asset :
             {AIAsset::fromURL(url), make<AIAsset>(drawElsewhere, AIProcedureAssetSource::Format{4, 4, 20, 60}),
              make<AIAsset>(std::vector(20, make<NSImage>(large, CGSize{4, 4})), 60)}) {
            const auto view = make<AIAnimationView>();
            window().contentView()->addSubview(view);
            view->setAsset(asset);
            view->animate(AIConstantAnimation(), AIRepeatMode::indefinetly, [&](bool) { ++endCount; });
            for (int turn = 0; turn < round * round; ++turn)
                RunLoop::main().turn(); // Unlike settling, this does not wait for the background.
            view->removeFromSuperview();
        }
        if (round % 4 == 0)
            settle();
    }
    settle();

    // The fixture finds any texture, device or renderer that is left. A thread that is done takes a moment to go.
    EXPECT_EQ(endCount, 36);
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (threadCount() > threadsBefore && std::chrono::steady_clock::now() < patience)
        std::this_thread::yield();
    EXPECT_LE(threadCount(), threadsBefore);
}

} // namespace
} // namespace orvane

/*
 * Checks the scan screens that share one scanning interface, in the Kq, KqF and Quorl layouts,
 * along with the shortening of the scanned path. The tests drive a screen through that interface
 * and read the result from its labels, rings, bars and frames. The layouts treat the same call
 * differently: the KqF percent is truncated and may leave 0 to 100, Quorl's is rounded, clamped
 * and reached by a glide, and item counts replace the percent on Kq and KqF but not on Quorl. For
 * that reason the expected values can't be carried over from one layout to another.
 */
#include "Orvane/scanning/screens/ActivityText.h"
#include "Orvane/scanning/screens/ScreenViewForScanning.h"
#include "Orvane/scanning/screens/ScreenViewForScanningViewLayoutKq.h"
#include "Orvane/scanning/screens/ScreenViewForScanningViewLayoutKqF.h"
#include "Orvane/scanning/screens/ScreenViewForScanningViewLayoutQuorl.h"
#include "UIToolKit/ViewTree.h"
#include "platform/views/NSViewClassRegistry.h"
#include "tests/support/host/HostTest.h"

#include <cmath>
#include <limits>

namespace orvane {
namespace {

using ScanScreens = HostTest;

// Goes through the class registry by name, as a host would, and casts the result to Screen. A
// successful check therefore covers both the registration and the class behind the name.
template <class Screen>
Ref<Screen> makeByName(std::string_view name) {
    const Ref<NSView> view = NSViewClassRegistry::makeView(name, {0, 0, 1100, 720});
    return view.as<Screen>();
}

TEST_F(ScanScreens, TheHostMakesTheKqFAndQuorlScreensByTheirClassNames) {
    EXPECT_TRUE(makeByName<ScreenViewForScanningViewLayoutKqF>("ScreenViewForScanningViewLayoutKqF"));
    EXPECT_TRUE(makeByName<ScreenViewForScanningViewLayoutQuorl>("ScreenViewForScanningViewLayoutQuorl"));
    EXPECT_FALSE(NSViewClassRegistry::makeView("ScreenViewForScanningViewLayoutKq"))
        << "that one comes from the factory";
}

// For an absolute path the first component is the root slash itself, so /Applications has two
// components and is shortened, while report.pdf has one and gives no value. A trailing slash adds
// no component, and a percent sign passes through unchanged.
TEST_F(ScanScreens, APathIsShortenedToItsFirstAndLastComponents) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"/Users/robin/Documents/report.pdf", "/.../.../report.pdf"},
        {"/Applications", "/.../.../Applications"},
        {"Projects/2024/report.pdf", "Projects/.../.../report.pdf"},
        {"/Users/robin/My Files/100% done.txt", "/.../.../100% done.txt"},
        {"/Users/robin/folder/", "/.../.../folder"},
        {"//server/share/file.txt", "/.../.../file.txt"},
        {"/", std::nullopt},
        {"", std::nullopt},
        {"report.pdf", std::nullopt},
    };
    for (const auto& [path, shortened] : cases)
        EXPECT_EQ(abbreviatedActivityPath(path), shortened) << path;
}

// Bytes that aren't valid UTF-8 become U+FFFD one by one, and control characters become visible
// symbols, such as U+240A for a line feed. A lone right-to-left override is replaced too, since it
// would make the end of a file name read backwards. A balanced embedding stays, but the whole text
// is then wrapped in an isolate.
TEST_F(ScanScreens, AScannedPathThatIsNotCleanTextStaysOnOneLineOfTheLabelAndReordersNothing) {
    const auto screen = ScreenViewForScanning::createSmartScanProgressView();
    const auto block = screen.view.as<ScanProgressViewLayoutKq>();
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/bad\xff\xfe.bin", "bad\uFFFD\uFFFD.bin"},
        {"/tmp/two\nlines\r.txt", "two\u240Alines\u240D.txt"},
        {"/tmp/bell\a\x7f\u0085\u2028.txt", "bell\u2407\u2421\uFFFD\u2424.txt"},
        {"/tmp/invoice\u202Efdp.exe", "invoice\uFFFDfdp.exe"},
        {"/tmp/\u202Bx\u202C", "\u202Bx\u202C"},
        {"/tmp/caf\u00e9 \U0001F600.txt", "caf\u00e9 \U0001F600.txt"},
    };
    for (const auto& [path, shown] : cases) {
        screen.scanning->setCurrentActivityWithPath(path);
        // Only the case with an embedding expects the isolate, U+2068 before the whole shortened
        // path and U+2069 after it, so that the embedded direction can't affect the text around
        // it.
        const bool isIsolated = shown.starts_with("\u202B");
        EXPECT_EQ(block->activityLabel()->stringValue(),
                  (isIsolated ? "\u2068/.../.../" : "/.../.../") + shown + (isIsolated ? "\u2069" : ""))
            << "not laid out yet";
    }
    // The label now gets a real width. A path that fits it is shown in full, with its double
    // slash, instead of in the shortened form expected above.
    place(screen.view, {800, 600});
    addExactConstraints(*screen.view, 700, 400);
    settle();
    screen.scanning->setCurrentActivityWithPath("//tmp/\nreport.pdf");
    EXPECT_EQ(block->activityLabel()->stringValue(), "//tmp/\u240Areport.pdf") << "it fits";
    settle();
    // The height for the path with a line feed is compared with that of a plain path. A kept line
    // break would make the first one taller.
    const CGFloat oneLine = block->activityLabel()->frame().height();
    screen.scanning->setCurrentActivityWithPath("/tmp/report.pdf");
    settle();
    EXPECT_EQ(block->activityLabel()->frame().height(), oneLine) << "the line break was not kept";
}

// The screen is only 480 high, so the texts and the button compete for space. The y axis points
// down here: the button starts at least 24 below the detail text, and the view's height less the
// button's lower edge gives the distance from the bottom.
TEST_F(ScanScreens, TheKqScreensCancelButtonStaysUnderTheTextsOfAShortScreen) {
    const auto [view, screen] = ScreenViewForScanning::create();
    const auto kq = view.as<ScreenViewForScanningViewLayoutKq>();
    screen->setupWithTitle("Smart scan");
    screen->setCurrentActivityWithPath("/Applications/Mail.app/Contents/MacOS/Mail");
    screen->setCurrentActivityDetail("299 files checked", std::nullopt);
    place(view, {800, 480});
    const CGRect texts = placeIn(*kq->progressView()->activityDetail(), *view);
    const CGRect button = placeIn(*kq->cancelButton(), *view);
    EXPECT_GE(button.minY(), texts.maxY() + 24);
    EXPECT_EQ(view->frame().height() - button.maxY(), 40) << "where the screen has room for it";
}

// A count and a percent share one label. setItemCount() hides the percent sign and setProgress()
// brings it back, so the two can alternate in any order.
TEST_F(ScanScreens, TheKqScreenShowsACountOrAPercentOnItsSpinningRing) {
    const auto [view, screen] = ScreenViewForScanning::create();
    const auto kq = view.as<ScreenViewForScanningViewLayoutKq>();
    ORVProgressView& ring = *kq->progressView()->progressView();
    EXPECT_TRUE(ring.isSpinning());
    EXPECT_EQ(ring.valueLabel()->stringValue(), "0");
    EXPECT_FALSE(ring.percentLabel()->isHidden());

    screen->setItemCount(1234);
    EXPECT_EQ(ring.valueLabel()->stringValue(), "1,234") << "grouped as counts are everywhere";
    EXPECT_TRUE(ring.percentLabel()->isHidden());
    screen->setProgress(0.5, 10);
    EXPECT_EQ(ring.valueLabel()->stringValue(), "50") << "at once, whatever the duration";
    EXPECT_FALSE(ring.percentLabel()->isHidden());
    screen->setItemCount(5'000'000'000);
    EXPECT_EQ(ring.valueLabel()->stringValue(), "5,000,000,000") << "beyond 32 bits";
    // The largest unsigned 64-bit value doesn't fit a signed one, so the label stops at 2^63 - 1
    // instead of wrapping to a negative number.
    screen->setItemCount(std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(ring.valueLabel()->stringValue(), "9,223,372,036,854,775,807") << "saturated";
    screen->setProgress(std::nan(""), 0);
    EXPECT_EQ(ring.valueLabel()->stringValue(), "0");

    screen->setAnimating(false);
    EXPECT_FALSE(ring.isSpinning());

    // Without a title the header shows an empty one; the subtitle is set all the same.
    screen->setup(std::nullopt, "Checking 3 locations");
    EXPECT_EQ(kq->screenHeaderView()->subtitle()->stringValue(), "Checking 3 locations");
    EXPECT_EQ(kq->screenHeaderView()->title()->stringValue(), "");
    screen->setupWithTitle("Smart scan");
    EXPECT_EQ(kq->screenHeaderView()->title()->stringValue(), "Smart scan");

    int clicks = 0;
    // This overload replaces the action alone, while the one below also takes a title. The second
    // click ends at 1 + 10 = 11, which shows that the new action replaced the first instead of
    // joining it.
    screen->setCTA([&](BRXStatefulView&) { ++clicks; });
    EXPECT_EQ(kq->cancelButton()->title(), "CANCEL") << "the title stays";
    show(view, {1100, 720});
    click(*kq->cancelButton());
    EXPECT_EQ(clicks, 1);
    screen->setCTA("Stop", [&](BRXStatefulView&) { clicks += 10; });
    click(*kq->cancelButton());
    EXPECT_EQ(kq->cancelButton()->title(), "Stop");
    EXPECT_EQ(clicks, 11);
}

// Here 0.999 gives 99.9 and shows 99%, so 100% appears only once progress really reaches 1. The
// value isn't clamped to the percent range: 1.5 shows 150% and -0.5 shows -50%. Only the integer's
// own limit applies, so 1e300 stops at 2147483647, and NaN shows 0.
TEST_F(ScanScreens, TheKqFScreenTruncatesItsPercentAndTakesOneIllustrationSizeAtATime) {
    const auto screen = makeByName<ScreenViewForScanningViewLayoutKqF>("ScreenViewForScanningViewLayoutKqF");
    EXPECT_EQ(screen->centralProgress()->stringValue(), "0%");
    const std::pair<CGFloat, std::string> cases[] = {
        {0.999, "99%"}, {1.0, "100%"}, {1.5, "150%"}, {std::nan(""), "0%"}, {1e300, "2147483647%"}, {-0.5, "-50%"},
    };
    for (const auto& [progress, shown] : cases) {
        screen->setProgress(progress, 0);
        EXPECT_EQ(screen->centralProgress()->stringValue(), shown) << progress;
    }
    screen->setItemCount(250);
    EXPECT_EQ(screen->centralProgress()->stringValue(), "250");
    EXPECT_EQ(screen->progressBar()->progress(), 1) << "a count fills the bar";

    show(screen, {1100, 720});
    const auto picture = make<NSImage>(CGSize{10, 10}, [](CGContext&, const CGRect&) {});
    // The frame comes from the chosen size and not from the 10 by 10 picture. If the large size
    // stayed in force beside the small one, the view would be asked for two sizes at once, which
    // the empty list of warnings also guards against.
    screen->setIllustration(picture, IllustrationSize::large);
    screen->setIllustration(picture, IllustrationSize::small);
    settle();
    EXPECT_EQ(screen->centralIllustration()->frame().size, (CGSize{264, 144})) << "the second size replaces the first";
    EXPECT_TRUE(takeWarnings().empty());

    screen->setCentralTitle("Checking your files");
    screen->setCentralProgressHidden(true);
    EXPECT_TRUE(screen->centralProgress()->isHidden());
    EXPECT_FALSE(screen->centralTitle()->isHidden());
    // This layout ignores the subtitle, so the header's stays empty.
    screen->setup(std::nullopt, "Not shown");
    EXPECT_EQ(screen->screenView()->screenHeaderView()->subtitle()->stringValue(), "");
}

TEST_F(ScanScreens, TheQuorlBlockGlidesToItsProgressAndRoundsThePercent) {
    const auto screen = makeByName<ScreenViewForScanningViewLayoutQuorl>("ScreenViewForScanningViewLayoutQuorl");
    ScanProgressViewLayoutQuorl& block = *screen->progressView();
    EXPECT_EQ(block.progressValueLabel()->stringValue(), "0%");
    const std::pair<CGFloat, std::string> cases[] = {
        {0.994, "99%"}, {0.995, "100%"}, {1.3, "100%"}, {-0.2, "0%"}, {std::nan(""), "0%"},
    };
    for (const auto& [progress, shown] : cases) {
        screen->setProgress(progress, 0);
        // The label follows an animated value, so the text is read only after settle(), even with
        // a duration of 0.
        settle();
        EXPECT_EQ(block.progressValueLabel()->stringValue(), shown) << progress;
    }
    // Set once more because the last case was NaN. The animated value keeps 1.3; only the text is
    // limited to 100%.
    screen->setProgress(1.3, 0);
    settle();
    EXPECT_EQ(block.animatedProgressValue(), 1.3);

    show(screen, {1100, 720});
    screen->setProgress(0, 0);
    settle();
    std::vector<std::string> seen;
    screen->setProgress(0.8);
    // Twelve frames of 1/30 s cover 0.4 s, enough for the glide to arrive. A text is stored only
    // when it differs from the previous one, so the size of the list counts changes and not
    // frames.
    for (int frame = 0; frame < 12; ++frame) {
        advance(1.0 / 30);
        if (seen.empty() || seen.back() != block.progressValueLabel()->stringValue())
            seen.push_back(block.progressValueLabel()->stringValue());
    }
    EXPECT_GT(seen.size(), 3u) << "it counts through the percentages between";
    EXPECT_EQ(seen.back(), "80%");

    // Several kinds share a look: 1, 4 and 8 are deep, 5 and 7 are targeted. The numbers are
    // spelled out, so renumbering the kinds would make this table fail.
    const std::pair<ScanAnimationKind, LensKind> looks[] = {
        {ScanAnimationKind(0), LensKind::definitions}, {ScanAnimationKind(1), LensKind::deep},
        {ScanAnimationKind(4), LensKind::deep},        {ScanAnimationKind(8), LensKind::deep},
        {ScanAnimationKind(5), LensKind::targeted},    {ScanAnimationKind(7), LensKind::targeted},
        {ScanAnimationKind(6), LensKind::drive},       {ScanAnimationKind(3), LensKind::performance},
    };
    for (const auto& [kind, look] : looks)
        EXPECT_EQ(ScanProgressViewLayoutQuorl::lensKind(kind), look) << int(kind);

    screen->setProgressAnimation(ScanAnimationKind::deepScan);
    screen->setAnimating(true);
    EXPECT_TRUE(block.progressAnimation()->isRunning());
    // This layout ignores counts, so the 80% from the glide stays.
    screen->setItemCount(99);
    EXPECT_EQ(block.progressValueLabel()->stringValue(), "80%");
    // The header stores the subtitle's text, but the label isn't part of the view tree, so nothing
    // of it shows.
    screen->setupWithSubtitle("invisible");
    RVOScreenHeaderView& header = *screen->screenView()->screenHeaderView();
    EXPECT_EQ(header.subtitle()->stringValue(), "invisible");
    EXPECT_FALSE(isSubviewOf(*header.subtitle(), *screen)) << "this header has no subtitle line";
    screen->setupWithTitle("Deep scan");
    EXPECT_EQ(screen->screenView()->screenHeaderView()->title()->stringValue(), "Deep scan");
    screen->scanFinished();
    EXPECT_EQ(block.progressTitleLabel()->stringValue(), "");
    screen->setAnimating(false);
    EXPECT_FALSE(block.progressAnimation()->isRunning());
}

TEST_F(ScanScreens, ComingAndGoingMovesTheFocusToTheProgress) {
    // Holds addresses that are only compared. It is declared before the subscription, whose
    // callback writes to it, and so is destroyed after it.
    std::vector<const NSAccessibility*> focused;
    const auto subscription = NSAccessibility::observeAccessibilityNotifications(
        [&](NSAccessibility& element, NSAccessibilityNotification notification, const std::string&) {
            if (notification == NSAccessibilityNotification::focusedUIElementChanged)
                focused.push_back(&element);
        });
    const auto quorl = makeByName<ScreenViewForScanningViewLayoutQuorl>("ScreenViewForScanningViewLayoutQuorl");
    show(quorl);
    closeWindow();
    const auto kq = ScreenViewForScanning::create().view.as<ScreenViewForScanningViewLayoutKq>();
    show(kq);
    const NSAccessibility* bar = quorl->progressView()->progressBar().get();
    const NSAccessibility* block = kq->progressView().get();
    // The first screen is shown and closed, which gives two notifications for its bar. The second
    // is still on show when they are counted, so its block has one.
    EXPECT_EQ(std::ranges::count(focused, bar), 2) << "in and out of a window";
    EXPECT_EQ(std::ranges::count(focused, block), 1);
}

} // namespace
} // namespace orvane

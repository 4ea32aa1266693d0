/*
 * Builds pages of animation tiles on a common base class. Each page's viewDidLoad hands lists of
 * samples to addSamples, which makes a player for each sample, lays out its tile, adds the two
 * buttons of the section and starts it all. The button actions keep copies of the players, but a
 * copy refers to the same view and status line, so a click acts on what is on the screen. The
 * status line is written when a run starts and again by the callback that the animation gets.
 */
#include "AnimatedImage/AIAnimatedImage.h"
#include "AnimatedImage/AIAnimationView.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/samples/animation/SampleAnimations.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"

namespace orvane::gallery {
namespace {

/// Rows of animations that start when the page opens. Each says how it stands, and each row can be played again.
class PlaybackPage : public CataloguePage {
protected:
    // The pages fill this by position, so the order of the first four fields matters. An entry
    // such as {"Directory", asset} leaves the rest at their defaults: it repeats indefinitely,
    // plays every frame and gets no frame of its own.
    struct Sample {
        std::string caption;
        Ref<AIAsset> asset;
        AIRepeatMode mode = AIRepeatMode::indefinetly;
        /// Without one, every frame plays in turn.
        std::optional<AIAbsoluteAnimation> run;
        // When set, the view is held to this size and gets a border; otherwise the tile puts no
        // size on it.
        std::optional<CGSize> frameSize;
    };

    using CataloguePage::CataloguePage;

    void addSamples(std::string title, const std::vector<Sample>& samples) {
        std::vector<Player> players;
        NSViews tiles;
        // makeTile uses the reference from emplace_back only during the call, so it doesn't matter
        // that the vector may move its players when it grows.
        for (const Sample& sample : samples)
            tiles.push_back(makeTile(players.emplace_back(Player{sample})));

        // The players are copied into both actions, as the actions outlive this call, so the
        // vector must be complete by now. The parameter pack takes whatever the button passes and
        // also allows the call without arguments below.
        const auto playAll = [players](auto&&...) {
            for (const Player& player : players)
                player.play();
        };
        const auto stopAll = [players](auto&&...) {
            for (const Player& player : players)
                player.view->stop();
        };
        const auto buttons = row({makeButton("Play again", playAll), makeButton("Stop", stopAll)}, 8);
        addSection(std::move(title), column({row(tiles, 48, NSLayoutAttribute::bottom), buttons}, 24));
        // Playing starts only now because makeTile has given each view its asset by then.
        playAll();
    }

private:
    // Player{sample} sets the first field alone, and the initialisers below make a new view and an
    // empty status line for each player.
    struct Player {
        Sample sample;
        Ref<AIAnimationView> view = make<AIAnimationView>();
        Ref<NSTextField> status = note({});

        void play() const {
            // The callback holds the status line itself and not this, because it may run after the
            // player that started the animation is gone.
            const auto showEnd = [status = status](bool finished) {
                status->setStringValue(finished ? "Finished" : "Stopped");
            };
            // Goes back to the start, so that "Play again" doesn't begin with the frame on which
            // the last run ended or was stopped.
            view->setAnimationFrame(AIFrameIndex::first);
            if (sample.run)
                view->animate(*sample.run, sample.mode, showEnd);
            else
                view->animate(AIConstantAnimation(), sample.mode, showEnd);
            // Written after animate, so that if the run being replaced reports "Stopped" during
            // that call, the text doesn't stay there. Without support for the graphics the line
            // says so instead.
            status->setStringValue(AIAnimatedImage::isSupported() ? "Playing" : "No graphics driver");
        }
    };

    static Ref<NSView> makeTile(const Player& player) {
        player.view->setAsset(player.sample.asset);
        // The border makes the edges of the frame visible, which the picture needn't fill: a frame
        // of 200 by 96 and one of 80 by 128 hold the same asset.
        if (const auto size = player.sample.frameSize) {
            addSizeConstraints(*player.view, size->width, size->height);
            player.view->layer()->setCornerRadius(8);
            player.view->layer()->setBorderWidth(1);
            player.view->layer()->setBorderColor(NSColor::separator());
        }
        const auto tile = column({player.view, NSTextField::makeLabel(player.sample.caption), player.status}, 4);
        tile->setAlignment(NSLayoutAttribute::centerX);
        // The gap under the picture is 12 instead of the column's 4, which keeps the caption and
        // the status together as a pair. It can be set only once the view is in the column.
        tile->setCustomSpacing(12, *player.view);
        return tile;
    }

    static Ref<NSView> makeButton(std::string title, BRXTextButton::ActionBlock action) {
        return make<BRXTextButton>(BRXTextButton::Settings{.title = std::move(title),
                                                           .style = BRXComponentType::Control::Style::secondary,
                                                           .size = BRXComponentType::Control::Size::small,
                                                           .action = std::move(action)});
    }
};

class SourcesPage final : public PlaybackPage {
public:
    SourcesPage()
        : PlaybackPage("Animation sources", "Frames come from a directory, from a list of images or from a procedure, "
                                            "and are loaded in the background.") {}

private:
    void viewDidLoad() override {
        addSamples("Sources", {{"Directory", sampleAnimations::protection()},
                               {"Images", sampleAnimations::signal()},
                               {"Procedure", sampleAnimations::radar()}});
        // Leaves out the mode and the run, so these samples repeat indefinitely with every frame
        // in turn.
        const auto fitted = [](std::string caption, CGSize size) {
            return Sample{.caption = std::move(caption), .asset = sampleAnimations::protection(), .frameSize = size};
        };
        addSamples("The picture keeps its shape in any frame",
                   {fitted("Wide", {200, 96}), fitted("Tall", {80, 128}), fitted("Small", {64, 64})});
    }
};

class RepeatModesPage final : public PlaybackPage {
public:
    RepeatModesPage()
        : PlaybackPage("Repeat modes", "An animation plays once, a number of times or until it is stopped. One that "
                                       "ends stays on its last frame.") {}

private:
    void viewDidLoad() override {
        addSamples("Every frame in turn",
                   {{"Once", sampleAnimations::protection(), AIRepeatMode::once},
                    {"Three times", sampleAnimations::protection(), AIRepeatMode::count(3)},
                    {"Indefinitely", sampleAnimations::protection(), AIRepeatMode::indefinetly}});
    }
};

class TimingPage final : public PlaybackPage {
public:
    TimingPage()
        : PlaybackPage("Timing functions",
                       "A run goes from one progress to another in a given time, at a pace that a function sets.") {}

private:
    void viewDidLoad() override {
        // Each run plays once, so that it comes to rest at its end value and the row can be
        // compared there.
        const auto run = [](std::string caption, double from, double to, AITimingFunction function, double duration) {
            return Sample{std::move(caption), sampleAnimations::protection(), AIRepeatMode::once,
                          AIAbsoluteAnimation(from, to, std::move(function), duration)};
        };
        addSamples("From start to end in six seconds",
                   {run("Linear", 0, 1, AITimingFunction::linear, 6), run("Ease in", 0, 1, AITimingFunction::easeIn, 6),
                    run("Ease out", 0, 1, AITimingFunction::easeOut, 6),
                    run("Ease in and out", 0, 1, AITimingFunction::easeInOut, 6)});
        // The start may lie above the end: the second run goes backwards from 1 to 0.25, three
        // quarters of the animation, in two seconds.
        addSamples("Part of the way", {run("To 60%", 0, 0.6, AITimingFunction::easeOut, 1),
                                       run("Back to 25%", 1, 0.25, AITimingFunction::easeInOut, 2)});
    }
};

const PageRegistration<SourcesPage> sources("animation/sources");
const PageRegistration<RepeatModesPage> repeatModes("animation/repeat-modes");
const PageRegistration<TimingPage> timing("animation/timing");

} // namespace
} // namespace orvane::gallery

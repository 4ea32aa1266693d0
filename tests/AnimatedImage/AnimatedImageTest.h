#pragma once

#include "AnimatedImage/AIAnimationView.h"
#include "AnimatedImage/sources/AIFileAssetInfo.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/UITest.h"

namespace orvane {

/// Shows an animation view on white, over assets whose frames can be told apart by their colour.
class AnimatedImageTest : public UITest {
protected:
    using Frames = std::vector<std::int64_t>;

    static constexpr float framerate = 10;
    static constexpr TimeInterval tick = 1.0 / framerate;
    static constexpr std::uint32_t white = 0xFFFFFFFF;

    static CGImage filled(const NSColor& color, CGSize size = {4, 4}) {
        return CGContext::render(size, 1, [&](CGContext& context) { context.fill(CGPath::rect({{}, size}), color); });
    }

    /// Its red is four times the number.
    static CGImage numbered(std::int64_t number) { return filled({static_cast<CGFloat>(number) * 4 / 255, 0, 0}); }

    static Ref<AIAsset> numberedAsset(std::int64_t count, float rate = framerate) {
        return make<AIAsset>([](std::int64_t index, double, auto completion) { completion(numbered(index)); },
                             AIProcedureAssetSource::Format{4, 4, count, rate});
    }

    /// An asset directory with numbered frames under the given names.
    URL writeAsset(const std::string& name, const std::string& pattern, const std::vector<std::string>& files) const {
        const auto path =
            directory.write(name + "/_anim.json", AIFileAssetInfo{4, 4, framerate, pattern}.encode().text())
                .parent_path();
        for (std::int64_t index = 0; index < std::ssize(files); ++index)
            EXPECT_TRUE(numbered(index).writePNG(path / files[index]));
        return URL::fileURLWithPath(path.native());
    }

    /// The view is 100 points square.
    Ref<AIAnimationView> showAsset(Ref<AIAsset> asset, AIFrameIndex startsWith = AIFrameIndex::first) {
        auto view = make<AIAnimationView>(CGRect{0, 0, 100, 100});
        view->setTranslatesAutoresizingMaskIntoConstraints(true);
        view->setAsset(std::move(asset), startsWith);
        const auto backdrop = make<NSView>();
        backdrop->layer()->setBackgroundColor(NSColor::white());
        backdrop->addSubview(view);
        show(backdrop, {120, 120});
        return view;
    }

    /// The number of the frame on screen, or -1 when nothing is drawn.
    std::int64_t shownFrame(NSView& view) {
        const std::uint32_t color = pixel(view, {50, 50});
        return color == white ? -1 : ((color >> 24) + 2) / std::int64_t{4};
    }

    /// What is on screen after each of the next ticks.
    Frames play(NSView& view, int ticks) {
        Frames shown;
        for (; ticks > 0; --ticks) {
            advance(tick);
            shown.push_back(shownFrame(view));
        }
        return shown;
    }

    /// Adds "name+" to `ends` for a finished animation and "name-" for another.
    AIAnimationView::Callback noteEnd(const std::string& name = {}) {
        return [this, name](bool finished) { ends += name + (finished ? '+' : '-'); };
    }

    /// Animations that are still playing report as their views go, which must be before `ends` does.
    void TearDown() override { closeWindow(); }

    TemporaryDirectory directory;
    std::string ends;
};

} // namespace orvane

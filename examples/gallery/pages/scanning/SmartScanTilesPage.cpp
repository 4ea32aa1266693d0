/*
 * Shows a column of smart-scan tiles in different states and a button that takes the first one
 * through five states in turn. viewDidLoad installs the shared visuals, builds a tile from each
 * entry of a sample table and keeps the tiles in tiles_, where nextState finds the first again. A
 * tile's state comes from an optional result together with separate busy and obsolete flags.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/scanning/smartscan/RVOSmartScanFeatureElementView.h"
#include "examples/gallery/pages/screens/ScreenSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"

namespace orvane::gallery {
namespace {

// Gives title and subtitle the same background theme colour and sets the subtitle apart by its
// smaller role and secondary opacity.
class SampleScanVisuals final : public Object, public SmartScanVisualsProvider {
public:
    BRXFontSettings titleFontSettings() const override { return {BRXBrandFont::h5, BRXThemeColorBase::background}; }
    BRXFontSettings subtitleFontSettings() const override {
        return {BRXBrandFont::body2, BRXThemeColorBase::background, NSTextAlignment::natural,
                BRXThemeColorOpacity::secondary};
    }
};

class SampleStepVisuals final : public Object, public SmartScanStepVisualsProvider {
public:
    NSColor obsoleteWarningColor() const override { return brx::attention(); }
};

// One row of the sample table. The result has three meanings: true is resolved, false is an issue
// left, and empty is no result yet.
struct TileSample {
    // A function rather than an image, so the icon is only made, and coloured, when its tile is
    // built.
    BRXVectorImage (*icon)(){};
    const char* title{};
    const char* subtitle{};
    std::optional<bool> result;
    bool busy = false;
    bool obsolete = false;
};

class SmartScanTilesPage final : public CataloguePage {
public:
    SmartScanTilesPage()
        : CataloguePage("Smart-scan tiles", "One tile a step of a smart scan: working it out, resolved, with an issue "
                                            "left, or with a warning that no longer applies.") {}
    // The current visuals are a static setting that would outlast the page, so the page that
    // installs them also clears them.
    ~SmartScanTilesPage() override { SmartScanVisuals::setCurrent(nullptr); }

private:
    void viewDidLoad() override {
        SmartScanVisuals::setCurrent(make<SampleScanVisuals>());
        // The values follow the field order of TileSample. In the outdated-apps row, for instance,
        // "false, false, true" means an issue left, not busy, and obsolete; leaving out the middle
        // value would make the tile busy instead.
        const TileSample samples[] = {
            {vectorImages::ic_24_malware, "Looking for viruses", "Checking the places that threats use most",
             std::nullopt, true},
            {vectorImages::ic_24_malware, "Viruses: [h]none found[/h]", "1,284 files checked", true},
            {vectorImages::ic_24_block, "Unwanted programs: [h]2 found[/h]",
             "They show advertising and change your browser", false},
            {vectorImages::ic_24_reload, "Outdated apps: [h]1 left[/h]", "An update was installed since the last check",
             false, false, true},
            {vectorImages::ic_24_wifi_home, "Network", "Not checked yet", std::nullopt},
        };
        NSViews tiles;
        for (const TileSample& sample : samples) {
            const auto tile = make<RVOSmartScanFeatureElementView>(stepVisuals_);
            tile->setTitle(sample.title, sample.result);
            tile->setSubtitle(sample.subtitle, sample.result);
            tile->setImage(images::vector(sample.icon().withColor(brx::on(BRXThemeColorBase::main))));
            tile->setResolved(sample.result);
            tile->setObsoleteWarningBadges(sample.obsolete);
            tile->setBusy(sample.busy);
            // Comparing an optional with false holds only when it contains false; an empty one
            // does not match. So the unwanted-programs and outdated-apps tiles get a click action,
            // and the busy, resolved and unchecked ones do not.
            if (sample.result == false)
                tile->setActionClick(weakly(this, [this](RVOSmartScanFeatureElementView&) {
                    outcome_->setStringValue("The host would show this step's details");
                }));
            // Only the width is fixed; the height is left open for the tile to decide.
            addExactConstraints(*tile, 560, std::nullopt);
            tiles.emplace_back(tile);
            // The local list goes into the layout, while tiles_ keeps the typed references that
            // nextState needs.
            tiles_.push_back(tile);
        }
        const auto cycle = sampleButton("Next state of the first tile", BRXComponentType::Control::Style::secondary,
                                        weakly(this, [this](auto&) { nextState(); }));
        addSection("Steps", column({column(tiles, 0), row({cycle, outcome_}, 16)}, 16));
    }

    /// Busy, resolved, an issue, obsolete, no result, and round again.
    void nextState() {
        // front() needs at least one tile. The button that leads here is created after the loop
        // that fills tiles_.
        RVOSmartScanFeatureElementView& tile = *tiles_.front();
        // Runs through 0 to 4 and wraps, as (4 + 1) % 5 is 0. The first click goes from 0 to 1,
        // which turns the busy tile into a resolved one.
        state_ = (state_ + 1) % 5;
        // State 1 gives true, states 2 and 3 give false, and 0 and 4 stay empty. States 2 and 3
        // therefore differ only in the obsolete badge, and 0 and 4 in the busy flag and the title.
        const std::optional<bool> result = state_ == 1                  ? std::optional(true)
                                           : state_ == 2 || state_ == 3 ? std::optional(false)
                                                                        : std::nullopt;
        tile.setBusy(state_ == 0);
        tile.setResolved(result);
        tile.setObsoleteWarningBadges(state_ == 3);
        tile.setTitle(state_ == 0 ? "Looking for viruses" : "Viruses: [h]checked[/h]", result);
    }

    Ref<SmartScanStepVisualsProvider> stepVisuals_ = make<SampleStepVisuals>();
    std::vector<Ref<RVOSmartScanFeatureElementView>> tiles_;
    Ref<NSTextField> outcome_ = note("Click a tile with an arrow");
    // Zero stands for busy without a result and has to match the first row of the sample table, or
    // the first click would seem to skip or repeat a state.
    int state_ = 0;
};

const PageRegistration<SmartScanTilesPage> registration({.name = "scanning/smartscan-tiles",
                                                         .title = "Smart scan tiles"});

} // namespace
} // namespace orvane::gallery

/*
 * Feeds four charts with generated figures and spells out the column under the pointer, or else
 * the selected one. The page first styles the charts, then lays them out, then fills them; the
 * button repeats just the filling. The threats and file counts are kept in members because the
 * readouts look them up by column index. Hover, exit and selection all end in describeDay() or
 * describeHour(), where a flag tells a passing pointer from a lasting selection.
 */
#include "Orvane/dashboard/charts/BRDoubleAreaGraphView.h"
#include "Orvane/dashboard/charts/BRDoubleColumnGraphView.h"
#include "Orvane/dashboard/charts/BRSimpleAreaGraphView.h"
#include "Orvane/dashboard/charts/BRSimpleColumnGraphView.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/BrenvaUIKit/theme/BRXTheme.h"
#include "host/BrenvaUIKit/views/Placement.h"

#include <cmath>

namespace orvane::gallery {
namespace {

using Key = BRGraphStyleAttributeName;
using Pair = std::vector<std::any>;

constexpr int minutes = 60, days = 30, hours = 24;
constexpr CGFloat chartHeight = 148;

/// The same believable figures on every run, and new ones for each round.
class SampleFigures {
public:
    /// From 0 to 1.
    double next() {
        // A linear congruential step that relies on unsigned overflow wrapping modulo 2^64. The
        // state moves on with each call, so an added or reordered call changes all the figures
        // after it.
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The
        // result can be 0 but stays below 1.
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }

    /// Megabits a second, a minute each: a steady stream with a download burst now and then.
    std::vector<double> speeds(double base, double burst) {
        std::vector<double> values;
        double level = base;
        for (int minute = 0; minute < minutes; ++minute) {
            // Pulls the level 30% of the way back to the base and adds noise of up to a quarter of
            // the base either way. With a base of 24 and a level of 30, the pull is -1.8 and the
            // noise within 6. Without the pull the level would drift away.
            level += (base - level) * 0.3 + (next() - 0.5) * base * 0.5;
            // The burst factor sets both the height and the phase of the wave. For a base of 24
            // and a burst of 1.2 it adds 28.8 in minutes 0 to 6 and again in 43 to 50.
            const double wave = std::sin(minute / 7.0 + burst) > 0.85 ? burst * base : 0;
            // The wave isn't fed back into the level, so a burst ends at once. The floor of 0.5
            // keeps the line above zero.
            values.push_back(std::max(level + wave, 0.5));
        }
        return values;
    }

    /// Threats blocked a day, most days a few and some none.
    std::vector<double> threats() {
        std::vector<double> values;
        for (int day = 0; day < days; ++day) {
            const double roll = next();
            // Squaring favours small numbers: a roll of 0.5 gives 3.5, rounded to 4. Days 5, 12,
            // 19 and 26, counted from 0, get 6 more unless the roll made them zero. The most is
            // 20, which fits the chart's maximum of 24.
            values.push_back(roll < 0.15 ? 0 : std::round(roll * roll * 14 + (day % 7 == 5 ? 6 : 0)));
        }
        return values;
    }

    /// Files checked an hour, with the working day busier than the night.
    std::vector<double> files(double scale) {
        std::vector<double> values;
        for (int hour = 0; hour < hours; ++hour) {
            // A sine that starts at index 6, peaks at 12 and is back to zero at 18. The negative
            // half is cut off, which leaves the night flat.
            const double day = std::max(std::sin((hour - 6) / 24.0 * 2 * M_PI), 0.0);
            // At night 15% of the scale remains, varied by a factor from 0.7 to just under 1.3: a
            // scale of 1000 gives about 105 to 195 files.
            values.push_back(std::round(scale * (0.15 + day * 0.85) * (0.7 + next() * 0.6)));
        }
        return values;
    }

private:
    // A fixed start value makes the first round of figures the same for each new page.
    std::uint64_t state_ = 20261229;
};

/// Holds a chart and says when the pointer has left it, which the chart itself keeps to itself.
class PointerArea final : public NSView {
public:
    PointerArea(Ref<NSView> chart, std::function<void()> onExit) : onExit_(std::move(onExit)) {
        // The chart fills the area, so leaving the area is the same as leaving the chart.
        embedView(*this, std::move(chart));
        addTrackingArea({});
    }

    void mouseExited(const NSEvent&) override { invokeCallback(*this, onExit_); }

private:
    std::function<void()> onExit_;
};

Ref<BRXTextField> readout() {
    auto label = BRXTextField::makeLabel("", {BRXBrandFont::body2, BRXThemeColorBase::background,
                                              NSTextAlignment::natural, BRXThemeColorOpacity::secondary});
    return label;
}

std::string plural(int count, const std::string& one, const std::string& many) {
    // Zero takes the plural too: \"0 threats\", \"1 threat\", \"2 threats\".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

/// Area and column charts of made-up traffic, threats and scans, with the pointer's findings spelled out under them.
class ChartsPage final : public CataloguePage {
public:
    ChartsPage()
        : CataloguePage("Charts", "Area and column charts of one series, or of two mirrored about the middle. Point "
                                  "at a column to read it, and click it to select it.") {}

    /// Shows a selected and a hovered column, as the pointer would leave them.
    void prepareForScreenshot() override {
        // Selects before hovering, so the readout ends on the hovered column, \"Day 18\", while
        // day 12 stays stored as the selection. The readouts are updated by hand here and don't
        // depend on the charts reporting back.
        columns_->select(11);
        describeDay(11, false);
        columns_->hover(17);
        describeDay(17, true);
        doubleColumns_->select(4);
        describeHour(4, false);
    }

private:
    void viewDidLoad() override {
        styleCharts();
        addSection("Area charts", row({captioned(area_, "Download speed, last hour"),
                                       captioned(doubleArea_, "Download above, upload below")},
                                      24, NSLayoutAttribute::top));
        addSection(
            "Column charts",
            column(
                {row({column({make<PointerArea>(columns_, weakly(this, [this] { describeDay(std::nullopt, true); })),
                              columnsReadout_},
                             8),
                      column({make<PointerArea>(doubleColumns_,
                                                weakly(this, [this] { describeHour(std::nullopt, true); })),
                              doubleColumnsReadout_},
                             8)},
                     24, NSLayoutAttribute::top),
                 make<BRXTextButton>(BRXTextButton::Settings{.title = "New figures",
                                                             .style = BRXComponentType::Control::Style::secondary,
                                                             .action = weakly(this, [this](auto&) { fillCharts(); })})},
                20));
        // Comes last, when the charts have their ranges and styles, and also gives the empty
        // readouts their first text.
        fillCharts();
    }

    void styleCharts() {
        const NSColor accent = brx::accent();
        const NSColor quiet = brx::on(BRXThemeColorBase::background, BRXThemeColorOpacity::light);

        area_->setAccessibilityLabel("Download speed, last hour");
        doubleArea_->setAccessibilityLabel("Download and upload speed, last hour");
        columns_->setAccessibilityLabel("Threats blocked a day, last 30 days");
        doubleColumns_->setAccessibilityLabel("Files scanned and skipped an hour");
        addExactConstraints(*area_, 348, chartHeight);
        area_->setLineWidth(2);
        area_->setGraphAttribute(Key::strokeColor, accent);
        area_->setGraphAttribute(Key::fillColor, accent.withAlphaComponent(0.16));

        addExactConstraints(*doubleArea_, 348, chartHeight);
        doubleArea_->setRange(minutes, 0, 60);
        doubleArea_->setSmoothness(0.4);
        doubleArea_->setGraphAttribute(Key::strokeColor, Pair{accent, brx::success()});
        doubleArea_->setGraphAttribute(Key::fillColor,
                                       Pair{accent.withAlphaComponent(0.2), brx::success().withAlphaComponent(0.2)});

        addExactConstraints(*columns_, 348, chartHeight);
        columns_->setRange({.minY = 0, .maxY = 24});
        // A std::any remembers the exact type put into it, so 3.0 and 3 aren't interchangeable.
        // Keep the numbers written as doubles.
        for (const auto& [key, value] : std::initializer_list<std::pair<Key, std::any>>{
                 {Key::selectable, true},
                 {Key::fillColor, accent.withAlphaComponent(0.45)},
                 {Key::hoverFillColor, accent.withAlphaComponent(0.75)},
                 {Key::selectedFillColor, accent},
                 {Key::spaceWidth, 3.0},
                 {Key::roundness, 1.0},
                 {Key::cornerMask, CACornerMask{CACorner::minXMaxY, CACorner::maxXMaxY}},
                 {Key::columnSpecialZero, true},
             })
            columns_->setGraphAttribute(key, value);
        // The two callbacks differ just in the flag: hovering shows a day for the moment,
        // selecting also stores it.
        columns_->hoverAction = weakly(this, [this](std::optional<int> day) { describeDay(day, true); });
        columns_->selectAction = weakly(this, [this](std::optional<int> day) { describeDay(day, false); });

        addExactConstraints(*doubleColumns_, 348, chartHeight);
        doubleColumns_->setRange(hours, 0, 1200);
        for (const auto& [key, value] : std::initializer_list<std::pair<Key, std::any>>{
                 {Key::selectable, true},
                 {Key::columnWidth, 10.0},
                 {Key::roundness, 0.6},
                 {Key::cornerMask, CACornerMask{CACorner::minXMaxY, CACorner::maxXMaxY}},
                 {Key::fillColor, Pair{accent.withAlphaComponent(0.45), brx::attention().withAlphaComponent(0.5)}},
                 {Key::hoverFillColor, Pair{accent.withAlphaComponent(0.75), brx::attention().withAlphaComponent(0.8)}},
                 {Key::selectedFillColor, Pair{accent, brx::attention()}},
                 {Key::mirrorSeparatorColor, quiet},
             })
            doubleColumns_->setGraphAttribute(key, value);
        doubleColumns_->hoverAction = weakly(this, [this](std::optional<int> hour) { describeHour(hour, true); });
        doubleColumns_->selectAction = weakly(this, [this](std::optional<int> hour) { describeHour(hour, false); });
    }

    void fillCharts() {
        // Kept in a variable so that both area charts show the same download series; a second call
        // would give other figures.
        const auto download = figures_.speeds(24, 1.2);
        // Sixty samples have the indices 0 to 59, hence the maximum of minutes - 1.
        area_->setRange({.minX = 0, .minY = 0, .maxX = minutes - 1, .maxY = 64});
        area_->data().setRegularSamples(download);
        doubleArea_->setTopValues(download);
        doubleArea_->setBotValues(figures_.speeds(8, 0.8));
        threats_ = figures_.threats();
        columns_->data().setRegularSamples(threats_);
        scanned_ = figures_.files(1000);
        skipped_ = figures_.files(600);
        doubleColumns_->setTopValues(scanned_);
        doubleColumns_->setBotValues(skipped_);
        // An empty day that doesn't come from the pointer clears the stored selection, so the
        // readout returns to its general text and doesn't quote a day from the previous round.
        describeDay(std::nullopt, false);
        describeHour(std::nullopt, false);
    }

    // A selection is stored, even an empty one; a pointer's day is just shown. When the pointer
    // leaves, the readout falls back to the selected day, or to the general text if there is none.
    void describeDay(std::optional<int> day, bool isPointer) {
        if (!isPointer)
            selectedDay_ = day;
        const auto shown = day ? day : selectedDay_;
        if (!shown)
            return columnsReadout_->setStringValue("Threats blocked a day, last 30 days");
        // The figures were rounded when made, so the cast loses nothing. An index outside the 30
        // days makes at() throw.
        const int count = static_cast<int>(threats_.at(static_cast<std::size_t>(*shown)));
        // Pointing at the selected column also reads as selected. Indices start at 0 and days at
        // 1, so index 11 is shown as \"day 12\".
        columnsReadout_->setStringValue((shown == selectedDay_ ? "Selected: day " : "Day ") +
                                        std::to_string(*shown + 1) + ", " + plural(count, "threat", "threats") +
                                        " blocked");
    }

    // Follows the same rules as describeDay(), but the index is shown as it is: 4 reads \"4 h
    // ago\".
    void describeHour(std::optional<int> hour, bool isPointer) {
        if (!isPointer)
            selectedHour_ = hour;
        const auto shown = hour ? hour : selectedHour_;
        if (!shown)
            return doubleColumnsReadout_->setStringValue(
                "Files scanned above and skipped below, an hour each, now at the right");
        // One index serves both series, which have the same 24 entries because files() made them
        // both.
        const auto index = static_cast<std::size_t>(*shown);
        doubleColumnsReadout_->setStringValue(
            (shown == selectedHour_ ? "Selected: " : "") + std::to_string(*shown) + " h ago, " +
            plural(static_cast<int>(scanned_.at(index)), "file", "files") + " scanned, " +
            std::to_string(static_cast<int>(skipped_.at(index))) + " skipped");
    }

    // Lives as long as the page, so that \"New figures\" carries on the sequence; a fresh
    // generator for each round would repeat the first one.
    SampleFigures figures_;
    std::vector<double> threats_, scanned_, skipped_;
    std::optional<int> selectedDay_, selectedHour_;
    Ref<BRSimpleAreaGraphView> area_ = make<BRSimpleAreaGraphView>();
    Ref<BRDoubleAreaGraphView> doubleArea_ = make<BRDoubleAreaGraphView>();
    Ref<BRSimpleColumnGraphView> columns_ = make<BRSimpleColumnGraphView>();
    Ref<BRDoubleColumnGraphView> doubleColumns_ = make<BRDoubleColumnGraphView>();
    Ref<BRXTextField> columnsReadout_ = readout();
    Ref<BRXTextField> doubleColumnsReadout_ = readout();
};

const PageRegistration<ChartsPage> registration("dashboard/charts");

} // namespace
} // namespace orvane::gallery

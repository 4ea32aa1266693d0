// New samples in an area chart, shown, against QPainter filling and stroking the same smoothed path.

#include "Orvane/dashboard/charts/BRSimpleAreaGraphView.h"
#include "bench/Benchmark.h"
#include "platform/views/NSWindow.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace orvane::bench {
namespace {

constexpr int chartWidth = 800, chartHeight = 300, sampleCount = 1000;
// The chart is told only `top`. The smoothness and the line width are not passed to it, so they
// have to agree with what it uses by itself, or the pictures will differ.
constexpr double smoothness = 0.25, lineWidth = 1, top = 100;

/// Two series in turns, so that every round draws something new.
std::vector<double> samplesOfRound(int round) {
    std::vector<double> samples;
    // The values stay between 10 and 90, inside the range of 0 to 100. Odd rounds shift the sine
    // by one radian, and rounds of the same parity are identical.
    for (int index = 0; index < sampleCount; ++index)
        samples.push_back(50 + 40 * std::sin(index / 23.0 + round % 2) * std::cos(index / 71.0));
    return samples;
}

class OurChart {
public:
    OurChart() {
        // The samples sit at 0 to 999, so the last one falls on the right edge.
        chart_->setRange({.minX = 0, .minY = 0, .maxX = sampleCount - 1, .maxY = top});
        chart_->setGraphAttribute(BRGraphStyleAttributeName::strokeColor, NSColor{0.3, 0.2, 0.8});
        chart_->setGraphAttribute(BRGraphStyleAttributeName::fillColor, NSColor{0.3, 0.2, 0.8, 0.2});
        window_->setContentView(chart_);
        window_->makeKeyAndOrderFront();
        finishPainting();
    }

    double showRound(int round) {
        const auto samples = samplesOfRound(round);
        // The path is compared before and after, outside the timing, to prove that the new samples
        // reached the layer. This relies on the first sublayer being the shape layer.
        const auto before = chart_->layer()->sublayers().at(0).as<CAShapeLayer>()->path();
        const double seconds = secondsTaken([&] {
            chart_->data().setRegularSamples(samples);
            finishPainting();
        });
        if (chart_->layer()->sublayers().at(0).as<CAShapeLayer>()->path() == before)
            fail("The chart did not take the new samples");
        return seconds;
    }

    QImage picture() const { return shownPicture(*window_); }

private:
    Ref<BRSimpleAreaGraphView> chart_ = make<BRSimpleAreaGraphView>();
    Ref<NSWindow> window_ = make<NSWindow>(CGSize{chartWidth, chartHeight});
};

/// Builds the same path from the samples and paints it as the chart's layer would.
class QtChart final : public QWidget {
public:
    /// On the same ground as ours.
    explicit QtChart(const QColor& background) : background_(background) {
        resize(chartWidth, chartHeight);
        show();
    }

    double showRound(int round) {
        // The samples are made before the clock starts, as on our side. Building the path does
        // count, since it happens in the paint event.
        samples_ = samplesOfRound(round);
        return secondsTaken([this] { repaint(); });
    }

    QImage picture() { return shownPicture(*this); }

private:
    void paintEvent(QPaintEvent*) override {
        // Insets the points by half a line so that the stroke is not cut off, and turns y upside
        // down. Sample 0 lands at x = 0.5 and sample 999 at 799.5; a value of 0 lands at y = 299.5
        // and 100 at 0.5.
        const auto place = [](std::size_t index, double value) {
            return QPointF(index / (sampleCount - 1.0) * (chartWidth - lineWidth) + lineWidth / 2,
                           chartHeight - (value / top * (chartHeight - lineWidth) + lineWidth / 2));
        };
        // The outline starts in the bottom left corner, so the first curve rises from there to the
        // first sample.
        QPainterPath path(QPointF(0, chartHeight));
        QPointF previous(0, chartHeight);
        for (std::size_t index = 0; index < samples_.size(); ++index) {
            const QPointF next = place(index, samples_[index]);
            // Both control points lie level with their ends, so the curve is flat at each sample.
            // Samples are about 0.8 apart, which gives a reach of about 0.2.
            const double reach = std::abs(next.x() - previous.x()) * smoothness;
            path.cubicTo(previous + QPointF(reach, 0), next - QPointF(reach, 0), next);
            previous = next;
        }
        // Drops straight down from the last sample, then runs to the corner and back along the
        // base.
        path.lineTo(previous.x(), chartHeight);
        path.lineTo(chartWidth, chartHeight);
        path.closeSubpath();

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), background_);
        // The fill comes first so that the line lies on top of it. The stroke follows the whole
        // closed outline, base included.
        painter.fillPath(path, QColor::fromRgbF(0.3f, 0.2f, 0.8f, 0.2f));
        painter.strokePath(path, QPen(QColor::fromRgbF(0.3f, 0.2f, 0.8f), lineWidth));
    }

    QColor background_;
    std::vector<double> samples_;
};

const Registration chartUpdate("chart-update", 1.0, [] {
    const auto ours = std::make_shared<OurChart>();
    // The top left pixel is plain background, as no sample goes above 90.
    const auto peer = std::make_shared<QtChart>(ours->picture().pixelColor(0, 0));
    finishPainting();
    // Each side counts its own rounds from 1, so the pictures match only while both have run
    // equally often.
    return Comparison{{"Orvane", [ours, round = 0]() mutable { return ours->showRound(++round); },
                       [ours] {
                           return Outcome{{}, ours->picture()};
                       }},
                      {"QPainter", [peer, round = 0]() mutable { return peer->showRound(++round); },
                       [peer] {
                           return Outcome{{}, peer->picture()};
                       }},
                      31};
});

} // namespace
} // namespace orvane::bench

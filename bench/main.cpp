/*
 * Runs comparisons of one side's work against a peer's and prints, for each, the ratio of their
 * median costs and whether it keeps its limit. Registration objects fill a shared table, those at
 * namespace scope before main starts, and main then runs the row named on the command line, or the
 * whole table. A row is prepared only when its turn comes. Its two sides take turns, and their
 * counts and pictures must agree after each turn, or the process ends with an error, so a ratio is
 * printed only for work with matching results.
 */
#include "bench/Benchmark.h"
#include "platform/views/NSApplication.h"
#include "platform/views/NSWindow.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace orvane::bench {
namespace {

// The limit is the greatest passing ratio of our median to the peer's.
struct Row {
    double limit;
    std::function<Comparison()> prepare;
};

// The map is made on the first call, so registrations in static initialisers find it ready in
// whatever order they run. Its sorting by name also sets the order of the runs and of the usage
// list.
auto& benchmarks() {
    static std::map<std::string, Row> registered;
    return registered;
}

// Sorts its own copy, so the caller's values keep their order. There must be at least one value.
// An even count gives the upper of the middle two: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::string describe(const std::vector<double>& counts) {
    std::string text;
    for (const double count : counts) {
        char number[32];
        std::snprintf(number, sizeof number, "%.10g", count);
        text += (text.empty() ? "" : " ") + std::string(number);
    }
    return "[" + text + "]";
}

/// Why the two outcomes differ, or nothing when they agree.
std::optional<std::string> difference(const Outcome& ours, const Outcome& peer, const Comparison& comparison) {
    const auto near = [&](double a, double b) { return std::abs(a - b) <= comparison.countTolerance; };
    // Lists of different lengths differ too, whatever the tolerance.
    if (!std::ranges::equal(ours.counts, peer.counts, near))
        return "counts " + describe(ours.counts) + " against " + describe(peer.counts);
    if (ours.picture.isNull() != peer.picture.isNull())
        return std::string("only one side gave a picture");
    // Neither side has a picture here, so agreeing counts are enough.
    if (ours.picture.isNull())
        return std::nullopt;
    // The loop below reads both pictures by the width and height of the first, so their sizes must
    // match before it.
    if (ours.picture.size() != peer.picture.size())
        return "pictures of " + std::to_string(ours.picture.width()) + " x " + std::to_string(ours.picture.height()) +
               " against " + std::to_string(peer.picture.width()) + " x " + std::to_string(peer.picture.height());
    // One 32-bit format for both lets the scan lines be read as QRgb.
    const QImage a = ours.picture.convertToFormat(QImage::Format_ARGB32),
                 b = peer.picture.convertToFormat(QImage::Format_ARGB32);
    std::size_t beyond = 0;
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // The largest gap in a single channel, not a sum: red 10 against 12 and blue 30
            // against 25, the rest equal, gives 5.
            const int distance =
                std::max({std::abs(qRed(left[x]) - qRed(right[x])), std::abs(qGreen(left[x]) - qGreen(right[x])),
                          std::abs(qBlue(left[x]) - qBlue(right[x])), std::abs(qAlpha(left[x]) - qAlpha(right[x]))});
            if (distance > comparison.channelTolerance)
                ++beyond;
            if (distance > worst)
                std::tie(worst, worstX, worstY) = std::tuple(distance, x, y);
        }
    }
    const double share = static_cast<double>(beyond) / (static_cast<double>(a.width()) * a.height());
    // A single pixel beyond the tolerance makes the pictures differ; the share only informs the
    // message.
    if (beyond == 0)
        return std::nullopt;
    char text[200];
    std::snprintf(text, sizeof text,
                  "%.3f%% of the pixels differ by more than %d, by up to %d at (%d, %d): #%08x against #%08x",
                  share * 100, comparison.channelTolerance, worst, worstX, worstY, a.pixel(worstX, worstY),
                  b.pixel(worstX, worstY));
    return std::string(text);
}

struct Spread {
    double median, min, max;
};

Spread spreadOf(const std::vector<double>& values) {
    return {median(values), std::ranges::min(values), std::ranges::max(values)};
}

/// Returns whether the row kept its limit.
bool printRow(const std::string& name, const Row& row) {
    const Comparison comparison = row.prepare();
    // Our side runs first and its outcome is taken before the peer starts. The order matters: a
    // peer may follow our state, as the transition's does when it draws at the offset our frame
    // has just reached. Null lists drop the timings, but the outcomes are still compared.
    const auto runBoth = [&](std::vector<double>* ours, std::vector<double>* peer) {
        const double oursValue = comparison.ours.run();
        const Outcome oursOutcome = comparison.ours.outcome();
        const double peerValue = comparison.peer.run();
        if (const auto why = difference(oursOutcome, comparison.peer.outcome(), comparison))
            fail(name + ": " + comparison.ours.name + " and " + comparison.peer.name + " differ: " + *why);
        if (ours) {
            ours->push_back(oursValue);
            peer->push_back(peerValue);
        }
    };
    runBoth(nullptr, nullptr); // Fonts and caches warm up.
    std::vector<double> ours, peer;
    // At least one repeat is needed, as the median and the extremes can't be taken of nothing.
    for (int repeat = 0; repeat < comparison.repeats; ++repeat)
        runBoth(&ours, &peer);

    const bool isBytes = comparison.measure == Comparison::Measure::bytes;
    // Scales only what is printed: 0.0025 seconds shows as 2.5 ms, 3145728 bytes as 3 MB.
    const double scale = isBytes ? 1.0 / (1024 * 1024) : 1000;
    const char* unit = isBytes ? "MB" : "ms";
    const Spread a = spreadOf(ours), b = spreadOf(peer);
    const double ratio = a.median / b.median;
    // Medians of 3 ms and 2 ms give 1.5, which passes a limit of 1.5 and misses one of 1.0.
    const bool kept = ratio <= row.limit;
    std::printf("%-22s %6.2f  %-4s (limit %.1f)   %s %.3g %s (%.3g to %.3g)   %s %.3g %s (%.3g to %.3g)\n",
                name.c_str(), ratio, kept ? "pass" : "miss", row.limit, comparison.ours.name.c_str(), a.median * scale,
                unit, a.min * scale, a.max * scale, comparison.peer.name.c_str(), b.median * scale, unit, b.min * scale,
                b.max * scale);
    std::fflush(stdout);
    return kept;
}

} // namespace

Registration::Registration(std::string name, double limit, std::function<Comparison()> prepare) {
    // A name already in the table keeps its first row, as emplace doesn't replace.
    benchmarks().emplace(std::move(name), Row{limit, std::move(prepare)});
}

// Counts only what happens before the work returns, so work that is to include painting must
// finish it inside the call.
double secondsTaken(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void finishPainting() {
    for (int turn = 0; turn < 8; ++turn) // Each side's layout and painting ripple through a few turns.
        NSApplication::shared().processEvents();
}

QImage shownPicture(QWidget& widget) {
    // A child widget leads to its top-level window, so the picture is of the whole window. The
    // handle is null until the native window exists.
    QWindow* window = widget.window()->windowHandle();
    if (!window)
        fail("A window is not on show");
    return window->screen()->grabWindow(window->winId()).toImage();
}

QImage shownPicture(NSWindow& window) {
    // The window is found among the desktop's by a title of its own for the moment.
    const std::string title = window.title();
    // The address in the marker keeps two living windows from sharing a title.
    const QString marker = QStringLiteral("shown-picture-%1").arg(reinterpret_cast<quintptr>(&window));
    window.setTitle(marker.toStdString());
    QWidget* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == marker)
            found = widget;
    }
    // The title is put back before the picture is taken.
    window.setTitle(title);
    if (!found)
        fail("A window of ours is not on show");
    return shownPicture(*found);
}

// Doesn't return, so callers go on without a check of their own after it.
void fail(const std::string& message) {
    std::fprintf(stderr, "bench: %s\n", message.c_str());
    std::exit(1);
}

} // namespace orvane::bench

int main(int argc, char** argv) {
    using namespace orvane;
    const auto& all = bench::benchmarks();
    if (argc > 2 || (argc == 2 && !all.contains(argv[1]))) {
        std::fputs("Usage: bench [NAME], where NAME is one of:\n", stderr);
        for (const auto& [name, row] : all)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    NSApplication::useOffscreenDisplay();
    NSApplication::shared();
    // The offscreen desktop says of every top-level widget with a layout that it can't pass on size hints.
    static const QtMessageHandler formerHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            // Other messages pass to the handler that was there before. The handler must be a
            // plain function pointer, so the lambda can't capture and reaches the former one
            // through a static.
            if (!message.contains(QLatin1String("does not support propagateSizeHints")))
                formerHandler(type, context, message);
        });
    int missed = 0;
    for (const auto& [name, row] : all) {
        if (argc == 1 || name == argv[1])
            missed += bench::printRow(name, row) ? 0 : 1;
    }
    if (missed)
        std::printf("%d rows missed their limits\n", missed);
}

#pragma once

#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace orvane {
class NSWindow;
}

namespace orvane::bench {

/// What one side's run left behind, for the other side's to be compared with: what is on show, or counts of it.
struct Outcome {
    std::vector<double> counts;
    /// What the window shows, when the row compares pictures.
    QImage picture;
};

/// One side of a comparison. `run` does the work once and returns the seconds, or the bytes, that count. `outcome`
/// then tells what that run produced, untimed.
struct Contender {
    std::string name;
    std::function<double()> run;
    std::function<Outcome()> outcome;
};

/// Two contenders that are timed in turns. The row shows the first one's median over the second one's, and fails if
/// their outcomes differ after any run.
struct Comparison {
    enum class Measure { seconds, bytes };

    Contender ours, peer;
    int repeats = 15;
    Measure measure = Measure::seconds;
    /// How far a channel of any pixel of one picture may be from the other's, out of 255: the two sides round
    /// differently as they blend and convert.
    int channelTolerance = 2;
    /// How far a count of one side may be from the other's.
    double countTolerance = 0;
};

/// A benchmark registers itself in its own file. `prepare` runs only if its row is asked for. The row passes when
/// its ratio is at most `limit`.
struct Registration {
    Registration(std::string name, double limit, std::function<Comparison()> prepare);
};

double secondsTaken(const std::function<void()>& work);

/// Handles events until all that is waiting has been laid out and painted.
void finishPainting();

/// Times one step further down the view, or back to its top from the end, until it is painted.
template <class View, class... Step>
double timeScrollStep(View& view, Step... step) {
    return secondsTaken([&] {
        if (!view.scroll(step...))
            view.scrollToTop();
        finishPainting();
    });
}

/// What the desktop shows of the window, as it was last painted.
QImage shownPicture(QWidget& widget);
QImage shownPicture(NSWindow& window);

/// Stops the benchmark with a message on standard error.
[[noreturn]] void fail(const std::string& message);

} // namespace orvane::bench

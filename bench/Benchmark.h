#pragma once

#include <functional>
#include <string>

namespace orvane::bench {

/// One side of a comparison. `run` does the work once and returns the seconds, or the bytes, that count.
struct Contender {
    std::string name;
    std::function<double()> run;
};

/// Two contenders that are timed in turns. The row shows the first one's median over the second one's.
struct Comparison {
    enum class Measure { seconds, bytes };

    Contender ours, peer;
    int repeats = 15;
    Measure measure = Measure::seconds;
};

/// A benchmark registers itself in its own file. `prepare` runs only if its row is asked for.
struct Registration {
    Registration(std::string name, std::function<Comparison()> prepare);
};

double secondsTaken(const std::function<void()>& work);

/// Handles events until all that is waiting has been laid out and painted.
void finishPainting();

} // namespace orvane::bench

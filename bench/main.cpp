#include "bench/Benchmark.h"
#include "platform/views/NSApplication.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace orvane::bench {
namespace {

auto& benchmarks() {
    static std::map<std::string, std::function<Comparison()>> registered;
    return registered;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void printRow(const std::string& name, const Comparison& comparison) {
    comparison.ours.run(); // Fonts and caches warm up.
    comparison.peer.run();
    std::vector<double> ours, peer;
    for (int repeat = 0; repeat < comparison.repeats; ++repeat) {
        ours.push_back(comparison.ours.run());
        peer.push_back(comparison.peer.run());
    }
    const bool isBytes = comparison.measure == Comparison::Measure::bytes;
    const double scale = isBytes ? 1.0 / (1024 * 1024) : 1000;
    const char* unit = isBytes ? "MB" : "ms";
    std::printf("%-18s %6.2f   %s %.3f %s   %s %.3f %s\n", name.c_str(), median(ours) / median(peer),
                comparison.ours.name.c_str(), median(ours) * scale, unit, comparison.peer.name.c_str(),
                median(peer) * scale, unit);
}

} // namespace

Registration::Registration(std::string name, std::function<Comparison()> prepare) {
    benchmarks().emplace(std::move(name), std::move(prepare));
}

double secondsTaken(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void finishPainting() {
    for (int turn = 0; turn < 8; ++turn) // Each side's layout and painting ripple through a few turns.
        NSApplication::shared().processEvents();
}

} // namespace orvane::bench

int main(int argc, char** argv) {
    using namespace orvane;
    const auto& all = bench::benchmarks();
    if (argc > 2 || (argc == 2 && !all.contains(argv[1]))) {
        std::fputs("Usage: bench [NAME], where NAME is one of:\n", stderr);
        for (const auto& [name, prepare] : all)
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    NSApplication::useOffscreenDisplay();
    NSApplication::shared();
    for (const auto& [name, prepare] : all) {
        if (argc == 1 || name == argv[1])
            bench::printRow(name, prepare());
    }
}

// From starting the process to the first frame of its window, and the most memory that took: the minimal host against
// a Qt Widgets window of the same size and content. Both run without a display, each in a process of its own.

#include "bench/Benchmark.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace orvane::bench {
namespace {

struct Run {
    double seconds;
    double peakBytes;
};

std::filesystem::path besideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// Starts the program, waits for it to end, and says how long it took and how much memory it needed at most.
Run runToEnd(const std::filesystem::path& program, const char* option) {
    const std::string path = program.string();
    std::vector<char*> arguments{const_cast<char*>(path.c_str()), const_cast<char*>(option), nullptr};
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    const double seconds = secondsTaken([&] {
        if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("can't start " + path);
        wait4(child, &status, 0, &usage);
    });
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(path + " failed");
    return {seconds, static_cast<double>(usage.ru_maxrss) * 1024};
}

Comparison startup(double Run::*measure, Comparison::Measure unit) {
    const auto host = besideThisProgram("bench-minimal-host"), peer = besideThisProgram("bench-qt-window");
    return {.ours = {"Orvane", [=] { return runToEnd(host, "--quit-after-first-frame").*measure; }},
            .peer = {"Qt Widgets", [=] { return runToEnd(peer, nullptr).*measure; }},
            .repeats = 11,
            .measure = unit};
}

const Registration time("startup", [] { return startup(&Run::seconds, Comparison::Measure::seconds); });
const Registration memory("startup-memory", [] { return startup(&Run::peakBytes, Comparison::Measure::bytes); });

} // namespace
} // namespace orvane::bench

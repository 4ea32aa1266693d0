// From starting the process to the first frame of its window, and the most memory that took: the minimal host against
// a Qt Widgets window of the same size and content. Both run without a display, each in a process of its own.

#include "bench/Benchmark.h"

#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

extern char** environ;

namespace orvane::bench {
namespace {

std::filesystem::path besideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::vector<char*> argumentsOf(const std::string& path, const char* option) {
    return {const_cast<char*>(path.c_str()), const_cast<char*>(option), nullptr};
}

void expectSuccess(const std::string& path, int status) {
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(path + " failed");
}

/// Starts the program and waits for it to end.
double secondsToEnd(const std::filesystem::path& program, const char* option) {
    const std::string path = program.string();
    auto arguments = argumentsOf(path, option);
    int status = 0;
    const double seconds = secondsTaken([&] {
        pid_t child = 0;
        if (posix_spawn(&child, path.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("can't start " + path);
        waitpid(child, &status, 0);
    });
    expectSuccess(path, status);
    return seconds;
}

/// The most memory the program held, read as it ends. What the system counts for a child takes in the memory of the
/// process that started it, so the child is stopped at its end and its own high-water mark read then.
double peakBytes(const std::filesystem::path& program, const char* option) {
    const std::string path = program.string();
    auto arguments = argumentsOf(path, option);
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        execve(path.c_str(), arguments.data(), environ);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    double peak = 0;
    for (int signal = 0;;) {
        ptrace(PTRACE_CONT, child, nullptr, signal);
        if (waitpid(child, &status, 0) < 0 || WIFEXITED(status) || WIFSIGNALED(status))
            break;
        signal = 0;
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            std::ifstream in("/proc/" + std::to_string(child) + "/status");
            for (std::string line; std::getline(in, line);) {
                if (line.starts_with("VmHWM:"))
                    peak = std::stod(line.substr(6)) * 1024;
            }
        } else if (WSTOPSIG(status) != SIGTRAP) {
            signal = WSTOPSIG(status); // Passed on as it came; the trap after the exec is ours.
        }
    }
    expectSuccess(path, status);
    if (!(peak > 0))
        throw std::runtime_error("can't read the memory of " + path);
    return peak;
}

using Measurement = double (*)(const std::filesystem::path&, const char*);

Comparison startup(Measurement measure, Comparison::Measure unit) {
    const auto host = besideThisProgram("bench-minimal-host"), peer = besideThisProgram("bench-qt-window");
    return {.ours = {"Orvane", [=] { return measure(host, "--quit-after-first-frame"); }},
            .peer = {"Qt Widgets", [=] { return measure(peer, nullptr); }},
            .repeats = 11,
            .measure = unit};
}

const Registration time("startup", [] { return startup(secondsToEnd, Comparison::Measure::seconds); });
const Registration memory("startup-memory", [] { return startup(peakBytes, Comparison::Measure::bytes); });

} // namespace
} // namespace orvane::bench

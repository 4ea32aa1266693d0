// From starting the process to the first frame of its window, to its end, and the most memory that took: the minimal
// host against a Qt Widgets window of the same size and content. Both run without a display, each in a process of its
// own, say on their standard output when they have first painted, and then end in the same way.

#include "bench/Benchmark.h"
#include "bench/RemotePeer.h"

#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

extern char** environ;

namespace orvane::bench {
namespace {

std::vector<char*> argumentsOf(const std::string& path, const char* option) {
    return {const_cast<char*>(path.c_str()), const_cast<char*>(option), nullptr};
}

void expectSuccess(const std::string& path, int status) {
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(path + " failed");
}

/// What the program says once it has first painted.
constexpr std::string_view firstFrameLine = "first frame\n";

/// Starts the program, and waits for its first frame, and then for its end. Returns the seconds to the one or the
/// other.
double secondsTo(bool toEnd, const std::filesystem::path& program, const char* option, bool* painted) {
    const std::string path = program.string();
    auto arguments = argumentsOf(path, option);
    int output[2];
    if (pipe(output) != 0)
        fail("can't make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    int status = 0;
    std::string said;
    double toFirstFrame = 0;
    const auto start = std::chrono::steady_clock::now();
    const double seconds = secondsTaken([&] {
        pid_t child = 0;
        if (posix_spawn(&child, path.c_str(), &actions, nullptr, arguments.data(), environ) != 0)
            fail("can't start " + path);
        close(output[1]);
        char byte = 0;
        while (said.size() < firstFrameLine.size() && read(output[0], &byte, 1) == 1)
            said += byte;
        toFirstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        waitpid(child, &status, 0);
    });
    posix_spawn_file_actions_destroy(&actions);
    close(output[0]);
    expectSuccess(path, status);
    *painted = said == firstFrameLine;
    return toEnd ? seconds : toFirstFrame;
}

/// The most memory the program held, read as it ends. What the system counts for a child takes in the memory of the
/// process that started it, so the child is stopped at its end and its own high-water mark read then.
double peakBytes(const std::filesystem::path& program, const char* option, bool* painted) {
    const std::string path = program.string();
    auto arguments = argumentsOf(path, option);
    int output[2];
    if (pipe(output) != 0)
        fail("can't make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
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
    close(output[1]);
    std::string said(64, '\0');
    said.resize(std::max<ssize_t>(read(output[0], said.data(), said.size()), 0));
    close(output[0]);
    *painted = said == firstFrameLine;
    expectSuccess(path, status);
    if (!(peak > 0))
        fail("can't read the memory of " + path);
    return peak;
}

Contender starting(std::string name, std::filesystem::path program, const char* option, bool toEnd) {
    auto painted = std::make_shared<bool>(false);
    return {std::move(name), [=] { return secondsTo(toEnd, program, option, painted.get()); },
            [painted] {
                return Outcome{{*painted ? 1.0 : 0.0}, {}};
            }};
}

Comparison startup(bool toEnd) {
    return {.ours = starting("Orvane", besideThisProgram("bench-minimal-host"), "--quit-after-first-frame", toEnd),
            .peer = starting("Qt Widgets", besideThisProgram("bench-qt-window"), nullptr, toEnd),
            .repeats = 11};
}

Contender holding(std::string name, std::filesystem::path program, const char* option) {
    auto painted = std::make_shared<bool>(false);
    return {std::move(name), [=] { return peakBytes(program, option, painted.get()); },
            [painted] {
                return Outcome{{*painted ? 1.0 : 0.0}, {}};
            }};
}

const Registration time("startup", 1.0, [] { return startup(false); });
const Registration exit("startup-exit", 1.0, [] { return startup(true); });
const Registration memory("startup-memory", 1.0, [] {
    return Comparison{.ours = holding("Orvane", besideThisProgram("bench-minimal-host"), "--quit-after-first-frame"),
                      .peer = holding("Qt Widgets", besideThisProgram("bench-qt-window"), nullptr),
                      .repeats = 11,
                      .measure = Comparison::Measure::bytes};
});

} // namespace
} // namespace orvane::bench

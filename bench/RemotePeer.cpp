/*
 * Runs another program as a child process and talks to it over two pipes. The constructor starts
 * it, run() sends one request line and parses the one-line answer, and the destructor hangs up and
 * then reaps the child. The contender's two functions share the peer, so the pipes stay open while
 * either function exists.
 */
#include "bench/RemotePeer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

extern char** environ;

namespace orvane::bench {

std::filesystem::path besideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

RemotePeer::RemotePeer(const std::filesystem::path& program, std::vector<std::string> arguments)
    : name_(program.filename().string()) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        fail("can't make pipes for " + name_);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // Once duplicated, the original ends must go: a child still holding toChild[1] would never
    // read an end of file on its own input.
    for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
        posix_spawn_file_actions_addclose(&actions, end);
    const std::string path = program.string();
    arguments.insert(arguments.begin(), path);
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int started = posix_spawn(&child_, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the child's ends closed, fgetc in run() meets EOF when the child
    // dies instead of blocking.
    close(toChild[0]);
    close(fromChild[1]);
    if (started != 0)
        fail("can't start " + path);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

RemotePeer::~RemotePeer() {
    std::fclose(input_);
    std::fclose(output_);
    int status = 0;
    waitpid(child_, &status, 0);
}

double RemotePeer::run() {
    std::fputs("run\n", input_);
    std::fflush(input_);
    std::string line;
    for (int character; (character = std::fgetc(output_)) != EOF && character != '\n';)
        line += static_cast<char>(character);
    if (line.empty() || line.starts_with("error"))
        fail(name_ + " failed: " + (line.empty() ? "it ended" : line));
    // An answer of "0.25 1100 720" gives 0.25 seconds and the counts 1100 and 720.
    std::istringstream in(line);
    double seconds = 0;
    in >> seconds;
    counts_.clear();
    for (double count; in >> count;)
        counts_.push_back(count);
    return seconds;
}

Contender remoteContender(std::string name, std::shared_ptr<RemotePeer> peer) {
    return {std::move(name), [peer] { return peer->run(); }, [peer] { return Outcome{peer->lastCounts(), {}}; }};
}

} // namespace orvane::bench

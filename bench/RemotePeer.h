#pragma once

#include "bench/Benchmark.h"

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace orvane::bench {

/// The programs that the benchmark is built with, beside it.
std::filesystem::path besideThisProgram(const std::string& name);

/// A peer in a program of its own, which does its work once for each line "run" that it reads and answers with the
/// seconds that took and its counts.
class RemotePeer {
public:
    RemotePeer(const std::filesystem::path& program, std::vector<std::string> arguments);
    ~RemotePeer();
    RemotePeer(const RemotePeer&) = delete;
    RemotePeer& operator=(const RemotePeer&) = delete;

    /// Seconds, as the peer timed them.
    double run();
    const std::vector<double>& lastCounts() const { return counts_; }

private:
    pid_t child_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    std::vector<double> counts_;
    std::string name_;
};

/// The contender whose work a remote peer does.
Contender remoteContender(std::string name, std::shared_ptr<RemotePeer> peer);

} // namespace orvane::bench

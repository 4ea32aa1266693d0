#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace orvane::fuzzing {

/// Stops the run as a crash, which the fuzzer keeps as a finding, when what should hold for every input does not.
inline void expect(bool holds, std::string_view what) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace orvane::fuzzing

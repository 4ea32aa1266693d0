#pragma once

#include <functional>

namespace orvane {

/// Turns the share of an animation's time that has passed, from 0 to 1, into the share of its way.
class AITimingFunction {
public:
    using Block = std::function<double(double)>;

    /// A host may replace these.
    static AITimingFunction linear, easeIn, easeOut, easeInOut;

    explicit AITimingFunction(Block block) : block_(std::move(block)) {}

    const Block& block() const { return block_; }

private:
    Block block_;
};

} // namespace orvane

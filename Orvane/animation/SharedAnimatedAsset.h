#pragma once

#include "AnimatedImage/AIAsset.h"

namespace orvane {

/// Names an animated asset: the directory "<value>.anim" of Orvane's bundle.
class SharedAnimatedAsset {
public:
    SharedAnimatedAsset(const char* value) : value_(value) {}
    explicit SharedAnimatedAsset(std::string value) : value_(std::move(value)) {}

    const std::string& value() const { return value_; }
    /// Null when there is no such directory or it can't be read. No name reaches outside the bundle.
    Ref<AIAsset> load() const;

private:
    std::string value_;
};

} // namespace orvane

#pragma once

#include "platform/core/JSON.h"

namespace orvane {

/// What the metadata file of an asset directory says. Use it under one of the two names below.
template <class Number>
struct AIAssetMetadata {
    /// In points.
    Number width = 0, height = 0;
    /// Frames a second.
    Number framerate = 0;
    /// A regular expression. The frames are the entries of the directory in whose absolute path it is found.
    std::string pattern;

    /// All four keys are required, and others are ignored. On failure, `error` receives a line that says why.
    static std::optional<AIAssetMetadata> decode(const JSON& json, std::string* error = nullptr);
    JSON encode() const;

    bool operator==(const AIAssetMetadata&) const = default;
};

using AIFileAssetInfo = AIAssetMetadata<double>;
/// For a host that describes animated images in single precision.
using AIAnimationInfo = AIAssetMetadata<float>;

} // namespace orvane

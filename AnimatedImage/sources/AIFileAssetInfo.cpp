/*
 * Converts asset metadata from and to JSON, in double or single precision.
 */
#include "AnimatedImage/sources/AIFileAssetInfo.h"

#include <cmath>
#include <limits>

namespace orvane {

template <class Number>
std::optional<AIAssetMetadata<Number>> AIAssetMetadata<Number>::decode(const JSON& json, std::string* error) {
    const auto fail = [&](const std::string& key, const std::string& expected) {
        if (error)
            *error = "Expected " + expected + " for the key \"" + key + '"';
        return std::nullopt;
    };

    AIAssetMetadata info;
    // The keys are checked in this order, so the error names the first one that is wrong.
    for (const auto& [key, field] :
         {std::pair("width", &info.width), {"height", &info.height}, {"framerate", &info.framerate}}) {
        // The limit depends on the precision: 1e39 passes as a double but is refused for a float,
        // where the cast below would be undefined.
        const auto number = json[key].number();
        if (!number || std::abs(*number) > std::numeric_limits<Number>::max())
            return fail(key, "a number");
        *field = static_cast<Number>(*number);
    }
    const auto pattern = json["pattern"].string();
    if (!pattern)
        return fail("pattern", "a string");
    info.pattern = *pattern;
    return info;
}

template <class Number>
JSON AIAssetMetadata<Number>::encode() const {
    return JSON(JSON::Members{
        {"width", JSON(width)}, {"height", JSON(height)}, {"framerate", JSON(framerate)}, {"pattern", JSON(pattern)}});
}

// The member definitions are in this file and not in the header, so each precision in use must be
// instantiated here.
template struct AIAssetMetadata<double>;
template struct AIAssetMetadata<float>;

} // namespace orvane

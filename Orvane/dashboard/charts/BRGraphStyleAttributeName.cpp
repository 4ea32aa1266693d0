/*
 * Converts loosely typed style values to the types that charts use, giving none instead of failing
 * when the type doesn't fit.
 */
#include "Orvane/dashboard/charts/BRGraphStyleAttributeName.h"

namespace orvane {
namespace {

// any_cast matches the exact type only, so each signed width is tried in turn; an unsigned number
// gives none.
std::optional<long long> integer(const std::any& value) {
    if (const auto* number = std::any_cast<int>(&value))
        return *number;
    if (const auto* number = std::any_cast<long>(&value))
        return *number;
    if (const auto* number = std::any_cast<long long>(&value))
        return *number;
    return std::nullopt;
}

} // namespace

std::optional<NSColor> graphStyleColor(const std::any& value) {
    const auto* color = std::any_cast<NSColor>(&value);
    return color ? std::optional(*color) : std::nullopt;
}

std::optional<double> graphStyleNumber(const std::any& value) {
    if (const auto* number = std::any_cast<double>(&value))
        return *number;
    const auto whole = integer(value);
    return whole ? std::optional(static_cast<double>(*whole)) : std::nullopt;
}

// A number serves as a flag too: 0 is false, and 2 or -1 is true.
std::optional<bool> graphStyleBool(const std::any& value) {
    if (const auto* flag = std::any_cast<bool>(&value))
        return *flag;
    const auto whole = integer(value);
    return whole ? std::optional(*whole != 0) : std::nullopt;
}

// Takes a CGFloat alone; an integer isn't converted, unlike in graphStyleNumber().
std::optional<CGFloat> graphStyleCGFloat(const std::any& value) {
    const auto* number = std::any_cast<CGFloat>(&value);
    return number ? std::optional(*number) : std::nullopt;
}

std::any graphStyleHalf(const std::any& value, bool isUpper) {
    const auto* pair = std::any_cast<std::vector<std::any>>(&value);
    // Anything but a filled list applies to both halves as it is. A list of one entry also serves
    // both, being its own front and back.
    if (!pair || pair->empty())
        return value;
    return isUpper ? pair->front() : pair->back();
}

} // namespace orvane

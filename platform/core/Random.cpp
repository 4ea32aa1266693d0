/*
 * Draws all numbers from one generator, either seeded by the device or put in its place by
 * replaceSeed.
 */
#include "platform/core/Random.h"

#include "platform/core/private/Replaceable.h"

#include <limits>
#include <memory>
#include <random>

namespace orvane {
namespace {

Replaceable<std::shared_ptr<std::mt19937>> seeded;
std::mutex drawing;

} // namespace

std::uint32_t Random::next() {
    static const auto unseeded = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device()};
        return std::make_shared<std::mt19937>(seed);
    }();
    // The copied pointer keeps the generator alive even if its replacement ends during the draw.
    const auto generator = seeded.replacement().value_or(unseeded);
    const std::lock_guard lock(drawing);
    return static_cast<std::uint32_t>((*generator)());
}

double Random::unit() {
    // Dividing by the largest draw, not by one more, is what lets 1 itself occur.
    return static_cast<double>(next()) / std::numeric_limits<std::uint32_t>::max();
}

std::string Random::uuidString() {
    std::string uuid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        // Both 16 and 4 divide 2^32, so the remainders favour no digit. The dashes and the 4 stay.
        if (digit == 'x')
            digit = "0123456789ABCDEF"[next() % 16];
        else if (digit == 'v')
            digit = "89AB"[next() % 4];
    }
    return uuid;
}

Subscription Random::replaceSeed(std::uint32_t seed) {
    return seeded.replace(std::make_shared<std::mt19937>(seed));
}

} // namespace orvane

#include "host/BrenvaUIKit/theme/BRXThemedColor.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace orvane {
namespace {

/// A dynamic colour carries only a number, so what it is made of is kept here under that number.
struct Recipe {
    NSColor first, second;
    /// How much of the second colour there is in each appearance.
    CGFloat lightShare, darkShare;

    bool operator==(const Recipe&) const = default;
};

std::mutex recipesMutex;

std::vector<Recipe>& recipes() {
    static std::vector<Recipe> known;
    return known;
}

Recipe recipeAt(std::uint32_t index) {
    const std::lock_guard lock(recipesMutex);
    return recipes()[index];
}

NSColor::Components resolve(std::uint32_t index, NSAppearance appearance) {
    const Recipe recipe = recipeAt(index);
    const CGFloat share = appearance == NSAppearance::dark ? recipe.darkShare : recipe.lightShare;
    return NSColor(recipe.first.resolved(appearance))
        .blended(share, NSColor(recipe.second.resolved(appearance)))
        .resolved();
}

NSColor colorFrom(const Recipe& recipe) {
    const std::lock_guard lock(recipesMutex);
    const std::size_t index = std::ranges::find(recipes(), recipe) - recipes().begin();
    if (index == recipes().size())
        recipes().push_back(recipe);
    return NSColor::dynamic(resolve, static_cast<std::uint32_t>(index));
}

} // namespace

NSColor BRXThemedColor::color() const {
    return colorFrom({any, dark, 0, 1});
}

NSColor colors::rgb(std::uint32_t value, CGFloat alpha) {
    return rgba(value << 8).withAlphaComponent(alpha);
}

NSColor colors::rgba(std::uint32_t value) {
    return NSColor(NSColor::Components::fromRGBA(value));
}

NSColor colors::mix(const NSColor& from, const NSColor& to, CGFloat fraction) {
    return colorFrom({from, to, fraction, fraction});
}

} // namespace orvane

#pragma once

#include "UIToolKit/HorizontalAlignment.h"

#include <concepts>

namespace orvane {

/// Tells a footer on which side its button and titles stand.
template <class Provider>
concept FooterAlignmentProvider = requires {
    { Provider::alignment } -> std::convertible_to<HorizontalAlignment>;
};

/// The buttons first, at the leading side.
struct NaturalAlignmentProvider {
    static constexpr HorizontalAlignment alignment = HorizontalAlignment::natural;
};

/// The titles first, and the buttons at the trailing side.
struct InvertedNaturalAlignmentProvider {
    static constexpr HorizontalAlignment alignment = HorizontalAlignment::invertedNatural;
};

} // namespace orvane

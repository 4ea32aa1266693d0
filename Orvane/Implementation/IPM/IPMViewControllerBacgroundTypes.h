#pragma once

#include "platform/views/NSView.h"

#include <variant>

namespace orvane {

/// What a banner's own view is, under whatever it shows.
namespace IPMViewControllerBacgroundTypes {

/// Made by the closure.
struct Custom {
    std::function<Ref<NSView>()> make;
};
/// A plain view that doesn't clip.
struct None {};
/// A raised card.
struct Banner {};

} // namespace IPMViewControllerBacgroundTypes

using IPMViewControllerBacgroundType =
    std::variant<IPMViewControllerBacgroundTypes::Custom, IPMViewControllerBacgroundTypes::None,
                 IPMViewControllerBacgroundTypes::Banner>;

} // namespace orvane

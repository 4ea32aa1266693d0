#pragma once

namespace orvane::BRXComponentType::Control {

/// Primary is filled with the accent, secondary is outlined, plain shows only its content and a tile is a card.
enum class Style { primary, secondary, plain, tile };
enum class Size { small, medium, large, extraLarge };
/// A titled button has the height and margins of its size. An arbitrary one is as large as its content.
enum class Kind { titledButton, arbitrary };

} // namespace orvane::BRXComponentType::Control

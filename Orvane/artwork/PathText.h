#pragma once

#include "platform/graphics/CGPath.h"

#include <string_view>

namespace orvane {

/// Reads a path written as letters and numbers. y runs up; angles are in degrees, anticlockwise from the x axis.
///
///     M x y                  starts a subpath
///     L x y …                lines, one for each pair
///     H x, V y               a horizontal or a vertical line
///     F radius               rounds the corner between the line before and the line after
///     C x1 y1 x2 y2 x y      a cubic curve: its two control points and its end
///     A x y radius from to   an arc about a centre, joined on by a line where it starts elsewhere
///     Z                      closes the subpath
///
/// These start a subpath of their own:
///
///     S x y radius from to   an arc, which may be continued
///     O x y radius           a circle
///     R x y w h radius       a rounded rectangle
///     D x y                  a dot: a stroke so short that only its round caps show
///
/// The text is part of the program, so a mistake in it is fatal.
CGPath parsePathText(std::string_view text);

} // namespace orvane

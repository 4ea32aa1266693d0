#pragma once

#include "platform/graphics/NSColor.h"

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

namespace orvane {

/// The key of one style of a chart. A host may make keys of its own, which no chart reads.
///
/// A value is stored as it comes. In the mirrored charts a value may also be a `std::vector<std::any>` of two, the
/// first for the upper half and the last for the lower one.
struct BRGraphStyleAttributeName {
    BRGraphStyleAttributeName(std::string rawValue) : rawValue(std::move(rawValue)) {}
    BRGraphStyleAttributeName(const char* rawValue) : rawValue(rawValue) {}

    // Each key's text is its own name.

    /// Colour of an area's line.
    static const BRGraphStyleAttributeName strokeColor;
    /// Fill of an area, and of a column in its plain state.
    static const BRGraphStyleAttributeName fillColor;
    /// Fill of the column under the pointer; the plain fill without it.
    static const BRGraphStyleAttributeName hoverFillColor;
    /// Fill of the selected column; the hover fill without it.
    static const BRGraphStyleAttributeName selectedFillColor;
    /// Columns take the samples last to first.
    static const BRGraphStyleAttributeName reversedValueOrder;
    /// A fixed width of every column, the spaces stretching between them.
    static const BRGraphStyleAttributeName columnWidth;
    /// The gap between columns whose width is derived from the room. 4 without it.
    static const BRGraphStyleAttributeName spaceWidth;
    /// The pointer hovers and clicks select columns.
    static const BRGraphStyleAttributeName selectable;
    /// Columns are at least as high as their rounding. True without it.
    static const BRGraphStyleAttributeName useRoundnessMinimumSize;
    /// The margin before the first column, and after the last where the column width is fixed.
    static const BRGraphStyleAttributeName leadingAndTrailingSpace;
    /// The `CACornerMask` of the corners that are rounded. All without it.
    static const BRGraphStyleAttributeName cornerMask;
    /// The corner radius as a share of half a column's width.
    static const BRGraphStyleAttributeName roundness;
    /// Columns animate to a new height. True without it.
    static const BRGraphStyleAttributeName animatesDataChanges;
    /// A column of 0 or less shows as an outline rather than not at all.
    static const BRGraphStyleAttributeName columnSpecialZero;
    /// Columns at or below it take `belowThresholdColor`, in any state.
    static const BRGraphStyleAttributeName criticalThreshold;
    static const BRGraphStyleAttributeName belowThresholdColor;
    /// The line between the halves of a mirrored column chart, hidden without it.
    static const BRGraphStyleAttributeName mirrorSeparatorColor;
    /// A `CGFloat`: 1 without it.
    static const BRGraphStyleAttributeName mirrorSeparatorWidth;
    /// Read by no chart: an area chart's smoothness is a property of its view.
    static const BRGraphStyleAttributeName smoothness;

    std::string rawValue;

    bool operator==(const BRGraphStyleAttributeName&) const = default;
};

inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::strokeColor{"strokeColor"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::fillColor{"fillColor"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::hoverFillColor{"hoverFillColor"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::selectedFillColor{"selectedFillColor"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::reversedValueOrder{"reversedValueOrder"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::columnWidth{"columnWidth"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::spaceWidth{"spaceWidth"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::selectable{"selectable"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::useRoundnessMinimumSize{"useRoundnessMinimumSize"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::leadingAndTrailingSpace{"leadingAndTrailingSpace"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::cornerMask{"cornerMask"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::roundness{"roundness"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::animatesDataChanges{"animatesDataChanges"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::columnSpecialZero{"columnSpecialZero"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::criticalThreshold{"criticalThreshold"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::belowThresholdColor{"belowThresholdColor"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::mirrorSeparatorColor{"mirrorSeparatorColor"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::mirrorSeparatorWidth{"mirrorSeparatorWidth"};
inline const BRGraphStyleAttributeName BRGraphStyleAttributeName::smoothness{"smoothness"};

/// Hashes a name by its text, so that names can key a map.
struct BRGraphStyleAttributeNameHash {
    std::size_t operator()(const BRGraphStyleAttributeName& name) const {
        return std::hash<std::string>()(name.rawValue);
    }
};

using BRGraphStyleAttributes = std::unordered_map<BRGraphStyleAttributeName, std::any, BRGraphStyleAttributeNameHash>;

// How a style value is read. A value of another type counts as absent.

/// An `NSColor`.
std::optional<NSColor> graphStyleColor(const std::any& value);
/// A `double`, or an integer, which is converted.
std::optional<double> graphStyleNumber(const std::any& value);
/// A `bool`, or an integer, true when it is not 0.
std::optional<bool> graphStyleBool(const std::any& value);
/// A `CGFloat` alone.
std::optional<CGFloat> graphStyleCGFloat(const std::any& value);
/// What the upper or the lower half of a mirrored chart takes of a value: the first or the last of a pair, or the
/// value itself when it is no pair.
std::any graphStyleHalf(const std::any& value, bool isUpper);

} // namespace orvane

template <>
struct std::hash<orvane::BRGraphStyleAttributeName> : orvane::BRGraphStyleAttributeNameHash {};

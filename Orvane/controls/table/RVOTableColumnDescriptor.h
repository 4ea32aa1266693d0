#pragma once

#include "Orvane/controls/table/RVOTableColumnTag.h"
#include "platform/graphics/Geometry.h"

#include <optional>
#include <variant>

namespace orvane {

/// One column of a multi-column row, from the leading edge: its tag, its width, whether its cell hides while the row
/// is idle, and what the header shows above it. Rows and their header are built from the same list.
///
/// A fixed column is exactly `value` points wide. The weighted columns of a row share what is left over in proportion
/// to their values, which should be above zero.
struct RVOTableColumnDescriptor {
    enum class Autoresizing { fixed, weigthed };

    /// The column's title in the header row: its text, whether it sorts, and where it goes.
    struct Header {
        /// How many columns before and after this one the title spans. It is where the title goes, no more.
        struct ColumnsToMerge {
            int previous = 0;
            int next = 0;

            static ColumnsToMerge columns(int previous, int next) { return {previous, next}; }
            bool operator==(const ColumnsToMerge&) const = default;
        };

        /// The edge, or the middle, of the title's span that the title is tied to, with the offset of that tie.
        struct Leading {
            CGFloat offset = 0;
            bool operator==(const Leading&) const = default;
        };
        /// Against the trailing edge, moved by `offset`.
        struct Trailing {
            CGFloat offset = 0;
            bool operator==(const Trailing&) const = default;
        };
        /// Centred in the column, moved by `offset`.
        struct Center {
            CGFloat offset = 0;
            bool operator==(const Center&) const = default;
        };
        using Alignment = std::variant<Leading, Trailing, Center>;

        /// Localised already.
        std::string name;
        /// The header puts a sort cell in the column.
        bool sortable = false;
        ColumnsToMerge columnsToMerge;
        Alignment alignment = Leading{};
        bool multilined = false;

        static Header header(std::string name, bool sortable, ColumnsToMerge mergeWith, Alignment alignment,
                             bool multilined);
        bool operator==(const Header&) const = default;
    };

    std::optional<Header> header;
    /// The width in points of a fixed column, or the weight of a weighted one.
    CGFloat value = 0;
    RVOTableColumnTag tag;
    Autoresizing autoresizing = Autoresizing::fixed;
    /// Hidden while the row is neither hovered nor focused.
    bool autohide = false;

    static RVOTableColumnDescriptor fixed(CGFloat width, RVOTableColumnTag tag, bool autohide,
                                          std::optional<Header> header);
    static RVOTableColumnDescriptor weighted(CGFloat weight, RVOTableColumnTag tag, bool autohide,
                                             std::optional<Header> header);
    bool operator==(const RVOTableColumnDescriptor&) const = default;
};

} // namespace orvane

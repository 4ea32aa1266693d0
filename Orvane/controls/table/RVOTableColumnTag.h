#pragma once

#include <string>

namespace orvane {

/// Names a column of a multi-column table: the key by which a row finds its cell and the header reports its sort.
///
/// Its text is its whole identity. Any text will do; the presets are the names that screens share.
struct RVOTableColumnTag {
    std::string value;

    RVOTableColumnTag() = default;
    RVOTableColumnTag(std::string value) : value(std::move(value)) {}
    RVOTableColumnTag(const char* value) : value(value) {}

    bool operator==(const RVOTableColumnTag&) const = default;

    /// The tag of a cell that was never given one.
    static const RVOTableColumnTag none;
    /// The column of the check box of a selectable row, and of the header's select-all box.
    static const RVOTableColumnTag select;
    static const RVOTableColumnTag icon;
    static const RVOTableColumnTag name;
    static const RVOTableColumnTag location;
    static const RVOTableColumnTag description;
    static const RVOTableColumnTag action;
    static const RVOTableColumnTag more;
    static const RVOTableColumnTag category;
    static const RVOTableColumnTag size;
    static const RVOTableColumnTag items;
    static const RVOTableColumnTag collapse;
    static const RVOTableColumnTag time;
};

inline const RVOTableColumnTag RVOTableColumnTag::none{""};
inline const RVOTableColumnTag RVOTableColumnTag::select{"select"};
inline const RVOTableColumnTag RVOTableColumnTag::icon{"icon"};
inline const RVOTableColumnTag RVOTableColumnTag::name{"name"};
inline const RVOTableColumnTag RVOTableColumnTag::location{"location"};
inline const RVOTableColumnTag RVOTableColumnTag::description{"description"};
inline const RVOTableColumnTag RVOTableColumnTag::action{"action"};
inline const RVOTableColumnTag RVOTableColumnTag::more{"more"};
inline const RVOTableColumnTag RVOTableColumnTag::category{"category"};
inline const RVOTableColumnTag RVOTableColumnTag::size{"size"};
inline const RVOTableColumnTag RVOTableColumnTag::items{"items"};
inline const RVOTableColumnTag RVOTableColumnTag::collapse{"collapse"};
inline const RVOTableColumnTag RVOTableColumnTag::time{"time"};

} // namespace orvane

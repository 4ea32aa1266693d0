/*
 * Named factories for the columns of a table row and for their header titles: the factory called
 * decides whether the number given counts as points or as a weight.
 */
#include "Orvane/controls/table/RVOTableColumnDescriptor.h"

namespace orvane {

RVOTableColumnDescriptor::Header RVOTableColumnDescriptor::Header::header(std::string name, bool sortable,
                                                                          ColumnsToMerge mergeWith, Alignment alignment,
                                                                          bool multilined) {
    // The braces fill the members in the order the struct declares them, so a change of that order
    // must be made here too.
    return {std::move(name), sortable, mergeWith, alignment, multilined};
}

RVOTableColumnDescriptor RVOTableColumnDescriptor::fixed(CGFloat width, RVOTableColumnTag tag, bool autohide,
                                                         std::optional<Header> header) {
    return {std::move(header), width, std::move(tag), Autoresizing::fixed, autohide};
}

// With 400 points left over, weights 1 and 3 give columns of 100 and 300.
RVOTableColumnDescriptor RVOTableColumnDescriptor::weighted(CGFloat weight, RVOTableColumnTag tag, bool autohide,
                                                            std::optional<Header> header) {
    return {std::move(header), weight, std::move(tag), Autoresizing::weigthed, autohide};
}

} // namespace orvane

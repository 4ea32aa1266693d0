#pragma once

#include <algorithm>

namespace orvane {

/// A stretch of a text, in UTF-16 units, from where the person began to where the caret is. Either may come first.
struct TextSelection {
    int anchor = 0;
    int caret = 0;

    int start() const { return std::min(anchor, caret); }
    int end() const { return std::max(anchor, caret); }
    bool isEmpty() const { return anchor == caret; }

    bool operator==(const TextSelection&) const = default;
};

} // namespace orvane

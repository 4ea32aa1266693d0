#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane {

/// A compiled pattern in ICU's syntax. Cheap to copy, and for any thread.
///
/// Patterns and texts may come from outside: a search that takes too many steps or too much memory is given up.
class NSRegularExpression {
public:
    /// The matched part of the searched text, then that of each capture group. A group that took no part is empty.
    using Match = std::vector<std::string_view>;

    enum class Outcome { found, notFound, gaveUp };

    /// None when the pattern is not valid.
    static std::optional<NSRegularExpression> compile(std::string_view pattern);

    /// Looks for a match anywhere in `text`.
    Outcome search(std::string_view text) const;
    /// From first to last, without overlaps. A search that is given up ends the list.
    std::vector<Match> matches(std::string_view text) const;

private:
    struct Compiled;

    explicit NSRegularExpression(std::shared_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) {}

    std::shared_ptr<const Compiled> compiled_;
};

} // namespace orvane

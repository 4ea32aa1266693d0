/*
 * Collects typed characters into a prefix and looks it up among names. `takes` must be asked
 * first, since `match` adds whatever the event holds to the text.
 */
#include "host/BrenvaUIKit/menus/TypeSelection.h"

#include "platform/core/text/Strings.h"

#include <algorithm>
#include <numeric>

namespace orvane {
namespace {

constexpr TimeInterval longestPause = 1;

std::optional<std::size_t> findPrefix(const std::vector<std::string>& names, const std::string& prefix,
                                      std::size_t from) {
    // Names are cut to the prefix's length in graphemes, so that containing the prefix means
    // starting with it. Shorter names are padded with empty strings.
    const std::size_t length = graphemes(prefix).size();
    for (std::size_t step = 0; step < names.size(); ++step) {
        // Goes round once: from 3 in a list of 4, it tries 3, 0, 1, 2.
        const std::size_t index = (from + step) % names.size();
        auto letters = graphemes(names[index]);
        letters.resize(length);
        if (localizedStandardContains(std::accumulate(letters.begin(), letters.end(), std::string()), prefix))
            return index;
    }
    return std::nullopt;
}

} // namespace

bool TypeSelection::isTyping() const {
    return !typed_.empty() && Clock::uptime() - lastKeyTime_ < longestPause;
}

bool TypeSelection::takes(const NSEvent& event) const {
    // Shift is allowed for capitals; other modifiers leave the key to shortcuts.
    if (!(event.modifierFlags - NSEvent::Modifier::shift).isEmpty())
        return false;
    return event.key == NSEvent::Key::space ? isTyping()
                                            : event.key == NSEvent::Key::character && !event.characters.empty();
}

std::optional<std::size_t> TypeSelection::match(const NSEvent& event, const std::vector<std::string>& names,
                                                std::optional<std::size_t> current) {
    if (!isTyping())
        reset();
    typed_ += event.key == NSEvent::Key::space ? " " : event.characters;
    lastKeyTime_ = Clock::uptime();

    const auto letters = graphemes(typed_);
    if (letters.size() > 1) {
        // Starts at the current entry, so a longer prefix can stay on it.
        if (const auto found = findPrefix(names, typed_, current.value_or(0)))
            return found;
    }
    // "ss" first looks for that prefix, then steps to the next "s"; "sa" without a match finds
    // nothing.
    if (std::ranges::any_of(letters, [&](const auto& letter) { return letter != letters.front(); }))
        return std::nullopt;
    return findPrefix(names, letters.front(), current ? *current + 1 : 0);
}

} // namespace orvane

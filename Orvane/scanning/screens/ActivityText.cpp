#include "Orvane/scanning/screens/ActivityText.h"

#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

/// The length of the control character at the start of valid UTF-8 text, or 0 when there is none there: C0, DEL, C1
/// and the line and paragraph separators.
std::size_t controlCharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    if (byte(0) < 0x20 || byte(0) == 0x7F)
        return 1;
    if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F)
        return 2;
    if (text.size() >= 3 && byte(0) == 0xE2 && byte(1) == 0x80 && (byte(2) == 0xA8 || byte(2) == 0xA9))
        return 3;
    return 0;
}

} // namespace

BRXTextField& fitActivityText(BRXTextField& label, const std::string& text,
                              const std::optional<std::string>& alternative) {
    if (!alternative) {
        label.setStringValue(text);
        return label;
    }
    const NSAttributedString measured(
        text, {.font = BRXFontManager::font(BRXFontManager::FontTypes::regular, label.font().pointSize)});
    label.setStringValue(label.bounds().width() < measured.size().width ? *alternative : text);
    return label;
}

std::optional<std::string> abbreviatedActivityPath(std::string_view path) {
    // The components as a file path has them: the root, then the names between the slashes. Repeated slashes count
    // as one, so that a path that starts with two is still a path and not a server.
    std::vector<std::string> components;
    if (path.starts_with('/'))
        components.emplace_back("/");
    for (std::string& name : split(path, '/')) {
        if (!name.empty())
            components.push_back(std::move(name));
    }
    if (components.size() < 2)
        return std::nullopt;
    const std::string first = components.front() == "/" ? "" : components.front();
    return first + "/.../.../" + components.back();
}

std::string displayableActivityPath(std::string_view path) {
    const std::string repaired = repairedUTF8(path);
    std::string shown;
    shown.reserve(repaired.size());
    for (std::string_view rest = repaired; !rest.empty();) {
        if (const std::size_t length = controlCharacterLength(rest)) {
            shown += replacementCharacter;
            rest.remove_prefix(length);
        } else {
            shown += rest.front();
            rest.remove_prefix(1);
        }
    }
    return shown;
}

} // namespace orvane

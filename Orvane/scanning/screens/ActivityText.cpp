#include "Orvane/scanning/screens/ActivityText.h"

#include "platform/core/text/Strings.h"

namespace orvane {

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

} // namespace orvane

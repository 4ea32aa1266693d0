/*
 * Checks, builds and reads URLs that are kept as one string. `fromString` accepts or refuses a
 * text as it stands, while `fileURLWithPath` escapes whatever it is given. The readers split the
 * text anew through `URLComponents` at each call, and decode only after splitting, so that an
 * escaped delimiter never counts as a real one.
 */
#include "platform/core/files/URL.h"

#include "platform/core/files/PercentEncoding.h"
#include "platform/core/files/URLComponents.h"
#include "platform/core/text/Strings.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

namespace orvane {
namespace {

bool isLetter(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
}

bool isAlphanumericOr(char byte, std::string_view others) {
    return isLetter(byte) || (byte >= '0' && byte <= '9') || others.find(byte) != std::string_view::npos;
}

bool isWellFormed(std::string_view text) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        // "%" is not among the characters listed below, so one without two hex digits after it, as
        // in "a%4", fails the whole text.
        const bool isEscape =
            text[index] == '%' && index + 2 < text.size() &&
            text.substr(index + 1, 2).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
        if (!isEscape && !isAlphanumericOr(text[index], "-._~:/?#[]@!$&'()*+,;="))
            return false;
    }
    return !text.empty();
}

bool isScheme(std::string_view text) {
    return !text.empty() && isLetter(text.front()) &&
           std::ranges::all_of(text, [](char byte) { return isAlphanumericOr(byte, "+-."); });
}

} // namespace

std::optional<URL> URL::fromString(std::string_view text) {
    const URL url{std::string(text)};
    // Splitting never fails, so it can come before the checks. "1a:b" is refused, as a scheme
    // starts with a letter, but "./1a:b" passes, as its colon comes after a slash and so belongs
    // to the path.
    const auto scheme = URLComponents(url).scheme;
    return isWellFormed(text) && (!scheme || isScheme(*scheme)) ? std::optional(url) : std::nullopt;
}

URL URL::fileURLWithPath(std::string_view path) {
    std::error_code error;
    const std::filesystem::path base = path.starts_with('/') ? "/" : std::filesystem::current_path(error);
    return URL("file://" + addingPercentEncoding(((error ? "/" : base) / path).native(), URLCharacters::path));
}

std::string URL::scheme() const {
    return URLComponents(*this).scheme.value_or("");
}

bool URL::isFileURL() const {
    return strcasecmp(scheme().c_str(), "file") == 0;
}

std::string URL::path() const {
    std::string path = URLComponents(*this).percentEncodedPath;
    // Goes before decoding, so that only real slashes are cut: "/a/" gives "/a", but "/a%2F" gives
    // "/a/".
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return removingPercentEncoding(path);
}

std::vector<std::string> URL::pathComponents() const {
    const std::string path = URLComponents(*this).percentEncodedPath;
    std::vector<std::string> components;
    if (path.starts_with('/'))
        components.emplace_back("/");
    // "/a//b%2Fc/" gives "/", "a" and "b/c": empty pieces are dropped, and the escaped slash
    // divides nothing.
    for (const std::string& component : split(path, '/')) {
        if (!component.empty())
            components.push_back(removingPercentEncoding(component));
    }
    return components;
}

std::string URL::lastPathComponent() const {
    const auto components = pathComponents();
    return components.empty() ? "" : components.back();
}

std::string URL::pathExtension() const {
    const std::string name = lastPathComponent();
    const std::size_t stop = name.rfind('.');
    // A name that only starts with a full stop, such as ".profile", has no extension. "a.tar.gz"
    // gives "gz".
    return stop == std::string::npos || stop == 0 ? "" : name.substr(stop + 1);
}

URL URL::appendingPathComponent(std::string_view component) const {
    URLComponents components(*this);
    if (!components.percentEncodedPath.ends_with('/'))
        components.percentEncodedPath += '/';
    components.percentEncodedPath += addingPercentEncoding(component, URLCharacters::path);
    return components.url().value_or(*this);
}

} // namespace orvane

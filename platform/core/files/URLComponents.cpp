/*
 * Splits a URL's text at its delimiters and joins the pieces again, without decoding them. An
 * absent piece differs from an empty one, so "a?" keeps its question mark. Query items hold their
 * escaped text too, and decode it only when a name or value is asked for.
 */
#include "platform/core/files/URLComponents.h"

#include "platform/core/files/PercentEncoding.h"
#include "platform/core/text/Strings.h"

namespace orvane {
namespace {

/// Cuts off the first `separator` and all after it, and returns the latter.
std::optional<std::string> takeAfter(char separator, std::string_view& text) {
    const std::size_t index = text.find(separator);
    if (index == std::string_view::npos)
        return std::nullopt;
    std::string tail(text.substr(index + 1));
    text = text.substr(0, index);
    return tail;
}

} // namespace

URLQueryItem::URLQueryItem(std::string_view name, std::optional<std::string_view> value)
    : encoded_(addingPercentEncoding(name, URLCharacters::queryItem)) {
    if (value)
        encoded_ += '=' + addingPercentEncoding(*value, URLCharacters::queryItem);
}

std::string URLQueryItem::name() const {
    // Without "=" the whole item is the name.
    return removingPercentEncoding(encoded_.substr(0, encoded_.find('=')));
}

std::optional<std::string> URLQueryItem::value() const {
    std::string_view item = encoded_;
    const auto value = takeAfter('=', item);
    // Only the first "=" divides: "a=b=c" has the value "b=c", "a=" an empty one and "a" none.
    return value ? std::optional(removingPercentEncoding(*value)) : std::nullopt;
}

URLComponents::URLComponents(const URL& url) {
    std::string_view rest = url.text_;
    // The fragment goes first, since it may hold "?", and the query next, since it may hold ":"
    // and "/". "a#b?c" thus has the fragment "b?c" and no query.
    percentEncodedFragment = takeAfter('#', rest);
    percentEncodedQuery = takeAfter('?', rest);
    // A colon after the first slash is part of the path, as in "a/b:c". With neither in the text
    // both positions are `npos`, and the test fails.
    if (const std::size_t colon = rest.find(':'); colon < rest.find('/')) {
        scheme = rest.substr(0, colon);
        rest.remove_prefix(colon + 1);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        authority = rest.substr(0, rest.find('/'));
        rest.remove_prefix(authority->size());
    }
    percentEncodedPath = rest;
}

std::vector<URLQueryItem> URLComponents::queryItems() const {
    std::vector<URLQueryItem> items;
    if (percentEncodedQuery && !percentEncodedQuery->empty()) {
        for (std::string& item : split(*percentEncodedQuery, '&'))
            items.push_back(URLQueryItem(std::move(item)));
    }
    return items;
}

void URLComponents::setQueryItems(const std::vector<URLQueryItem>& items) {
    // With no items the query stays absent, so its "?" goes as well.
    percentEncodedQuery.reset();
    for (const URLQueryItem& item : items)
        percentEncodedQuery = percentEncodedQuery ? *percentEncodedQuery + '&' + item.encoded_ : item.encoded_;
}

std::optional<URL> URLComponents::url() const {
    return URL::fromString((scheme ? *scheme + ':' : "") + (authority ? "//" + *authority : "") + percentEncodedPath +
                           (percentEncodedQuery ? '?' + *percentEncodedQuery : "") +
                           (percentEncodedFragment ? '#' + *percentEncodedFragment : ""));
}

} // namespace orvane

#pragma once

#include "platform/core/files/URL.h"

namespace orvane {

/// One "name=value" of a query. One that was read from a URL is written back exactly as it stood there.
class URLQueryItem {
public:
    URLQueryItem(std::string_view name, std::optional<std::string_view> value);

    std::string name() const;
    std::optional<std::string> value() const;

    bool operator==(const URLQueryItem&) const = default;

private:
    friend struct URLComponents;

    explicit URLQueryItem(std::string encoded) : encoded_(std::move(encoded)) {}

    std::string encoded_;
};

/// A URL taken apart, each piece still escaped. Putting it together again gives the same bytes.
struct URLComponents {
    explicit URLComponents(const URL& url);

    std::optional<std::string> scheme;
    /// User, host and port.
    std::optional<std::string> authority;
    std::string percentEncodedPath;
    std::optional<std::string> percentEncodedQuery;
    std::optional<std::string> percentEncodedFragment;

    std::vector<URLQueryItem> queryItems() const;
    void setQueryItems(const std::vector<URLQueryItem>& items);

    /// None when a piece holds what no URL may.
    std::optional<URL> url() const;
};

} // namespace orvane

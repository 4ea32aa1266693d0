#pragma once

#include <any>
#include <map>
#include <string>

namespace orvane {

/// The key of the `std::string` in an error's user info that tells the user what went wrong.
inline constexpr const char* NSLocalizedDescriptionKey = "NSLocalizedDescription";

/// Why something failed.
struct NSError {
    std::string domain;
    int code = 0;
    std::map<std::string, std::any, std::less<>> userInfo;
    /// What the domain itself says about the code, such as a system error's text. May be empty.
    std::string domainDescription;

    /// An error with `description` in its user info.
    static NSError withDescription(std::string domain, int code, std::string description);

    /// The description in the user info, else the domain's, else a general sentence that ends in
    /// "(domain error code.)".
    std::string localizedDescription() const;
};

} // namespace orvane

#pragma once

#include <string>

namespace orvane {

/// What a sign-in through the browser tells whoever shows it. Main thread only.
class ORVOpenIDLoginPresenting {
public:
    virtual void loginSucceeded() = 0;
    /// No address came, or the callback could not be exchanged. The presenter chooses the words.
    virtual void loginFailed() = 0;
    /// A stage starts; show the text beside a spinner.
    virtual void showProgress(const std::string& text) = 0;

protected:
    ~ORVOpenIDLoginPresenting() = default;
};

} // namespace orvane

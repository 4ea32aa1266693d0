#pragma once

namespace orvane {

/// May keep a banner's message from being loaded or shown.
class IPMViewLoadControllerDelegate {
public:
    virtual ~IPMViewLoadControllerDelegate() = default;

    /// Asked each time the banner is about to load or to show what it loaded. True shows the placeholder instead.
    virtual bool vetoesLoadedContent() const = 0;
};

} // namespace orvane

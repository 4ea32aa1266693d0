#pragma once

#include <string>

namespace orvane {

/// One thing that the user did or saw.
struct Report {
    enum class Kind { buttonClick, selection, action, screenView };

    Kind kind;
    /// The accessibility identifier of the control or the choice. Empty for a screen view.
    std::string identifier;
    /// The screen on which it happened.
    std::string route;
    /// Where on that screen: context names joined by full stops.
    std::string context;

    bool operator==(const Report&) const = default;
};

/// Takes the reports. What becomes of them is up to the host.
class ReportSink {
public:
    virtual ~ReportSink() = default;

    virtual void receive(const Report& report) = 0;
};

} // namespace orvane

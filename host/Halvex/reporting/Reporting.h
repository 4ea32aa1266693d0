#pragma once

#include "host/Halvex/navigation/RouteInfo.h"
#include "host/Halvex/reporting/Report.h"
#include "platform/core/Ref.h"

namespace orvane {

class NSAccessibility;
class SharedServicesProtocol;

/// Reports what the user does at one place in the application to the host's sink. A value, to be copied freely.
class Reporting {
public:
    /// Reports to nobody.
    Reporting() = default;
    Reporting(SharedServicesProtocol& sharedServices, RouteInfo routeInfo);

    const RouteInfo& routeInfo() const { return routeInfo_; }

    /// A copy with one more context name.
    [[nodiscard]] Reporting appended(std::string_view name) const;
    /// A copy with the context names "sheet" and `name` added.
    [[nodiscard]] Reporting forSheet(std::string_view name) const;

    /// Reports the control by its accessibility identifier. Call it before acting on the click.
    void reportButtonClick(const NSAccessibility& control) const;
    void reportSelection(std::string identifier) const;
    /// For a change to a control that is neither a click nor a choice from a menu.
    void reportAction(std::string identifier) const;
    void reportScreenView() const;

private:
    void report(Report::Kind kind, std::string identifier) const;

    Ref<ReportSink> sink_;
    RouteInfo routeInfo_;
    std::string context_;
};

} // namespace orvane

/*
 * Builds reports from a route and a dotted context and hands them to the sink that the shared
 * services gave at construction. Narrowing the context returns a copy, so a part of a screen can
 * get its own context while its parent's stays as it was. The public report methods all end in
 * `report`, which does nothing without a sink.
 */
#include "host/Halvex/reporting/Reporting.h"

#include "host/Halvex/services/SharedServicesProtocol.h"
#include "platform/views/accessibility/NSAccessibility.h"

namespace orvane {

Reporting::Reporting(SharedServicesProtocol& sharedServices, RouteInfo routeInfo)
    : sink_(sharedServices.reportSink()), routeInfo_(std::move(routeInfo)) {}

Reporting Reporting::appended(std::string_view name) const {
    Reporting copy = *this;
    // An empty side adds no full stop. `forSheet("confirm")` on the context "list" gives
    // "list.sheet.confirm", and on an empty one "sheet.confirm".
    if (!context_.empty() && !name.empty())
        copy.context_ += '.';
    copy.context_ += name;
    return copy;
}

Reporting Reporting::forSheet(std::string_view name) const {
    return appended("sheet").appended(name);
}

void Reporting::reportButtonClick(const NSAccessibility& control) const {
    report(Report::Kind::buttonClick, control.accessibilityIdentifier());
}

void Reporting::reportSelection(std::string identifier) const {
    report(Report::Kind::selection, std::move(identifier));
}

void Reporting::reportAction(std::string identifier) const {
    report(Report::Kind::action, std::move(identifier));
}

void Reporting::reportScreenView() const {
    report(Report::Kind::screenView, "");
}

void Reporting::report(Report::Kind kind, std::string identifier) const {
    if (const auto sink = sink_)
        sink->receive({kind, std::move(identifier), routeInfo_.route, context_});
}

} // namespace orvane

/*
 * Creates the section and preview controllers of a feature on demand, from classes that the
 * subclass names, and hands both the same services and cache. A weak reference to each lets a
 * repeated request find the live controller.
 */
#include "Orvane/dashboard/features/DashboardInfoBase.h"

#include "platform/core/Diagnostics.h"

namespace orvane {

DashboardInfoBase::DashboardInfoBase(Ref<SharedServicesProtocol> services, Ref<DataStorageAccessProtocol> cache)
    : services_(std::move(services)), cache_(std::move(cache)) {}

ViewControllerClass DashboardInfoBase::sectionControllerClass() const {
    fatalError();
}

ViewControllerClass DashboardInfoBase::previewControllerClass() const {
    fatalError();
}

std::string DashboardInfoBase::featureRoute() const {
    fatalError();
}

std::string DashboardInfoBase::reportingName() const {
    fatalError();
}

Ref<NSViewController> DashboardInfoBase::createSectionController(const ViewControllerSetupContext& parentContext) {
    if (auto live = sectionController_.lock())
        return live;
    // The caller must hold the result: only a weak reference stays here, so once the controller is
    // released the next request makes another.
    auto controller = sectionControllerClass().create(services_, cache_, parentContext);
    sectionController_ = controller;
    return controller;
}

Ref<NSViewController> DashboardInfoBase::createPreviewController(const ViewControllerSetupContext& parentContext) {
    if (auto live = previewController_.lock())
        return live;
    // The name is read only when a new preview is needed, so a live one is returned without it.
    const auto context = contextForPreview(parentContext, reportingName());
    auto controller = previewControllerClass().create(services_, cache_, context);
    previewController_ = controller;
    return controller;
}

ViewControllerSetupContext DashboardInfoBase::contextForPreview(const ViewControllerSetupContext& parentContext,
                                                                const std::string& feature) {
    // A reporting name of "Sample" gives the route "L2.FeaturePreview.Sample".
    const ModuleRouteInfo routeInfo{.route = "L2.FeaturePreview." + feature, .isEmbedded = true};
    return parentContext.with({.routeInfo = routeInfo});
}

} // namespace orvane

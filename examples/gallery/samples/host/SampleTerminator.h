#pragma once

#include "examples/gallery/samples/host/SampleNetworks.h"
#include "host/Halvex/apps/AppTerminating.h"

namespace orvane::gallery {

/// A made-up running application, with a coloured tile as its icon.
class SampleApp final : public Object, public AppToTerminate {
public:
    SampleApp(std::optional<std::string> bundleName, std::optional<std::string> localizedName,
              std::optional<NSColor> tint = std::nullopt);

    std::optional<std::string> bundleName() const override { return bundleName_; }
    std::optional<std::string> localizedName() const override { return localizedName_; }
    Ref<NSImage> icon() const override { return icon_; }

    /// When the terminator fails, these stay running.
    bool refusesToClose = false;

private:
    std::optional<std::string> bundleName_, localizedName_;
    Ref<NSImage> icon_;
};

/// Closes sample applications one after another, touching nothing real. Stopping it ends the work at once, with
/// those not yet closed still running.
class SampleTerminator final : public Object, public AppTerminating {
public:
    /// Seconds for each application, normally and when slow.
    static constexpr TimeInterval delay = 0.5, slowDelay = 3;

    /// A browser, a mail program, an editor and a few more.
    static AppsToTerminate believableApps();

    SampleOutcome outcome = SampleOutcome::succeed;
    /// The applications of every call, in order.
    std::vector<AppsToTerminate> calls;
    /// Stops of work that was still running.
    int cancellations = 0;

    Termination terminate(const AppsToTerminate& apps) override;

private:
    struct Work;
};

} // namespace orvane::gallery

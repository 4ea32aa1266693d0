#pragma once

#include "Orvane/scanning/screens/ScanProgressViewProtocol.h"
#include "host/BrenvaUIKit/controls/BRXStatefulView.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane {

/// How the host drives a whole scanning screen: a header, the progress and a button to act on the scan.
class ScreenViewForScanningProtocol : public ScanProgressViewProtocol {
public:
    using Predicate = std::function<bool()>;

    /// What is absent stays as it is.
    virtual void setup(const std::optional<std::string>& title, const std::optional<std::string>& subtitle) = 0;
    /// As the screen header's own.
    virtual void setupBackButton(const Reporting& reporting, Predicate predicate,
                                 const std::optional<std::string>& navigatorId,
                                 const std::vector<std::string>& breadCrumbs) = 0;
    /// No layout shows a settings button.
    virtual void setupSettingsButton(const std::string& route, const Reporting& reporting, Predicate predicate) = 0;
    /// The title only when one is given, as it stands; the action always, in place of the one before.
    virtual void setCTA(const std::optional<std::string>& title, BRXStatefulView::ActionBlock action) = 0;

    // The same for every layout.

    void setupWithTitle(const std::string& title);
    void setupWithSubtitle(const std::string& subtitle);
    void setupBackButton(const Reporting& reporting, const std::vector<std::string>& breadCrumbs = {});
    void setupSettingsButton(const std::string& route, const Reporting& reporting);
    void setCTA(BRXStatefulView::ActionBlock action);
    /// Empties the activity line and shows full progress over 0.35 s.
    void scanFinished();

protected:
    ~ScreenViewForScanningProtocol() = default;
};

} // namespace orvane

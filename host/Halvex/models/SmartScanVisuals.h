#pragma once

#include "host/BrenvaUIKit/settings/BRXFontSettings.h"
#include "platform/core/Ref.h"

namespace orvane {

/// The looks that all steps of a smart scan share.
class SmartScanVisualsProvider {
public:
    virtual BRXFontSettings titleFontSettings() const = 0;
    virtual BRXFontSettings subtitleFontSettings() const = 0;

protected:
    ~SmartScanVisualsProvider() = default;
};

/// The colours of one step of a smart scan.
class SmartScanStepVisualsProvider {
public:
    /// For a warning that no longer applies.
    virtual NSColor obsoleteWarningColor() const = 0;
    /// The theme's success colour unless the step has its own.
    virtual NSColor successColor() const;
    /// The theme's critical colour unless the step has its own.
    virtual NSColor issueColor() const;

protected:
    ~SmartScanStepVisualsProvider() = default;
};

/// What the host has chosen for the smart scan. Main thread only.
namespace SmartScanVisuals {

/// Null until the host assigns one.
const Ref<SmartScanVisualsProvider>& current();
void setCurrent(Ref<SmartScanVisualsProvider> visuals);

} // namespace SmartScanVisuals

} // namespace orvane

#pragma once

#include "Orvane/foundation/views/IllustrationSize.h"
#include "host/BrenvaUIKit/text/BRXTextField.h"
#include "host/Halvex/models/ScanAnimationKind.h"

namespace orvane {

/// How the host drives a block that shows the progress of a scan. A layout that has no element for an operation
/// does nothing for it.
class ScanProgressViewProtocol {
public:
    virtual void setIllustration(Ref<NSImage> image, IllustrationSize size) = 0;
    /// Shows `alternative`, a shorter form, where the text would not fit on one line. Returns the label that shows it.
    virtual Ref<BRXTextField> setCurrentActivity(const std::string& activity,
                                                 const std::optional<std::string>& alternative) = 0;
    /// The line below the activity.
    virtual Ref<BRXTextField> setCurrentActivityDetail(const std::string& detail,
                                                       const std::optional<std::string>& alternative) = 0;
    virtual void setProgressAnimation(ScanAnimationKind kind) = 0;
    virtual void setCentralTitle(const std::string& title) = 0;
    virtual void setCentralProgressHidden(bool hidden) = 0;
    /// From 0 to 1, animated over the duration where the layout animates.
    virtual void setProgress(CGFloat progress, double animationDuration) = 0;
    /// Shown in place of the percentage.
    virtual void setItemCount(std::uint64_t count) = 0;
    virtual void setAnimating(bool animating) = 0;
    /// Below the progress bar.
    virtual void setProgressLabel(const std::string& label) = 0;

    // The same for every layout.

    /// Over 0.35 s.
    void setProgress(CGFloat percentage);
    Ref<BRXTextField> setCurrentActivity(const std::string& activity);
    /// A path comes from the files on disk: it is shown repaired, on one line, with its short form as alternative.
    void setCurrentActivityWithPath(std::string_view path);
    void setCurrentActivityDetailWithPath(std::string_view path);

protected:
    ~ScanProgressViewProtocol() = default;
};

} // namespace orvane

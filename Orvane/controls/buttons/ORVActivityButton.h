#pragma once

#include "host/BrenvaUIKit/controls/BRXImageButton.h"
#include "host/Halvex/reactive/Promise.h"
#include "host/Halvex/reporting/Reporting.h"

namespace orvane {

/// An image button that starts work that ends later. While the work runs, an activity view stands in place of the
/// image and clicks are ignored.
///
/// - Shows: its image, or the activity view over where it was while the work runs.
/// - States: idle or running, besides those of any kit button; a click while running does nothing.
/// - Keys: Space, and Return where the window has no default button, press it.
/// - Accessibility: a button, named by the accessibility title that its owner gives it, as any image button is.
/// - Reports: each click that starts work, through `Reporting`, before the work's promise is followed.
/// - Owner: the view that places it, often a table row; the work's end holds it only weakly.
class ORVActivityButton final : public BRXImageButton {
public:
    /// What stands over the button while the work runs, and how far inside its edges.
    struct ActivityView {
        Ref<NSView> view;
        NSEdgeInsets insets;
    };
    using ActivityViewCreator = std::function<ActivityView()>;
    /// Null means that there is nothing to do, and the click counts for nothing.
    using Action = std::function<Ref<Promise<>>()>;

    /// For buttons in table rows: a small spinner, 4 points inside each edge.
    static ActivityViewCreator RowProgressCreator;

    /// The creator is asked once for each click that starts work.
    ORVActivityButton(const BRXAssetSettings& withAssets, Reporting reporting, ActivityViewCreator activityViewCreator);

    /// The next click uses it; work that runs already is not affected.
    void setAction(Action action) { performAction_ = std::move(action); }

    bool isRunning() const { return actionRunning_; }
    /// Puts the image back and takes clicks again at once, for a button that now stands for something else. The work
    /// that ran goes on, and its end no longer concerns the button.
    void reset();

private:
    void click(BRXStatefulView& sender, const Reporting& reporting, const ActivityViewCreator& creator);

    void endActivity();

    bool actionRunning_ = false;
    /// Counts the clicks that started work, so that only the latest one's end is heeded.
    int activity_ = 0;
    Ref<NSView> activityView_;
    Action performAction_ = [] { return Ref<Promise<>>(); };
};

} // namespace orvane

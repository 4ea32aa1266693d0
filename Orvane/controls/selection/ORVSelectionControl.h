#pragma once

#include "Orvane/controls/selection/SelectionControlDescriptor.h"
#include "host/BrenvaUIKit/controls/BRXStackButton.h"
#include "host/Halvex/models/ComponentStates.h"
#include "host/Halvex/reporting/AccessibilityIdProvider.h"
#include "host/Halvex/utilities/Flowable.h"

namespace orvane {

class SelectionControlImpl;

/// The standard labelled on/off choice: a check box with its title and description, or a switch at the trailing end
/// of a row with an icon, the title, a description and a tooltip button. It is no view: its owner asks it for the
/// view that holds the widget, places that, and hears of clicks through `actionBlock`.
///
/// It reports nothing itself. Its widget's action doesn't keep it alive, so the owner keeps it while that is on show.
///
/// - Shows: the check box with its title and description, or the icon, title, description, tooltip button and
///   switch of a row.
/// - States: on or off, enabled or disabled.
/// - Keys: Space on the check box or switch flips it.
/// - Accessibility: the check box or switch, named by the title and helped by the description or the tip; the texts
///   around it are not read a second time.
/// - Reports: each click to `actionBlock`; nothing through `Reporting`.
/// - Owner: whoever asked it for its view, who keeps it while that is on show.
class ORVSelectionControl final : public Object, public AccessibilityIdProvider, public Flowable {
public:
    enum class Kind { checkBox, toggle };
    /// The kind that a choice has unless it says otherwise.
    static constexpr Kind defaultValue = Kind::toggle;

    explicit ORVSelectionControl(Kind kind);
    ~ORVSelectionControl() override;

    /// After each click, with the widget in its new state.
    std::function<void(ORVSelectionControl& control)> actionBlock;

    /// A new view around the widget, which can be in one at a time. A check box ignores the hugging priority; a
    /// switch's row hugs at 249 without one.
    Ref<NSView> makeWrapperView(const SelectionControlDescriptor& with, std::optional<LayoutPriority> huggingPriority);
    /// The title, to whose leading edge other content under it lines up. There once a wrapper has been made.
    NSView* textAlignView() const;
    /// That of the latest switch row that had a tooltip. A check box has none.
    Ref<BRXStackButton> tooltipButton() const;

    /// A mixed check box is not selected.
    bool isSelected() const;
    void setSelected(bool selected);
    /// The switch goes busy after a click; the check box keeps its state, for the owner to set when done.
    bool useBusyStates() const;
    void setUseBusyStates(bool use);
    bool isEnabled() const;
    /// A switch's labels fade with it.
    void setEnabled(bool enabled);
    BRXAccessibilityIdentifier accessibilityId() const override;

    /// Ends the switch's busy state. A check box has none.
    void finishBusy(bool success, bool animated);
    /// A check box changes at once.
    void select(bool by, bool animated);
    /// Shows a component's state on a switch: ends any busy state, then enables it while the component runs or is
    /// stopped and turns it on while it runs. A check box ignores it.
    void apply(const ComponentStates& componentState);

private:
    std::unique_ptr<SelectionControlImpl> implementation_;
};

} // namespace orvane

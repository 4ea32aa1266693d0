#pragma once

#include "Orvane/controls/selection/SelectionControlDescriptor.h"
#include "host/BrenvaUIKit/controls/BRXRadioButton.h"
#include "host/Halvex/reactive/Observable.h"
#include "host/Halvex/reporting/Reporting.h"
#include "platform/views/NSStackView.h"

#include <variant>

namespace orvane {

/// What tells options apart: two with equal values are the same option.
using ORVRadioButtonOptionValue = std::variant<std::int64_t, std::string>;

/// One option of a radio-button group, as the host describes it.
class ORVRadioButtonProtocol {
public:
    virtual ORVRadioButtonOptionValue optionValue() const = 0;
    virtual SelectionControlDescriptor optionDescriptor() const = 0;
    virtual bool enabled() const { return true; }

protected:
    ~ORVRadioButtonProtocol() = default;
};

/// A column of mutually exclusive options, each a radio button with its labels, with lines between the rows if asked.
/// It reports each click, then publishes the chosen option in `selected` unless that holds it already.
///
/// The buttons' actions don't keep the group alive, so its owner keeps it while it is on show.
///
/// - Shows: a radio button with its labels for each option, and the lines between rows where asked.
/// - States: one option chosen at most; an option may be disabled.
/// - Keys: those of the radio buttons.
/// - Accessibility: each option is a radio button, named by its labels.
/// - Reports: each click through `Reporting`, then the chosen option in `selected`.
/// - Owner: the screen that shows it.
class ORVRadioButtonGroupView final : public NSStackView {
public:
    explicit ORVRadioButtonGroupView(Reporting reporting);

    Reporting reporting;
    /// None at first, and changed only by selecting, by a click or from code. New options leave it as it is.
    Ref<RxObservable<Ref<ORVRadioButtonProtocol>>> selected = make<Observable<Ref<ORVRadioButtonProtocol>>>();

    /// Replaces all rows. The first enabled option shows as chosen, without being published. With `removeLast`, a
    /// list with lines between its rows has none after the last.
    void setOptions(std::vector<Ref<ORVRadioButtonProtocol>> options, bool interleaved, bool removeLast);
    /// The row of the first option with that value.
    Ref<NSStackView> viewForOption(const ORVRadioButtonProtocol& option) const;
    /// An option that is not among the options, or none, changes nothing. Choosing the chosen one publishes nothing.
    void select(const Ref<ORVRadioButtonProtocol>& option);

private:
    std::optional<std::size_t> indexOf(const ORVRadioButtonProtocol& option) const;

    std::vector<Ref<ORVRadioButtonProtocol>> options_;
    std::vector<Ref<BRXRadioButton>> buttons_;
};

} // namespace orvane

/*
 * Shows check boxes, radio buttons, switches and tabs, both as tables of states and as live
 * samples. One template builds the tables for the three kinds of choice control, and free
 * functions build the samples that need more set-up. The live samples keep their behaviour in
 * callbacks on the controls, so the page class holds no state and just lays out the sections.
 */
#include "examples/gallery/samples/KitSamples.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXAnimatedToggleButton.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/BrenvaUIKit/controls/BRXRadioButton.h"
#include "host/BrenvaUIKit/controls/BRXSelectionView.h"
#include "host/BrenvaUIKit/views/BRXSeparator.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/runloop/DispatchQueue.h"

namespace orvane::gallery {
namespace {

using enum NSControlStateValue;

// Makes one row for each value, and within it the control in every state. The factory returns a
// new control on each call, since a view can sit under only one parent.
template <class Control>
Ref<NSView> makeStates(std::initializer_list<NSControlStateValue> values) {
    NSViews rows;
    for (const NSControlStateValue value : values) {
        rows.push_back(inEveryState(
            [value] {
                auto control = make<Control>();
                // Choice buttons take the three-way value, others a plain bool, for which mixed
                // would count as not selected. With if constexpr the unused branch is not compiled
                // for a given control, so a class needs just one of the two setters.
                if constexpr (std::is_base_of_v<BRXChoiceButton, Control>)
                    control->setSelectionState(value);
                else
                    control->setSelected(value == on);
                return control;
            },
            72));
    }
    return column(rows);
}

Ref<BRXCheckBox> makeCheckBox(std::string title, NSControlStateValue state, bool isEnabled = true) {
    auto box = make<BRXCheckBox>();
    box->addTitle(std::move(title));
    box->setSelectionState(state);
    box->setEnabled(isEnabled);
    return box;
}

Ref<NSView> makeTitledCheckBoxes() {
    const auto wrapping = makeCheckBox("Tell me when a program I have not approved asks for the camera", off);
    addExactConstraints(*wrapping, 280, std::nullopt);
    return column(
        {makeCheckBox("Scan archives", on), wrapping, makeCheckBox("Managed by your organisation", on, false)}, 12);
}

Ref<NSView> makeBusyToggle(const std::string& name, bool succeeds) {
    const auto toggle = make<BRXAnimatedToggleButton>();
    toggle->setAccessibilityTitle(name);
    toggle->useBusyStates = true;
    // The toggle owns this block, so it captures a raw pointer; a Ref would keep the toggle alive
    // through itself. A click starts a wait of 1.5 seconds, after which finishBusy reports the
    // outcome chosen by the caller.
    toggle->actionBlock = [toggle = toggle.get(), succeeds](auto&) {
        DispatchQueue::main().asyncAfter(1.5, weakly(toggle, [=] { toggle->finishBusy(succeeds, true); }));
    };
    return captioned(toggle, name);
}

Ref<NSView> makeBusyToggles() {
    const auto busy = make<BRXAnimatedToggleButton>();
    busy->setAccessibilityTitle("Busy");
    // Nothing here ends this busy state, so the sample stays in it.
    busy->setBusy(true);
    const auto large = make<BRXAnimatedToggleButton>();
    large->setAccessibilityTitle("Large");
    large->setSelected(true);
    addExactConstraints(*large, 58, 32);
    return row({makeBusyToggle("Succeeds", true), makeBusyToggle("Fails", false), captioned(busy, "Busy"),
                captioned(large, "Large")},
               32, NSLayoutAttribute::bottom);
}

Ref<NSView> makeTabs() {
    const auto tabs = make<BRXSelectionView>();
    // Written by hand to match the first tab, as the action below changes the text only once it
    // runs. Change it together with the first item.
    const auto echo = note("Overview is selected");
    tabs->setItems({{"Overview"}, {"Exceptions"}, {"History"}, {"Settings"}});
    // The index goes straight into the list of buttons, so it must be a valid position there. The
    // note is captured as a Ref, the tabs as a raw pointer to avoid a cycle.
    tabs->action = [tabs = tabs.get(), echo](std::size_t index) {
        echo->setStringValue(tabs->buttons()[index]->title() + " is selected");
    };
    const auto stack = column({tabs, make<BRXSeparator>(), echo}, 12);
    // Takes away the gap of 12 below the tabs so that the separator touches them; the note keeps
    // its distance.
    stack->setCustomSpacing(0, *tabs);
    return stack;
}

class ChoicesPage final : public CataloguePage {
public:
    ChoicesPage() : CataloguePage("Choices", "Check boxes, radio buttons, switches and tabs.") {}

private:
    void viewDidLoad() override {
        constexpr auto top = NSLayoutAttribute::top;
        addSection("Check boxes", row({makeStates<BRXCheckBox>({off, on, mixed}), makeTitledCheckBoxes()}, 64, top));
        addSection("Radio buttons", makeStates<BRXRadioButton>({off, on}));
        addSection("Switches", row({makeStates<BRXAnimatedToggleButton>({off, on}), makeBusyToggles()}, 64, top));
        addSection("Tabs", makeTabs(), Sizing::fullWidth);
    }
};

const PageRegistration<ChoicesPage> registration("kit/choices");

} // namespace
} // namespace orvane::gallery

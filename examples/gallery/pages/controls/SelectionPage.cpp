/*
 * Registers a page of check boxes, switches and radio buttons that are all described by one
 * descriptor type. The helper choice builds a plain descriptor, and callers change single fields
 * where a sample needs more. For check boxes and switches, wrapped makes the control, takes its
 * view and then sets its state; only the view is placed on the page, so the control is stored
 * separately. Radio groups get their options as ScanDepth objects and publish the selection as an
 * observed value, from which a note below each group is kept up to date.
 */
#include "Orvane/artwork/Icons.h"
#include "Orvane/controls/selection/ORVRadioButtonGroupView.h"
#include "Orvane/controls/selection/ORVSelectionControl.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/views/BRXBadge.h"
#include "platform/core/runloop/DispatchQueue.h"

namespace orvane::gallery {
namespace {

// Fills the descriptor's eleven fields by position: the three arguments first, then neutral values
// for the rest. A change to the order of those fields must be repeated here. Header style, icon,
// tooltip and badge are set by name afterwards.
SelectionControlDescriptor choice(std::string title, std::optional<std::string> subtitle, std::string identifier) {
    return {std::move(title), std::move(subtitle), std::move(identifier), std::nullopt, nullptr, false, 0,
            nullptr,          std::nullopt,        std::nullopt,          std::nullopt};
}

// Joins a value and a descriptor into an option that a radio group accepts. The value identifies
// the option, the descriptor says how it looks, and isEnabled decides whether it can be chosen.
struct ScanDepth final : Object, ORVRadioButtonProtocol {
    ScanDepth(std::string value, SelectionControlDescriptor descriptor, bool isEnabled = true)
        : value(std::move(value)), descriptor(std::move(descriptor)), isEnabled(isEnabled) {
        // The group leaves the labels' colours to its owner: an option that can't be chosen looks it.
        if (!isEnabled) {
            using enum BRXThemeColorOpacity;
            // this-> is needed, because the bare name means the constructor's parameter, whose
            // content has already been moved into the field.
            this->descriptor.titleStyle =
                BRXFontSettings(BRXBrandFont::body1, BRXThemeColorBase::background, NSTextAlignment::natural, disabled);
            this->descriptor.subtitleStyle = BRXFontSettings(BRXBrandFont::caption, BRXThemeColorBase::background,
                                                             NSTextAlignment::natural, disabled);
        }
    }

    ORVRadioButtonOptionValue optionValue() const override { return value; }
    SelectionControlDescriptor optionDescriptor() const override { return descriptor; }
    bool enabled() const override { return isEnabled; }

    std::string value;
    SelectionControlDescriptor descriptor;
    bool isEnabled;
};

class SelectionPage final : public CataloguePage {
public:
    SelectionPage()
        : CataloguePage("Selection controls",
                        "Labelled check boxes and switches built from one description, and groups of radio buttons.") {}

private:
    void viewDidLoad() override {
        addSection("Check boxes", row({checkBoxes(), indentedCheckBoxes()}, 48, NSLayoutAttribute::top));
        addSection("Switches", switches(), Sizing::fullWidth);
        addSection("Radio buttons", row({radioGroup(true), radioGroup(false)}, 48, NSLayoutAttribute::top));
    }

    // The order is fixed: the view is made from the descriptor first, and configure runs on the
    // control after that, so what it sets isn't overwritten by the setup. Returns just the view.
    Ref<NSView> wrapped(ORVSelectionControl::Kind kind, const SelectionControlDescriptor& descriptor,
                        const std::function<void(ORVSelectionControl&)>& configure = {}) {
        const auto control = make<ORVSelectionControl>(kind);
        auto view = control->makeWrapperView(descriptor, std::nullopt);
        // The default is an empty std::function, and calling one of those throws.
        if (configure)
            configure(*control);
        // The caller receives a view and never sees the control, so the page has to hold on to it
        // here.
        controls_.push_back(control);
        return view;
    }

    // Covers the four combinations of on or off with enabled or disabled.
    Ref<NSView> checkBoxes() {
        using enum ORVSelectionControl::Kind;
        const auto on = wrapped(checkBox, choice("Scan archives", "Looks inside .zip and .dmg files", "archives"),
                                [](auto& control) { control.setSelected(true); });
        const auto off = wrapped(checkBox, choice("Scan network drives", std::nullopt, "network"));
        const auto disabled =
            wrapped(checkBox, choice("Scan system files", "Your organisation has switched this on", "system"),
                    [](auto& control) {
                        control.setSelected(true);
                        control.setEnabled(false);
                    });
        const auto off_disabled = wrapped(checkBox, choice("Scan backups", std::nullopt, "backups"),
                                          [](auto& control) { control.setEnabled(false); });
        // The qualified name is required: the variable being declared is called column too and
        // already hides the function within its own initialiser.
        const auto column = orvane::gallery::column({on, off, disabled, off_disabled}, 16);
        addSizeConstraints(*column, 300, std::nullopt);
        return column;
    }

    Ref<NSView> indentedCheckBoxes() {
        using enum ORVSelectionControl::Kind;
        NSViews levels;
        const char* const titles[] = {"All removable drives", "USB drives", "Only when connected", "Ask first"};
        // The level sets the title, the indentation and the state at once. Levels 0 and 2 have no
        // remainder and are on; 1 and 3 are off.
        for (int level = 0; level < 4; ++level) {
            levels.push_back(wrapped(checkBox, choice(titles[level], std::nullopt, "level").withIndentation(level),
                                     [level](auto& control) { control.setSelected(level % 2 == 0); }));
        }
        return column(levels, 12);
    }

    Ref<NSView> switches() {
        using enum ORVSelectionControl::Kind;
        // Starts from the plain descriptor and changes two fields, which turns an ordinary switch
        // into the heading of the rows below it.
        auto header = choice("Real-time protection", "Checks every file as it is opened or saved", "realTime");
        header.asHeader = true;
        header.icon = images::vector(vectorImages::ic_24_vpn_protection());
        auto tooltip = choice("Scan when on batteries", std::nullopt, "batteries");
        tooltip.tooltip = "Scheduled scans also run while the computer is not plugged in.";
        auto busy = choice("Block unwanted programs", "Turning this on takes a moment", "unwanted");
        auto indented = choice("Tell me about blocked pages", std::nullopt, "pages").withIndentation(1);
        const auto stack =
            column({wrapped(toggle, header, [](auto& control) { control.setSelected(true); }), wrapped(toggle, tooltip),
                    wrapped(toggle, busy,
                            [](auto& control) {
                                // With busy states the switch waits for its action to report the
                                // end of the work, so the action below has to lead to finishBusy
                                // on every path.
                                control.setUseBusyStates(true);
                                control.actionBlock = [](ORVSelectionControl& sender) {
                                    // Stands in for slow work by finishing after 1.5 seconds. The
                                    // page may have gone by then, and the captured reference
                                    // doesn't keep the control alive, so weakly ties the call to
                                    // the sender.
                                    DispatchQueue::main().asyncAfter(
                                        1.5, weakly(&sender, [&sender] { sender.finishBusy(true, true); }));
                                };
                            }),
                    wrapped(toggle, indented, [](auto& control) { control.setSelected(true); }),
                    wrapped(toggle, choice("Firewall", "Managed by your organisation", "firewall"),
                            [](auto& control) {
                                control.setSelected(true);
                                control.setEnabled(false);
                            })},
                   20);
        return stack;
    }

    // One flag decides several things. With true, the quick scan has a subtitle and a badge, the
    // custom scan can be chosen and the first option is selected. With false, the quick scan is a
    // bare title, the custom scan is disabled and the second option is selected.
    Ref<NSView> radioGroup(bool interleaved) {
        auto quick = choice("Quick scan", "The places where threats usually hide", "quick");
        const auto badge = make<BRXBadge>();
        badge->setBadgeCount(1);
        quick.titleAccessoryView = badge;
        std::vector<Ref<ORVRadioButtonProtocol>> options{
            make<ScanDepth>("quick", interleaved ? quick : choice("Quick scan", std::nullopt, "quick")),
            make<ScanDepth>("full", choice("Full scan", "Every file on every drive; this can take an hour", "full")),
            make<ScanDepth>("custom", choice("Custom scan", "Only the folders that you choose", "custom"), interleaved),
        };
        const auto group = make<ORVRadioButtonGroupView>(Reporting());
        group->setOptions(options, interleaved, true);
        // The group marks its first option without choosing it; choosing one makes the note below tell the truth.
        group->select(options[interleaved ? 0 : 1]);
        // Depends on the selection made just above: the value is dereferenced without a check, so
        // an option must be selected by now.
        const auto chosen = note(group->selected->value()->optionDescriptor().title + " chosen");
        // The observer holds the note as a plain pointer, tied to the note's life by weakly; the
        // column is what keeps the note. Inside the block the selection may be empty, so unlike
        // the first text above it is checked before use.
        subscriptions_.push_back(
            group->selected->observe(weakly(chosen.get(), [chosen = chosen.get()](const auto& option) {
                chosen->setStringValue(option ? option->optionDescriptor().title + " chosen" : "Nothing chosen yet");
            })));
        groups_.push_back(group);
        const auto stack = column({group, chosen}, 16);
        addSizeConstraints(*stack, 320, std::nullopt);
        return stack;
    }

    std::vector<Ref<ORVSelectionControl>> controls_;
    std::vector<Ref<ORVRadioButtonGroupView>> groups_;
    // Holds what observe returns for as long as the page lives. Being declared last, the list is
    // destroyed first, so the subscriptions go before the page releases the groups they observe.
    std::vector<Disposable> subscriptions_;
};

const PageRegistration<SelectionPage> registration("controls/selection");

} // namespace
} // namespace orvane::gallery

/*
 * Lets the states of four sample components be switched and shows the error cards that follow from
 * them. A menu assigns a state to the host, the observer of that state calls showStatuses, and
 * this rebuilds one combined card for the alerts and one detail card for each component in
 * trouble. A separate catalogue, built once, shows the problems of the sample states. Clicks on
 * the cards come back through the handlers for the wizard, the messages and the opener, which put
 * their report into two notes.
 */
#include "Orvane/features/components/ORVComponentErrorAlert.h"
#include "UIToolKit/Constraints.h"
#include "examples/gallery/samples/host/SampleProtectionHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/menus/BRXValueOption.h"
#include "host/BrenvaUIKit/pickers/BRXDropdownMenu.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "platform/core/files/NSWorkspace.h"

#include <algorithm>

namespace orvane::gallery {
namespace {

using Placement = ProductFeatureStatusInfoPlacement;
using Errors = std::vector<BRAPIShieldErrors>;
using Onboardings = std::vector<BRAPIShieldOnboardings>;

// The state must equal the value of one of the stateSamples, because stateRow uses the option it
// finds without checking.
struct ComponentSample {
    Components component;
    std::string name, identifier;
    /// The option chosen as the page opens.
    std::string state;
};

// The order here is the order of the menus and of the detail cards.
const ComponentSample components[] = {
    {Components::fileShield, "File Shield", "fileShield", "needsFullDiskAccess"},
    {Components::webShield, "Web Shield", "webShield", "needsCertificates"},
    {Components::emailShield, "Email Shield", "emailShield", "failedGeneral"},
    {Components::firewall, "Firewall", "firewall", "running"},
};

// The value identifies the option in a menu, the name is what people read, and the state is what
// choosing it assigns.
struct StateSample {
    std::string value, name;
    ComponentStates state;
};

const std::vector<StateSample>& stateSamples() {
    using namespace componentStates;
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // “stoppedWorking” sample is the one with two problems in a single state.
    static const std::vector<StateSample> samples = {
        {"running", "Running", Running{}},
        {"stopped", "Switched off", Stopped{}},
        {"unavailable", "Not installed", Unavailable{}},
        {"failedGeneral", "Failed: on our side", Failed{{BRAPIShieldErrors::general}}},
        {"failedDriver", "Failed: extensions not loaded", Failed{{BRAPIShieldErrors::driver}}},
        {"failedToStart", "Failed: did not start", Failed{{BRAPIShieldErrors::shieldFailedToStart}}},
        {"stoppedWorking", "Failed: stopped working",
         Failed{{BRAPIShieldErrors::general, BRAPIShieldErrors::shieldStoppedWorking}}},
        {"needsKext", "Needs kernel extensions", NeedsSetup{{BRAPIShieldOnboardings::kernelExtensionsBlocked}}},
        {"needsSext", "Needs system extensions", NeedsSetup{{BRAPIShieldOnboardings::systemExtensionsBlocked}}},
        {"needsShieldExtension", "Needs the shield's extension",
         NeedsSetup{{BRAPIShieldOnboardings::shieldExtensionBlocked}}},
        {"needsFullDiskAccess", "Needs full disk access", NeedsSetup{{BRAPIShieldOnboardings::fullDiskAccessMissing}}},
        {"needsCertificates", "Needs certificates", NeedsSetup{{BRAPIShieldOnboardings::certificatesMissing}}},
    };
    return samples;
}

/// The problems of a state, as a status lists them: none for a component that runs, is off or isn't there.
std::pair<Errors, Onboardings> problems(const ComponentStates& state) {
    // get_if gives null when the state holds another alternative, so at most one of the two lists
    // is filled. Callers take two empty lists to mean that there is nothing to show.
    if (const auto* failed = std::get_if<componentStates::Failed>(&state))
        return {failed->errors, {}};
    if (const auto* setup = std::get_if<componentStates::NeedsSetup>(&state))
        return {{}, setup->onboardings};
    return {};
}

std::string rightName(SystemAccessRights right) {
    // There is no default case, so that compilers can warn when a new right has no name here.
    switch (right) {
    case SystemAccessRights::kext: return "kernel extensions";
    case SystemAccessRights::sext: return "system extensions";
    case SystemAccessRights::proxy: return "the network filter";
    case SystemAccessRights::fda: return "full disk access";
    case SystemAccessRights::cert: return "certificates";
    }
    // Reached only by a value that is none of the cases above.
    return {};
}

/// The sample product's components, whose states can be switched, and the statuses that the product's feature-status
/// machinery makes of them: one card among the alerts for all that are in trouble, and one in the detail for each.
/// Below them, the card of every problem there is.
class ComponentErrorsPage final : public CataloguePage {
public:
    ComponentErrorsPage()
        : CataloguePage("Component errors",
                        "The cards of protection components that have failed or wait for a permission. Switch a "
                        "component's state and its cards follow. A card's button opens the permission wizard, which "
                        "would open the system settings, or the troubleshooting message; nothing real is opened.") {}

private:
    void viewDidLoad() override {
        // Keeps the address as text instead of opening it. The text waits in opened_ until the
        // wizard's handler below adds it to its report.
        opener_ = NSWorkspace::replaceOpener(weakly(this, [this](const URL& url, const NSWorkspace::LateFailure&) {
            opened_ = " It would open " + url.absoluteString() + ".";
            return true;
        }));
        host_->wizard().onShow = weakly(this, [this](SystemAccessRights right) {
            // The exchange empties opened_ as it reads it, so an address appears in one report and
            // isn't repeated in the next.
            showOutcome("The wizard for " + rightName(right) + " came up." + std::exchange(opened_, ""));
        });
        host_->messages().onDisplay = weakly(this, [this](const SampleMessageProvider::MessageRequest& request) {
            // A request without a context, or whose context has no name, is reported with an empty
            // name.
            const auto name = request.context ? request.context->name.value_or("") : "";
            showOutcome("The troubleshooting message " + std::to_string(static_cast<int>(request.element)) + " (" +
                        name + ", " + request.parameterList() + ") came up.");
        });

        // Making the rows also assigns the opening states. This comes before the observers are
        // attached, so those four assignments don't each rebuild the cards.
        NSViews rows;
        for (const auto& sample : components)
            rows.push_back(stateRow(sample));
        addSection("Components of the sample product", column(rows, 12));
        addSection("Among the alerts: all components in trouble", alertsColumn_, Sizing::fullWidth);
        addSection("In the detail: one card a component", detailColumn_, Sizing::fullWidth);
        addSection("What the buttons did", column({outcome_, report_}, 8), Sizing::fullWidth);
        // Built here once and independent of the menus, so switching a component leaves these
        // cards as they are.
        addSection("Every error and set-up step, in the detail", catalogue(), Sizing::fullWidth);

        for (const auto& sample : components) {
            // Whichever component changes, the cards of all are rebuilt, because the combined card
            // depends on every state.
            subscriptions_.push_back(
                host_->status().componentState(sample.component)->observe(weakly(this, [this](const ComponentStates&) {
                    showStatuses();
                })));
        }
        // Draws the opening states, which were assigned before these observers existed.
        showStatuses();
    }

    // Builds the name and menu of one component, and puts the component into its opening state on
    // the way.
    Ref<NSView> stateRow(const ComponentSample& sample) {
        BRXMenuOptions options;
        // The options carry the state itself as payload. Their identifiers start with the
        // component, as in “firewall.running”, which keeps them apart from the same states in the
        // other menus.
        for (const auto& state : stateSamples())
            options.emplace_back(make<BRXValueOption<ComponentStates>>(state.state, state.value, state.name,
                                                                       sample.identifier + "." + state.value));
        const auto menu = make<BRXDropdownMenu>();
        menu->setOptions(options);
        menu->setAccessibilityLabel(sample.name);
        menu->setAccessibilityIdentifier(sample.identifier);
        // Finds the option whose value is the opening state; the result is dereferenced below, so
        // there has to be one.
        const auto chosen = std::ranges::find_if(options, [&](const auto& option) {
            return option->value() == BRXDropdownMenuOptionsProtocol::Value(sample.state);
        });
        // Used twice: called directly for the opening state, and later as the menu's callback. The
        // component is copied into it, so it doesn't depend on the sample passed in.
        const auto choose = weakly(this, [this, component = sample.component](const BRXMenuOption& option) {
            host_->status().componentState(component)->assign(option.as<BRXValueOption<ComponentStates>>()->payload());
        });
        // The menu's selection and the host's state are two things, so both are set. The callback
        // is attached after that, and so can't assign the opening state a second time.
        menu->setSelectedOption(*chosen);
        choose(*chosen);
        menu->selectedItemChangedCallback = choose;
        addExactConstraints(*menu, 280, std::nullopt);
        const auto name = NSTextField::makeLabel(sample.name, {13}, NSColor::label());
        // The same width for each name makes the menus of the rows line up.
        addExactConstraints(*name, 120, std::nullopt);
        return row({name, menu}, 12);
    }

    /// Turns the components' states into statuses, and shows their cards.
    void showStatuses() {
        // With the opening states, File Shield and Web Shield each lack a permission, Email Shield
        // has an error and Firewall runs. That gives three detail cards and one combined card with
        // one error and two set-up steps.
        removeSubviews(*alertsColumn_);
        removeSubviews(*detailColumn_);
        // Released after the views have left both columns. The catalogue's controllers are in
        // another list and stay.
        liveCards_.clear();
        Errors allErrors;
        Onboardings allOnboardings;
        std::vector<Components> inTrouble;
        for (const auto& sample : components) {
            auto [errors, onboardings] = problems(host_->status().componentState(sample.component)->value());
            if (errors.empty() && onboardings.empty())
                continue;
            inTrouble.push_back(sample.component);
            // Copied into the combined lists first, since the component's own lists are moved into
            // its status below. Nothing merges duplicates: two components with the same error put
            // it in twice.
            allErrors.insert(allErrors.end(), errors.begin(), errors.end());
            allOnboardings.insert(allOnboardings.end(), onboardings.begin(), onboardings.end());
            const auto status =
                make<ORVComponentErrorAlert>(std::move(errors), std::move(onboardings), sample.component, host_, host_);
            detailColumn_->addArrangedSubview(
                captioned(card(*status, Placement::detail, liveCards_, 560), sample.name));
        }
        // Returns early, so no combined status is made from empty lists. The note is created twice
        // because a view can be in one column only.
        if (inTrouble.empty()) {
            const std::string calm = "Every component runs, is off or isn't there: no status to show.";
            alertsColumn_->addArrangedSubview(note(calm));
            detailColumn_->addArrangedSubview(note(calm));
            return;
        }
        // A single status for all the components in trouble, limited to the alerts placement.
        const auto alert = make<ORVComponentErrorAlert>(allErrors, allOnboardings, inTrouble,
                                                        std::vector{Placement::alerts}, host_, host_);
        // The local name hides the method of the same name, hence the explicit this.
        const auto card = this->card(*alert, Placement::alerts, liveCards_, std::nullopt);
        alertsColumn_->addArrangedSubview(card);
        // The two views need a common ancestor before a constraint between them can be activated,
        // so the card is added first.
        activate(card->widthAnchor() == alertsColumn_->widthAnchor());
    }

    /// A card of each problem that a component can have, under the name that the menus above give it.
    Ref<NSView> catalogue() {
        // Of the twelve sample states, three have no problem. The other nine fill four rows of
        // two, and the ninth card gets a row to itself.
        NSViews rows, pair, cards;
        for (const auto& sample : stateSamples()) {
            const auto [errors, onboardings] = problems(sample.state);
            if (errors.empty() && onboardings.empty())
                continue;
            // The same component is used throughout, as the catalogue varies only the problem.
            const auto status = make<ORVComponentErrorAlert>(errors, onboardings, Components::fileShield, host_, host_);
            // The bare card is kept beside its captioned version, because the heights are matched
            // between the cards and not between their captions.
            cards.push_back(card(*status, Placement::detail, catalogueCards_, 420));
            pair.push_back(captioned(cards.back(), sample.name));
            if (pair.size() == 2) {
                // The exchange hands the two cards to the row and leaves the pair empty for the
                // next one.
                rows.emplace_back(row(std::exchange(pair, {}), 16, NSLayoutAttribute::height));
                // Side by side, the two cards are as high as the taller needs, whatever their texts' lengths.
                activate(cards.back()->heightAnchor() == cards[cards.size() - 2]->heightAnchor());
            }
        }
        // Picks up the card left over when the number of cards is odd.
        if (!pair.empty())
            rows.emplace_back(row(pair, 16, NSLayoutAttribute::height));
        return column(rows, 16);
    }

    /// The card of `status` in `placement`, `width` wide or, without one, as wide as its column. Its controller goes
    /// into `keeper`, which holds it while it shows.
    Ref<NSView> card(ProductFeatureStatusInfo& status, Placement placement, std::vector<Ref<NSViewController>>& keeper,
                     std::optional<CGFloat> width) {
        // The controller is used unchecked, so callers must ask for a placement that the status
        // supports.
        const auto controller = status.createController(placement, SampleHost::context("dashboard"));
        keeper.push_back(controller);
        auto view = controller->view();
        // The messages card is given its height by whoever places it.
        addExactConstraints(*view, width, placement == Placement::alerts ? std::optional<CGFloat>(116) : std::nullopt);
        return view;
    }

    // Called after each wizard or message, so that the second note shows the latest report the
    // host has at that moment.
    void showOutcome(std::string text) {
        outcome_->setStringValue(std::move(text));
        const auto& reports = host_->reports();
        // The last report is read only when there is one; otherwise the note says that nothing was
        // reported.
        report_->setStringValue(reports.empty() ? "Nothing reported"
                                                : "Reported " + reports.back().identifier + " on the route " +
                                                      reports.back().route);
    }

    Ref<SampleProtectionHost> host_ = make<SampleProtectionHost>();
    // Holds the replacement of the opener for as long as the page exists.
    Subscription opener_;
    std::string opened_;
    std::vector<Disposable> subscriptions_;
    Ref<NSStackView> alertsColumn_ = column({}, 16);
    Ref<NSStackView> detailColumn_ = column({}, 16);
    // Controllers of the cards that follow the menus, replaced at each rebuild.
    std::vector<Ref<NSViewController>> liveCards_;
    // Controllers of the catalogue, kept as long as the page because its cards are made only once.
    std::vector<Ref<NSViewController>> catalogueCards_;
    Ref<NSTextField> outcome_ = note("Click a card's button.");
    Ref<NSTextField> report_ = note("Nothing reported");
};

const PageRegistration<ComponentErrorsPage> registration("features/component-errors");

} // namespace
} // namespace orvane::gallery

/*
 * Shows the trusted networks controller twice over one sample manager and one sample tracker:
 * embedded in the page, and as a sheet on request. The controls under "The host" change those two
 * objects and not the views, so whichever view is on screen works with the same data. Connection
 * buttons turn indices into networks and pass them to the tracker, while the outcome choice sets
 * how the manager answers.
 */
#include "Orvane/features/networks/ORVTrustedNetworksSheet.h"
#include "UIToolKit/Views.h"
#include "examples/gallery/pages/features/SampleOutcomeChoice.h"
#include "examples/gallery/samples/host/SampleHost.h"
#include "examples/gallery/shell/CataloguePage.h"
#include "host/BrenvaUIKit/controls/BRXCheckBox.h"
#include "host/BrenvaUIKit/controls/BRXTextButton.h"
#include "host/BrenvaUIKit/views/Placement.h"
#include "host/BrenvaUIKit/windows/BRXSheetWindowBase.h"

namespace orvane::gallery {
namespace {

using BRXComponentType::Control::Style;

class TrustedNetworksPage final : public CataloguePage {
public:
    TrustedNetworksPage()
        : CataloguePage("Trusted networks", "The Wi-Fi networks on which the person is not reminded to turn on the "
                                            "VPN, as a sheet and in place. Trust the networks you are connected to, "
                                            "remove others, sort by name, and let the host be slow or fail.") {}

    void prepareForScreenshot() override { present(); }

private:
    void viewDidLoad() override {
        // Connected before the embedded controller is made, so that it starts with networks 0 and
        // 2, the pair that the first button also gives.
        tracker_->connect({network(0), network(2)});
        const auto open = button("Show as a sheet", [this] { present(); });
        const auto connections =
            row({button("At home and the bakery",
                        [this] {
                            connect({0, 2});
                        }),
                 button("At the airport", [this] { connect({5}); }), button("Offline", [this] { connect({}); })},
                12);
        const auto disallow = make<BRXCheckBox>();
        disallow->addTitle("Trusting is not allowed here");
        disallow->actionBlock = weakly(this, [this](BRXStatefulView& sender) {
            // The flag is set before the networks are connected again, so whatever reacts to
            // connect() already reads the new value. The list itself stays the same.
            tracker_->isTrustDisabled = dynamic_cast<BRXCheckBox&>(sender).selectionState() == NSControlStateValue::on;
            tracker_->connect(tracker_->connectedNetworks()->value());
        });
        const auto outcome =
            makeOutcomeChoice(weakly(this, [this](SampleOutcome chosen) { manager_->outcome = chosen; }));
        addSection("The host", column({connections, disallow, outcome}, 12));
        addSection("As a sheet", row({open, outcome_}));

        // The last argument is true for the embedded controller and false for the one that
        // present() shows as a sheet.
        const auto inPlace = host_->makeController<ORVTrustedNetworksSheet>(
            Ref<HXNetworkManagerProtocol>(manager_), Ref<HXNetworkTrackerProtocol>(tracker_), true);
        // The local reference ends with this method, so the controller is made a child of the page
        // that shows its view.
        addChild(inPlace);
        const auto frame = views::make();
        emplaceContentView(*frame, inPlace->view(), true);
        // Room for the four networks of the sample, which it shows without a band under them; more scroll.
        addExactConstraints(*frame, 720, 472);
        addSection("In place", frame);
    }

    // Adapts an action without parameters to the button's callback, which also receives the view;
    // the view is ignored.
    Ref<BRXTextButton> button(std::string title, std::function<void()> action) {
        return make<BRXTextButton>(BRXTextButton::Settings{
            .title = std::move(title),
            .style = Style::secondary,
            .action = [action = std::move(action)](BRXStatefulView&) { action(); },
        });
    }

    // Looks the network up in a fresh sample and not in manager_, so an index keeps its meaning
    // after networks have been removed on the page. The index must lie within that sample's list.
    Ref<HXNetworkProtocol> network(std::size_t index) const {
        const HXNetworks known = SampleNetworkManager::believable()->networks()->value();
        return known[index];
    }

    // Collects the networks first and passes them on in one call: {0, 2} gives the tracker a
    // single list of two, in that order, and an empty list stands for being offline.
    void connect(const std::vector<std::size_t>& indices) {
        HXNetworks connected;
        for (const std::size_t index : indices)
            connected.push_back(network(index));
        tracker_->connect(std::move(connected));
    }

    void present() {
        const auto sheet = host_->makeController<ORVTrustedNetworksSheet>(
            Ref<HXNetworkManagerProtocol>(manager_), Ref<HXNetworkTrackerProtocol>(tracker_), false);
        // The callback holds the label itself and not the page, so it needs no weak reference to
        // the page.
        brxPresentAsSheet(*this, sheet, [outcome = outcome_](ModalResponse code) {
            outcome->setStringValue("Ended with code " + std::to_string(code));
        });
    }

    Ref<SampleHost> host_ = make<SampleHost>();
    Ref<SampleNetworkManager> manager_ = SampleNetworkManager::believable();
    Ref<SampleNetworkTracker> tracker_ = make<SampleNetworkTracker>();
    Ref<NSTextField> outcome_ = note("No sheet ended yet");
};

const PageRegistration<TrustedNetworksPage> registration("features/trusted-networks");

} // namespace
} // namespace orvane::gallery
